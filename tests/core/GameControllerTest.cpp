/*
 * Checks the controller that plays sound clips and keeps running letter, gem and rude-word totals
 * in the player's store, and the start-up path that makes it. The fixture's tests act on a
 * launched game, then compare the exact stored text and the list of played clips, so the stored
 * format itself is held fixed. The splash tests build their own world and step it frame by frame,
 * because there the order of the work is the point. The closing tests check that the session keeps
 * its one live controller through a duplicate and through scene changes.
 */
#include <gtest/gtest.h>

#include "core/GameController.h"
#include "core/PlayerProgress.h"
#include "support/GameFixture.h"

namespace wordwyrm {
namespace {

// The game is launched before the test body runs, so a test that needs other stored values at
// start-up must tear down, write them and launch again.
class GameControllerTest : public testing::GameFixture {
protected:
    void SetUp() override { Launch(); }
    // A reference to the audio service's own record, so clearing it here resets what the next
    // check sees.
    std::vector<std::string>& Played() { return services.audio.played; }
};

TEST_F(GameControllerTest, EverySoundPlaysItsClipOnceAndNoneWhenSoundsAreOff) {
    GameController& game = Controller();
    using Op = void (GameController::*)();
    // The congratulations entry takes its clips in turn, so it gives the clip ending in 0 because
    // this is its first call since launch.
    const std::pair<Op, const char*> cases[] = {
        {&GameController::PlaySFX_Success, "SFX_Success"},
        {&GameController::PlaySFX_Failed, "SFX_Failed"},
        {&GameController::PlaySFX_GameOver, "SFX_GameOver"},
        {&GameController::PlaySFX_HighScore, "SFX_Highscore"},
        {&GameController::PlaySFX_ButtonClick, "SFX_ButtonClick"},
        {&GameController::PlaySFX_GemSubmit, "SFX_GemSubmit"},
        {&GameController::PlaySFX_ZibboTimesUp, "SFX_ZibboTimesUp"},
        {&GameController::PlaySFX_ZibboAhBoo, "SFX_ZibboAhBoo"},
        {&GameController::PlaySFX_ZibboOhMy, "SFX_ZibboOhMy"},
        {&GameController::PlayRandomZibboCongratulations, "SFX_ZibboCongratulationMessages_0"},
    };
    for (auto [op, clip] : cases) {
        // Clearing before each call lets the equality below catch a clip played twice as well as a
        // wrong one.
        Played().clear();
        (game.*op)();
        EXPECT_EQ(Played(), std::vector<std::string>{clip});
    }
    game.PlaySounds = false;
    Played().clear();
    // Taken after the loop above has used a turn. A muted call must leave it alone, or a message
    // would be skipped once sounds are on again.
    int count = game.CongratulationsCount;
    for (auto [op, clip] : cases) (game.*op)();
    EXPECT_TRUE(Played().empty());
    EXPECT_EQ(game.CongratulationsCount, count);
}

TEST_F(GameControllerTest, CongratulationsPlayInTurnAndStartAgain) {
    GameController& game = Controller();
    game.SFX_ZibboCongratulationMessages = {{"one"}, {"two"}, {"three"}};
    // Four calls on three clips: the fourth goes past the end and comes back to the first.
    for (int i = 0; i < 4; ++i) game.PlayRandomZibboCongratulations();
    EXPECT_EQ(Played(), (std::vector<std::string>{"one", "two", "three", "one"}));
    // An empty list must play nothing. The record is not cleared here, so the four clips from
    // above are still all there is.
    game.SFX_ZibboCongratulationMessages.clear();
    game.PlayRandomZibboCongratulations();
    EXPECT_EQ(Played().size(), 4u);
}

TEST_F(GameControllerTest, WordAndGemTotalsAddUp) {
    GameController& game = Controller();
    game.SaveWordCount(2, 1, 0, 0, 0, 0);
    EXPECT_EQ(services.store.GetString("lettersFound", ""), "2,1,0,0,0,0");
    // The six numbers are added place by place to those stored: 2+2, 1+1 and 0+3 give 4, 2 and 3.
    game.SaveWordCount(2, 1, 0, 0, 0, 3);
    EXPECT_EQ(services.store.GetString("lettersFound", ""), "4,2,0,0,0,3");
    game.SaveGemCount(5);
    game.SaveGemCount(4);
    EXPECT_EQ(services.store.GetInt("gemsFound", -1), 9);
}

TEST_F(GameControllerTest, RudeWordsAreCountedInLowerCaseInOrderOfFirstAppearance) {
    GameController& game = Controller();
    // One call may carry several words split by commas, and a repeat inside it counts each time.
    game.SaveNaughtyFound("PANTS,PANTS");
    EXPECT_EQ(services.store.GetString("naughtyFound", ""), "pants:2");
    game.SaveNaughtyFound("Fart");
    // A known word is updated where it stands, 2+1 = 3, so pants stays ahead of fart although it
    // came last.
    game.SaveNaughtyFound("pants");
    EXPECT_EQ(services.store.GetString("naughtyFound", ""), "pants:3,fart:1");
}

// A long and damaged list keeps its stored form byte for byte: repeated words merge into their first
// entry, a word without a readable count counts from 0, letter case in the store is kept, and the
// new words follow in the order they were made.
TEST_F(GameControllerTest, RudeWordsMergeIntoADamagedListInTheStoredForm) {
    GameController& game = Controller();
    // Traced: bum is 2+3 plus one new, 6; poo is 0+1; fart:x and a:1:2 have no readable count and
    // become 0; the empty entry goes, but :4, an empty word with a count, stays.
    services.store.SetString("naughtyFound", "bum:2,poo,pants:1,bum:3,:4,fart:x,,wee:2147483647,poo:1,a:1:2,PANTS:1");
    // New words are lowered before they are matched: Pants adds to pants and leaves PANTS:1 alone,
    // and WEE finds wee already at the 32-bit limit.
    game.SaveNaughtyFound("WEE,Pants,new,bum,new");
    EXPECT_EQ(services.store.GetString("naughtyFound", ""),
              "bum:6,poo:1,pants:2,:4,fart:0,wee:2147483647,a:0,PANTS:1,new:2");
}

TEST_F(GameControllerTest, DamagedStatisticsNeverCrash) {
    GameController& game = Controller();
    struct Case {
        const char* key;
        const char* stored;
        std::function<void()> write;
        const char* expected;
    };
    // A short letter list is filled up with zeros, so 1,2 plus six ones is 2,3,1,1,1,1. Unreadable
    // places count as 0 and a seventh is dropped. A number too large for 32 bits also reads as 0,
    // so 9999999999 plus 1 is 1, while a sum that passes the limit stops at it.
    const Case cases[] = {
        {"lettersFound", "1,2", [&] { game.SaveWordCount(1, 1, 1, 1, 1, 1); }, "2,3,1,1,1,1"},
        {"lettersFound", "x,,y,4,5,6,7", [&] { game.SaveWordCount(1, 0, 0, 0, 0, 0); }, "1,0,0,4,5,6"},
        {"lettersFound", "", [&] { game.SaveWordCount(0, 1, 0, 0, 0, 0); }, "0,1,0,0,0,0"},
        {"naughtyFound", "x:y", [&] { game.SaveNaughtyFound("x"); }, "x:1"},
        {"naughtyFound", "bum", [&] { game.SaveNaughtyFound("wee"); }, "bum:0,wee:1"},
        // Counters at the top of their format stay there rather than wrapping or reading back as 0.
        {"lettersFound", "2147483647,2147483600,0,0,0,0", [&] { game.SaveWordCount(1, 100, 0, 0, 0, 0); },
         "2147483647,2147483647,0,0,0,0"},
        {"lettersFound", "9999999999,1", [&] { game.SaveWordCount(1, 1, 0, 0, 0, 0); }, "1,2,0,0,0,0"},
        {"naughtyFound", "bum:2147483647", [&] { game.SaveNaughtyFound("bum"); }, "bum:2147483647"},
    };
    for (const Case& c : cases) {
        // Overwrites what the case before left under the same key, so the cases do not build on
        // each other.
        services.store.SetString(c.key, c.stored);
        c.write();
        EXPECT_EQ(services.store.GetString(c.key, ""), c.expected) << c.stored;
    }
}

TEST_F(GameControllerTest, TheGemCounterStopsAtTheLargestStoredValue) {
    // 2147483640 + 12 would pass the 32-bit limit by 5; the second save then starts at the limit
    // itself.
    services.store.SetInt("gemsFound", 2147483640);
    Controller().SaveGemCount(12);
    EXPECT_EQ(services.store.GetInt("gemsFound", 0), 2147483647);
    Controller().SaveGemCount(3);
    EXPECT_EQ(services.store.GetInt("gemsFound", 0), 2147483647);
}

TEST_F(GameControllerTest, StartUpStartsOnTheFirstLevelNotYetPassed) {
    // The fixture has already launched a game, so that one is ended first and the values are in
    // the store before the new launch reads them.
    TearDown();
    services.store.SetString("HighScores", "120,90,300");
    services.store.SetInt("PlaySounds", 0);
    Launch();
    // Levels count from 0: three scores cover levels 0 to 2, so play starts on 3.
    EXPECT_EQ(Game().progress.CurrentLevel, 3);
    EXPECT_FALSE(Controller().PlaySounds);
}

// The splash's first frame is drawn before anything reads the player's store (the browser opens it
// only after that frame) or the content: the controller is made, and reads both, on the second.
TEST(SplashStartUp, TheFirstFrameReadsNothingFromTheStoreOrTheContent) {
    // Counts a read through any of the four overridden calls, then passes it on, so the game still
    // gets the real values. Writes are not counted.
    struct CountingStore : engine::MemoryStore {
        int reads = 0;
        std::int32_t GetInt(const std::string& key, std::int32_t fallback) override {
            ++reads;
            return MemoryStore::GetInt(key, fallback);
        }
        std::string GetString(const std::string& key, const std::string& fallback) override {
            ++reads;
            return MemoryStore::GetString(key, fallback);
        }
        bool HasKey(const std::string& key) override {
            ++reads;
            return MemoryStore::HasKey(key);
        }
        std::vector<Entry> AllEntries() override {
            ++reads;
            return MemoryStore::AllEntries();
        }
    } store;
    store.SetString("HighScores", "120,90");
    engine::MemoryServices services;
    engine::Services used = services.Get();
    // Only the store is replaced; the other services stay those of the set above. Both objects are
    // declared before the world, so they outlive it.
    used.store = &store;
    engine::World world(used);
    int contentReads = 0;
    LaunchGame(world, ContentLoader([&] {
                   ++contentReads;
                   return testing::SmallContent();
               }));
    // The session is there once the game is launched, before it has a controller, so this
    // reference can show the pointer go from null to set.
    const GameSession& game = GameSession::Of(world);
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(store.reads, 0);
    EXPECT_EQ(contentReads, 0);
    EXPECT_EQ(game.gameController, nullptr);
    world.Frame(1.0f / 60.0f);
    ASSERT_NE(game.gameController, nullptr);
    EXPECT_EQ(game.progress.CurrentLevel, 2);
    EXPECT_GT(store.reads, 0);
    EXPECT_EQ(contentReads, 1);
}

// Content that could not be read (the loader has shown why) leaves the splash without a controller.
TEST(SplashStartUp, NoControllerIsMadeWithoutContent) {
    engine::MemoryServices services;
    engine::World world(services.Get());
    LaunchGame(world, ContentLoader([] { return std::shared_ptr<const GameContent>(); }));
    world.Frame(1.0f / 60.0f);
    // The second frame is the one that would make the controller, so stopping after the first
    // would prove nothing.
    world.Frame(1.0f / 60.0f);
    EXPECT_EQ(GameSession::Of(world).gameController, nullptr);
}

TEST_F(GameControllerTest, ASecondControllerReloadsButLeavesTheLiveOne) {
    GameController* live = Game().gameController;
    // A value the empty store cannot give, so the 0 below shows that the second controller loaded
    // the progress anew.
    Game().progress.CurrentLevel = 7;
    engine::GameObject& second = world->CreateObject("GameController2");
    second.AddComponent<GameController>(testing::SmallContent());
    EXPECT_EQ(Game().gameController, live);
    EXPECT_EQ(Game().progress.CurrentLevel, 0);
    EXPECT_TRUE(second.PendingDestroy());
    // Destruction is deferred: the object is only marked until a frame has run, so counting before
    // this step could still find two.
    Advance(1.0 / 60);
    int controllers = 0;
    world->VisitActive(
        [&](const engine::GameObject& o) { controllers += o.GetComponent<GameController>() != nullptr; });
    EXPECT_EQ(controllers, 1);
}

TEST_F(GameControllerTest, TheControllerSurvivesSceneChanges) {
    GameController* live = Game().gameController;
    // Long enough for the splash to give way to the main menu, from which the settings are opened.
    Advance(1.1);
    EXPECT_EQ(Scene(), "MainMenu");
    Controller().GoToSettings();
    Advance(0.1);
    EXPECT_EQ(Scene(), "Settings");
    EXPECT_EQ(Game().gameController, live);
}

}  // namespace
}  // namespace wordwyrm
