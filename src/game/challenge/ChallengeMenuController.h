#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/Challengelevel.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Label;
class World;
}  // namespace engine

namespace wordwyrm {

class ChallengeMenuScript;
class ChallengeWordScript;

// The challenge controller: owner of the challenge catalogue, of the level selected for play and
// of the player's challenge progress, and the screen logic of the challenge menu.
//
// Its scene object (a ChallengeMenuScript) lives in the "ChallengeMenu" scene and goes with it,
// but the round played from the menu still reaches the controller through the game's session: so
// the controller is shared-owned and outlives its scene object. It then serves only the operations
// that read its own data, the store, the log, analytics and the game controller; a controller
// whose scene object is gone counts as absent when the next menu starts.
class ChallengeMenuController {
public:
    using WordEntryFactory = std::function<ChallengeWordScript&(engine::GameObject& parent)>;

    static constexpr int kMenuLevels = 9;  // the menu's buttons; nine completed levels pass the challenge

    explicit ChallengeMenuController(engine::World& world);

    // --- The catalogue and the progress ---
    wordwyrm::Challenges Challenges;
    std::int32_t ChallengeLevel = 0;  // index into challengelevels of the selected level
    std::vector<std::string> ChallengeWordsFound;
    bool allLevelsPassed = false;

    // --- Screen (valid while the menu scene lives) ---
    std::vector<engine::GameObject*> LevelButtons;  // nine, level 1 first
    engine::GameObject* ChallengeWordsPanel = nullptr;
    WordEntryFactory ChallengeWordPrefab;
    // Makes the heading of one level's words under the list, with its text.
    std::function<void(engine::GameObject& list, const std::string& text)> LevelWordsHeading;
    engine::GameObject* ChallengeWordListControl = nullptr;
    engine::Label* ChallengeWordsFoundText = nullptr;
    engine::GameObject* RewardPanel = nullptr;
    engine::GameObject* ChallengeComplete = nullptr;

    // Reads the "Challenges" resource (logging its text) into `Challenges`.
    void LoadLevels();
    // Selects level index `levelNumber`, hands it to the session and starts the challenge round.
    void StartLevel(std::int32_t levelNumber);
    // The selected level's record. Throws std::out_of_range for an index the catalogue lacks.
    Challengelevel& GetChallengeLevel();
    // Stores level number `levelNumber` (from 1) as completed; true when it was not completed before.
    bool StoreLevelComplete(std::int32_t levelNumber);
    void StoreChallengeWordsFound(const std::vector<std::string>& words);

    // The menu screen: built from the store once per visit.
    void SceneStart();
    void ShowReward();
    void ReturnToMenu();
    void ShowChallengeWordsPanel();
    void HideChallengeWordsPanel();
    void CloseRewardPanel();

    // Whether this controller's scene object still exists, in `world`.
    bool SceneAlive(const engine::World& world) const { return script_ && world_ == &world; }
    // The number of levels the stored progress counts as completed, at most the nine the menu shows.
    int LevelsCompleted() const;
    bool AllLevelsCompleted() const { return LevelsCompleted() == kMenuLevels; }
    // Whether `ChallengeWordsFound` holds every challenge word.
    bool AllWordsFound() const {
        return static_cast<std::int64_t>(ChallengeWordsFound.size()) == Challenges.totalchallengewords;
    }

private:
    friend class ChallengeMenuScript;
    // The words panel's list: each level's own words, under its heading.
    void ListWordsByLevel();
    // Adds the badge to the stored badge list unless it is there already; true when added.
    bool CollectBadge();
    std::string LevelsKey() const { return Challenges.shortname; }
    std::string WordsKey() const { return Challenges.shortname + "CWF"; }

    engine::World* world_;
    ChallengeMenuScript* script_ = nullptr;
};

// The challenge menu's scene object: creates the controller (taking the session's place unless a live
// one holds it), runs its scene start on the first frame and lets it go when the scene goes.
class ChallengeMenuScript : public engine::Component {
public:
    ~ChallengeMenuScript() override;
    void Awake() override;
    void Start() override;

    ChallengeMenuController& Controller() const { return *controller_; }

private:
    std::shared_ptr<ChallengeMenuController> controller_;
};

}  // namespace wordwyrm
