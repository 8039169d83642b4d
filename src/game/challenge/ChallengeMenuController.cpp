/*
 * Keeps the challenge's progress and drives its menu. Progress lives in the key-value store as
 * joined lists: completed levels, of which only the number of entries matters, found words and
 * collected badges. The menu's script creates a controller in Awake, offers it to the session and
 * loads the levels; in Start, the controller the session holds sets up the buttons, the word list
 * and the reward. The session shares ownership, so a round can still start levels and store
 * results through it.
 */
#include "ChallengeMenuController.h"

#include <algorithm>
#include <stdexcept>

#include "ChallengeWidgets.h"
#include "GameSession.h"
#include "art/ChallengePictures.h"
#include "core/AnalyticsEvents.h"
#include "core/GameController.h"
#include "core/PlayerProgress.h"
#include "core/StoredLists.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

namespace {
constexpr engine::Color kUnlockedMark{0.4980392f, 0.0f, 0.0f, 1.0f};

// The first image on `object` or below it, depth-first, the object before its children.
engine::Image* FirstImage(engine::GameObject& object) {
    if (auto* image = object.GetComponent<engine::Image>()) return image;
    for (const auto& child : object.Children())
        if (engine::Image* image = FirstImage(*child)) return image;
    return nullptr;
}

// Accepts null, so the result of FirstImage can be passed straight in even when no image was
// found.
void Paint(engine::Image* image, engine::Color colour) {
    if (image) image->colour = colour;
}

void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

ChallengeMenuController::ChallengeMenuController(engine::World& world) : world_(&world) {}

void ChallengeMenuController::LoadLevels() {
    const GameContent& content = GameSession::Of(*world_).gameController->Content();
    world_->GetServices().log->Write(content.challengesText);
    Challenges = content.challenges;
}

void ChallengeMenuController::StartLevel(std::int32_t levelNumber) {
    // Set first because GetChallengeLevel reads it. An index out of range throws there, before the
    // session's choice is replaced or a round is started.
    ChallengeLevel = levelNumber;
    GameSession::Of(*world_).challengeLevel = ChallengeChoice{levelNumber, GetChallengeLevel(), Challenges.shortname};
    GameSession::Of(*world_).gameController->StartChallenge();
}

Challengelevel& ChallengeMenuController::GetChallengeLevel() {
    // Valid indexes run from 0 to one less than the number of levels. The reference returned
    // points into Challenges, so it must not be kept across another LoadLevels.
    if (ChallengeLevel < 0 || static_cast<std::size_t>(ChallengeLevel) >= Challenges.challengelevels.size())
        throw std::out_of_range("challenge level index " + std::to_string(ChallengeLevel) + " is outside the " +
                                std::to_string(Challenges.challengelevels.size()) + " levels of the challenge");
    return Challenges.challengelevels[static_cast<std::size_t>(ChallengeLevel)];
}

bool ChallengeMenuController::StoreLevelComplete(std::int32_t levelNumber) {
    engine::KeyValueStore& store = *world_->GetServices().store;
    std::vector<std::string> levels = SplitList(store.GetString(LevelsKey(), ""));
    // The number of entries stands for the levels done. With two entries, completing level 3 is
    // new (2 < 3) and adds a third; completing level 2 again adds nothing. One entry is added per
    // call, so the count is right only if levels are completed in order, which the menu brings
    // about by unlocking just the next one.
    const bool firstTime = static_cast<std::int64_t>(levels.size()) < levelNumber;
    if (firstTime) levels.emplace_back("1");
    const std::string joined = Join(levels, ',');
    world_->GetServices().log->Write("lN=" + std::to_string(levelNumber) + " Storing Lvl:" + joined);
    store.SetString(LevelsKey(), joined);
    return firstTime;
}

void ChallengeMenuController::StoreChallengeWordsFound(const std::vector<std::string>& words) {
    const engine::Services& services = world_->GetServices();
    // Read afresh from the store, so the new words are added to what is saved there and not to an
    // older copy in memory.
    ChallengeWordsFound = SplitList(services.store->GetString(WordsKey(), ""));
    // New words are gathered apart and appended after the loop, so each is checked against the
    // stored list only. A word given twice would be noted twice: callers pass each word once.
    std::vector<std::string> noted;
    for (const std::string& word : words) {
        if (std::find(ChallengeWordsFound.begin(), ChallengeWordsFound.end(), word) != ChallengeWordsFound.end())
            continue;
        // Reported only for words not stored before, so finding a word again in a later round adds
        // no further step.
        services.analytics->Report(events::kAchievementStep,
                                   {{"achievement", Challenges.shortname + "-" + word}, {"step", 1}});
        noted.push_back(word);
    }
    ChallengeWordsFound.insert(ChallengeWordsFound.end(), noted.begin(), noted.end());
    services.store->SetString(WordsKey(), Join(ChallengeWordsFound, ','));
}

int ChallengeMenuController::LevelsCompleted() const {
    // Surplus entries are cut off here just as in SceneStart, so the two agree on how many levels
    // are done.
    const auto pieces = SplitList(world_->GetServices().store->GetString(LevelsKey(), "")).size();
    return static_cast<int>(std::min<std::size_t>(pieces, kMenuLevels));
}

void ChallengeMenuController::SceneStart() {
    const engine::Services& services = world_->GetServices();
    const std::vector<std::string> completed = SplitList(services.store->GetString(LevelsKey(), ""));
    services.analytics->Report(events::kScreenVisit, {{"screen", "ChallengeMenu"}});
    ChallengeWordsFound = SplitList(services.store->GetString(WordsKey(), ""));
    if (ChallengeWordsFoundText)
        ChallengeWordsFoundText->FormatInPlace(
            {std::to_string(ChallengeWordsFound.size()), std::to_string(Challenges.totalchallengewords)});

    auto button = [&](std::size_t i) -> ChallengeButton* {
        if (i >= LevelButtons.size() || !LevelButtons[i]) return nullptr;
        return LevelButtons[i]->GetComponent<ChallengeButton>();
    };
    // Tolerates a missing slot or a button without its component, so a shorter list of buttons
    // does no harm.
    auto unlock = [&](std::size_t i) {
        engine::GameObject* object = i < LevelButtons.size() ? LevelButtons[i] : nullptr;
        if (!object) return;
        // The mark is looked for in the button's first child only, so the order of the children in
        // the scene matters.
        if (!object->Children().empty()) Paint(FirstImage(*object->Children().front()), kUnlockedMark);
        if (ChallengeButton* b = button(i)) {
            // This number counts from 0, as StartLevel's index does, unlike the level details' own
            // number, from which ReplayLevel takes one.
            b->LevelNumber = static_cast<std::int32_t>(i);
            b->IsActive = true;
        }
    };
    // The first level is open even when nothing is stored, in which case the block below does not
    // run.
    unlock(0);
    // More pieces than buttons (a damaged entry, or a longer challenge) count as all nine done.
    std::size_t done = 0;
    if (!completed.empty()) {
        services.log->Write("levelsCompleted.Length->" + std::to_string(completed.size()));
        // Three entries give done = 3: buttons 0 to 2 are painted as completed and unlocked, and
        // button 3 is unlocked as the next. When all are done there is no next one.
        done = std::min<std::size_t>(completed.size(), kMenuLevels);
        for (std::size_t i = 0; i < done; ++i) {
            if (i < LevelButtons.size() && LevelButtons[i])
                Paint(FirstImage(*LevelButtons[i]), pictures::kLevelFaceCompleted);
            unlock(i);
        }
        if (done < kMenuLevels) unlock(done);
        allLevelsPassed = done == kMenuLevels;
    }
    // Comes after the unlocking, so each button already has its number and active flag when it is
    // told to show its state.
    for (std::size_t i = 0; i < LevelButtons.size(); ++i)
        if (ChallengeButton* b = button(i)) b->ShowState(i < done);

    ListWordsByLevel();

    services.log->Write("ChallengeWordsFound.Count=" + std::to_string(ChallengeWordsFound.size()) +
                        " Challenges.totalchallengewords=" + std::to_string(Challenges.totalchallengewords) +
                        " allLevelsPassed=" + (allLevelsPassed ? "True" : "False"));
    if (AllWordsFound() && allLevelsPassed) ShowReward();
}

void ChallengeMenuController::ListWordsByLevel() {
    if (!ChallengeWordPrefab || !ChallengeWordListControl) return;
    const auto found = [this](const std::string& word) {
        return std::find(ChallengeWordsFound.begin(), ChallengeWordsFound.end(), word) != ChallengeWordsFound.end();
    };
    // A word counts only in its own level, so a word of two levels is listed under both.
    for (std::size_t i = 0; i < Challenges.challengelevels.size(); ++i) {
        std::vector<std::string> words;
        for (std::string& word : Challenges.challengelevels[i].ChallengeWordList())
            if (!word.empty() && std::find(words.begin(), words.end(), word) == words.end())
                words.push_back(std::move(word));
        // A level without challenge words gets no heading.
        if (words.empty()) continue;
        std::sort(words.begin(), words.end());
        // Headings count from 1, so index 0 is shown as "Level 1".
        if (LevelWordsHeading) LevelWordsHeading(*ChallengeWordListControl, "Level " + std::to_string(i + 1));
        for (const std::string& word : words) {
            ChallengeWordScript& entry = ChallengeWordPrefab(*ChallengeWordListControl);
            entry.SetChallengeWord(word);
            // Looks in the list SceneStart has just read from the store, so that list has to be
            // loaded before this method runs.
            entry.SetHasBeenFound(found(word));
        }
    }
}

bool ChallengeMenuController::CollectBadge() {
    const engine::Services& services = world_->GetServices();
    std::vector<std::string> badges = SplitList(services.store->GetString(keys::kBadgesCollected, ""));
    // The challenge's short name marks the badge as taken. Finding it ends the method before
    // anything is stored or reported, so the badge is added and announced once.
    if (std::find(badges.begin(), badges.end(), Challenges.shortname) != badges.end()) return false;
    badges.push_back(Challenges.shortname);
    services.store->SetString(keys::kBadgesCollected, Join(badges, ','));
    services.analytics->Report(events::kAchievementUnlocked, {{"achievement", Challenges.shortname}});
    return true;
}

void ChallengeMenuController::ShowReward() {
    // The reward panel opens only on the visit that collects the badge, while the sign of
    // completion shows on every visit that gets here.
    if (CollectBadge()) Show(RewardPanel, true);
    Show(ChallengeComplete, true);
}

void ChallengeMenuController::ReturnToMenu() {
    GameSession::Of(*world_).gameController->PlaySFX_ButtonClick();
    GameSession::Of(*world_).gameController->ReturnToMainMenu();
}

void ChallengeMenuController::ShowChallengeWordsPanel() {
    GameSession::Of(*world_).gameController->PlaySFX_ButtonClick();
    Show(ChallengeWordsPanel, true);
}

void ChallengeMenuController::HideChallengeWordsPanel() {
    GameSession::Of(*world_).gameController->PlaySFX_ButtonClick();
    Show(ChallengeWordsPanel, false);
}

void ChallengeMenuController::CloseRewardPanel() {
    GameSession::Of(*world_).gameController->PlaySFX_ButtonClick();
    Show(RewardPanel, false);
}

ChallengeMenuScript::~ChallengeMenuScript() {
    // The session may keep the controller alive after this script is gone, so the pointer back is
    // cleared to keep it from dangling. It is left alone if it names another script.
    if (controller_ && controller_->script_ == this) controller_->script_ = nullptr;
}

void ChallengeMenuScript::Awake() {
    controller_ = std::make_shared<ChallengeMenuController>(GetWorld());
    controller_->script_ = this;
    std::shared_ptr<ChallengeMenuController>& live = Session(*this).challengeMenuController;
    // A controller whose scene is still alive keeps its place in the session, and this script's
    // object is then destroyed as a duplicate. Otherwise the new controller takes over from the
    // old one.
    if (!live || !live->SceneAlive(GetWorld()))
        live = controller_;
    else
        Object().Destroy();
    controller_->LoadLevels();
}

void ChallengeMenuScript::Start() {
    // Only the script whose controller the session adopted sets up the menu, so a duplicate
    // neither reports a visit nor fills the word list a second time.
    if (Session(*this).challengeMenuController == controller_) controller_->SceneStart();
}

}  // namespace wordwyrm
