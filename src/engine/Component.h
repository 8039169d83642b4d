#pragma once

#include <cstdint>

#include "Scheduler.h"
#include "Sequence.h"

namespace engine {

class GameObject;
class World;

// Behaviour attached to a GameObject. Awake runs when it is created, Start on
// the first frame after that (before its first Update), Update every frame
// while its object is active in the tree.
class Component {
public:
    virtual ~Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    virtual void Awake() {}
    virtual void Start() {}
    virtual void Update(float /*dt*/) {}
    // Called when the object stops being active in the tree (hidden or destroyed).
    virtual void OnDisable() {}
    // The window changed shape (World::GetScreen() is new), or the scene holding this component has
    // just been built: its objects are all there, and it is to be laid out for the screen.
    virtual void OnScreenChanged() {}

    GameObject& Object() const { return *object_; }
    World& GetWorld() const;

    // Runs a timed sequence owned by this component's object.
    SequenceId StartSequence(Sequence sequence);
    void StopSequence(SequenceId id);
    // Cuts short the wait of a running sequence: it goes on at once.
    void WakeSequence(SequenceId id);

protected:
    Component() = default;

private:
    friend class GameObject;
    friend class World;
    GameObject* object_ = nullptr;
    std::uint64_t order_ = 0;  // creation order in its world
    bool started_ = false;
};

}  // namespace engine
