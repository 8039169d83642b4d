#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "GameObject.h"
#include "KeyRouter.h"
#include "PointerRouter.h"
#include "Scheduler.h"
#include "Screen.h"
#include "Services.h"

namespace engine {

// The completion test of an asynchronous scene load.
struct SceneLoad {
    std::string sceneName;
    bool isDone = false;
};

// Owns the scene tree and runs the frame loop: input, Start, Update, timed
// sequences, scene changes and deferred destruction, in that order.
class World {
public:
    using SceneBuilder = std::function<void(World&)>;

    explicit World(Services services);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    const Services& GetServices() const { return services_; }

    // Creates an object at the root of the current scene.
    GameObject& CreateObject(std::string name);

    // --- Scenes ---
    void RegisterScene(const std::string& name, SceneBuilder builder);
    bool HasScene(const std::string& name) const;
    // Replaces the current scene at the end of this frame.
    void LoadScene(const std::string& name);
    // Replaces the current scene on a later frame; the result tells when it has happened.
    std::shared_ptr<SceneLoad> LoadSceneAsync(const std::string& name);
    const std::string& CurrentSceneName() const { return currentScene_; }
    // Builds the first scene at once, before the first frame.
    void StartWith(const std::string& name) { BuildScene(name); }

    // --- Frames ---
    void Frame(float dt);
    double Time() const { return time_; }
    std::uint64_t FrameCount() const { return frame_; }
    float DeltaTime() const { return deltaTime_; }
    // True when nothing waits for the next frame: no sequence is due and no
    // component asked to be kept awake. Lets a backend sleep.
    bool Idle() const;
    // Components that animate call this from Update to keep frames coming.
    void KeepAwake() { awake_ = true; }
    // Components that wait for a moment of game time call this from Update: a resting
    // backend brings the next frame no later than that. Asked anew each frame.
    void WakeAt(double time);
    // The earliest game time some sequence or component waits for; negative if none does.
    double NextWakeTime() const;

    // The player has turned away from the game: its window lost the focus or was hidden. Counts
    // each time, so that a scene can tell on its next frame that it was left.
    void NoteAway() { ++aways_; }
    std::uint64_t Aways() const { return aways_; }

    // What the window shows. A new shape tells every component, shown or not, so that each scene
    // lays itself out anew at once; so does a scene that has just been built.
    const Screen& GetScreen() const { return screen_; }
    void SetScreen(const Screen& screen);

    PointerRouter& Pointer() { return pointer_; }
    KeyRouter& Keys() { return keys_; }
    Scheduler& Sequences() { return scheduler_; }

    // What the game running in this world keeps for as long as the world lives (it goes after every
    // object). The engine only holds it.
    void KeepGameState(std::shared_ptr<void> state) { gameState_ = std::move(state); }
    void* GameState() const { return gameState_.get(); }

    // Scene roots (drawn first) and surviving objects (drawn above them).
    const GameObject& SceneRoot() const { return *sceneRoot_; }
    const GameObject& PersistentRoot() const { return *persistentRoot_; }
    // Visits every object active in the tree, in drawing order.
    void VisitActive(const std::function<void(const GameObject&)>& visit) const;

    // Internal hooks for GameObject and Component.
    void RegisterComponent(Component& component);
    // A component's object became active in the tree (or stopped being so).
    void ComponentShown(Component& component, bool shown);
    void ScheduleDestroy(GameObject& object);
    void ObjectDisabled(GameObject& object);
    void MakePersistent(GameObject& object);
    void Forget(GameObject& object);

private:
    void StartPendingComponents();
    void UpdateComponents(float dt);
    void ProcessSceneLoads();
    void BuildScene(const std::string& name);
    void TellScreen(GameObject& root);
    void DestroyPending();
    std::uint64_t ThisFrame() const;

    Services services_;
    Screen screen_;
    std::shared_ptr<void> gameState_;
    std::unique_ptr<GameObject> sceneRoot_;
    std::unique_ptr<GameObject> persistentRoot_;
    Scheduler scheduler_;
    PointerRouter pointer_;
    KeyRouter keys_;
    std::map<std::string, SceneBuilder> scenes_;
    std::string currentScene_;

    struct PendingLoad {
        std::shared_ptr<SceneLoad> load;
        std::uint64_t frame;  // the frame at whose end it happens
    };
    std::vector<PendingLoad> pendingLoads_;
    // The components whose objects are active in the tree, by creation order: the frame's updates
    // visit only these. One that goes leaves a gap (no component) until the end of the frame; the
    // cursor is the index of the next entry the running loop visits.
    struct Active {
        std::uint64_t order;
        Component* component;
    };
    std::vector<Active> active_;
    std::size_t cursor_ = 0;
    bool updating_ = false;
    bool gaps_ = false;
    // Components not started yet whose objects have been shown (null once destroyed).
    std::vector<Component*> toStart_;
    std::uint64_t nextOrder_ = 0;
    std::vector<GameObject*> toDestroy_;
    double time_ = 0.0;
    float deltaTime_ = 0.0f;
    std::uint64_t frame_ = 0;
    std::uint64_t aways_ = 0;
    double wakeAt_ = -1.0;
    bool awake_ = false;
    bool inFrame_ = false;
};

}  // namespace engine
