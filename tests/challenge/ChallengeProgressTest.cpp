// The challenge's stored progress and the controller that keeps it while the round is played.

#include <gtest/gtest.h>

#include "ChallengeFixture.h"
#include "core/PlayerProgress.h"

namespace wordwyrm::testing {
namespace {

// Calls the controller's storing methods directly, or plays from menu to round and back, then
// compares the store, log and events. Log and Events each read State(), which uses up the lines
// and events gathered so far, so each call sees just what came since the last read, and calling
// one loses what the other would have found.
class ChallengeProgressTest : public ChallengeFixture {
protected:
    ChallengeMenuController& Menu() { return *Game().challengeMenuController; }
    std::vector<std::string> Log() {
        std::vector<std::string> lines;
        const json state = State();
        for (const auto& line : state["log"]) lines.push_back(line);
        return lines;
    }
    std::vector<json> Events(const std::string& name) {
        std::vector<json> found;
        const json state = State();
        for (const auto& e : state["events"])
            if (e["name"] == name) found.push_back(e["values"]);
        return found;
    }
};

TEST_F(ChallengeProgressTest, ACompletedLevelAddsOneEntryAtMost) {
    struct Case {
        const char* stored;
        std::int32_t level;
        const char* after;
    };
    // The entries are counted, not read: "1,x" already has two, so level 2 adds nothing. Level 5
    // on two entries adds one, not three.
    const Case cases[] = {{"", 1, "1"}, {"1", 2, "1,1"}, {"1,1", 1, "1,1"}, {"1,1", 5, "1,1,1"}, {"1,x", 2, "1,x"}};
    OpenMenu();
    for (const Case& c : cases) {
        // The menu is already open here, so the controller must read the stored text at each call
        // and not rely on what it loaded.
        services.store.SetString("TC", c.stored);
        State();
        Menu().StoreLevelComplete(c.level);
        EXPECT_EQ(services.store.GetString("TC", "?"), c.after) << c.stored << " + " << c.level;
        EXPECT_EQ(Log(), std::vector<std::string>{"lN=" + std::to_string(c.level) + " Storing Lvl:" + c.after});
    }
}

TEST_F(ChallengeProgressTest, FoundWordsKeepTheirFirstOrderAndReportEachNewOneOnce) {
    OpenMenu();
    State();
    services.store.SetString("TCCWF", "dog");
    // dog is stored first and passed second: the new cat goes to the end, and dog, known already,
    // sends no event.
    Menu().StoreChallengeWordsFound({"cat", "dog"});
    EXPECT_EQ(services.store.GetString("TCCWF", ""), "dog,cat");
    EXPECT_EQ(Menu().ChallengeWordsFound, (std::vector<std::string>{"dog", "cat"}));
    EXPECT_EQ(Events("AchievementStep"), (std::vector<json>{{{"achievement", "TC-cat"}, {"step", 1}}}));
    Menu().StoreChallengeWordsFound({"owl", "cat"});
    EXPECT_EQ(services.store.GetString("TCCWF", ""), "dog,cat,owl");
    EXPECT_EQ(Events("AchievementStep").size(), 1u);
}

TEST_F(ChallengeProgressTest, ARecordSplitsItsSuppliesWithGemsAndKeepsEmptyWordPieces) {
    Challengelevel level;
    level.BaseLetters = "C#T";
    level.ChallengeWords = "cat,";
    EXPECT_EQ(level.Letters(), (std::vector<std::string>{"C", "#", "T"}));
    EXPECT_TRUE(Challengelevel::GetLetters("").empty());
    EXPECT_EQ(level.ChallengeWordList(), (std::vector<std::string>{"cat", ""}));
}

TEST_F(ChallengeProgressTest, TheBadgeIsCollectedOnce) {
    OpenMenu();
    // An entry already there must stay, with the new one added after it. Both ShowReward calls
    // come before the events are read, so a second event would show up.
    services.store.SetString(keys::kBadgesCollected, "XY");
    State();
    Menu().ShowReward();
    Menu().ShowReward();
    EXPECT_EQ(services.store.GetString(keys::kBadgesCollected, ""), "XY,TC");
    EXPECT_EQ(Events("AchievementUnlocked"), (std::vector<json>{{{"achievement", "TC"}}}));
}

TEST_F(ChallengeProgressTest, TheControllerOutlivesTheMenuSceneUntilTheNextMenu) {
    OpenMenu();
    // Holding the old controller keeps its address in use, so the comparison with the new one
    // further down cannot be upset by a reused address.
    std::shared_ptr<ChallengeMenuController> menu = Game().challengeMenuController;
    EXPECT_TRUE(menu->SceneAlive(*world));
    Play(2);
    // The menu scene is gone; the round still reaches its controller and the level it selected.
    EXPECT_FALSE(menu->SceneAlive(*world));
    EXPECT_EQ(Game().challengeMenuController, menu);
    EXPECT_EQ(Mode().LevelDetails.LevelNumber, 3);
    bool logged = false;
    for (const std::string& line : Log())
        logged |= line.rfind("ChallengeLevel=2 Challenges.challengelevels={\"LevelNumber\":3,", 0) == 0;
    EXPECT_TRUE(logged);
    // Back in the menu, a new controller takes over and reads the catalogue again.
    Mode().QuitToMenu();
    Advance(0.1);
    ASSERT_EQ(Scene(), "ChallengeMenu");
    EXPECT_NE(Game().challengeMenuController, menu);
    EXPECT_TRUE(Game().challengeMenuController->SceneAlive(*world));
    EXPECT_EQ(Game().challengeMenuController->Challenges.shortname, "TC");
}

TEST_F(ChallengeProgressTest, ARoundWithoutASelectedLevelGoesBackToTheMenu) {
    Launch();
    Advance(1.1);
    // A round takes its level from the menu's controller; with that gone, it must end up in the
    // menu instead of starting without a level.
    Game().challengeMenuController.reset();
    Controller().StartChallenge();
    Advance(3.0);
    EXPECT_EQ(Scene(), "ChallengeMenu");
}

}  // namespace
}  // namespace wordwyrm::testing
