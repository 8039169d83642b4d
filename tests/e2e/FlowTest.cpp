// The scene flow, driven through the automation protocol as a player would.

#include <gtest/gtest.h>

#include "challenge/ChallengeMenuController.h"
#include "core/PlayerProgress.h"
#include "engine/services/SafeStore.h"
#include "engine/services/SqliteStore.h"
#include "engine/ui/Image.h"
#include "support/GameFixture.h"

namespace wordwyrm {
namespace {

using nlohmann::json;

class FlowTest : public testing::GameFixture {
protected:
    void SetUp() override { Launch(); }
    void ToMainMenu() {
        Advance(1.1);
        ASSERT_EQ(Scene(), "MainMenu");
        State();  // forget what happened so far
    }
    static bool HasObject(const json& state, const std::string& name) {
        for (const auto& o : state["objects"])
            if (o["name"] == name) return true;
        return false;
    }
};

TEST_F(FlowTest, TheSplashGivesWayToTheMainMenuAfterOneSecond) {
    // The splash starts on the first frame and stays one second: the main menu comes on frame 61.
    // Launching ran two frames, and the game controller was made on the second.
    json state = State();
    EXPECT_EQ(state["scene"], "Splash");
    EXPECT_TRUE(HasObject(state, "GameController"));
    Advance(58.0 / 60);
    EXPECT_EQ(State()["scene"], "Splash");
    Advance(1.0 / 60);
    state = State();
    EXPECT_EQ(state["scene"], "MainMenu");
    EXPECT_TRUE(HasObject(state, "PlayButton"));
    EXPECT_TRUE(HasObject(state, "GameController"));
}

TEST_F(FlowTest, EachMenuButtonClicksAndReachesItsScene) {
    struct Case {
        const char* handler;
        const char* scene;
        std::vector<std::string> sounds;
        // The handler that leaves the scene; a row names its own only where that is not
        // ReturnToMenu, as Statistics does.
        const char* back = "ReturnToMenu";
    };
    const Case cases[] = {
        {"StartGame", "Game", {"SFX_ButtonClick", "SFX_Success"}},
        {"GoToLevelSelect", "LevelSelect", {"SFX_ButtonClick"}},
        {"OpenStatistics", "Statistics", {"SFX_ButtonClick"}, "ReturnToMainMenu"},
        {"GoToSettings", "Settings", {"SFX_ButtonClick"}},
        {"OpenChallenge", "ChallengeMenu", {"SFX_ButtonClick"}},
        {"PlayEndlessMode", "EndlessMode", {"SFX_ButtonClick"}},
    };
    ToMainMenu();
    for (const Case& c : cases) {
        EXPECT_EQ(Click(c.handler)["ok"], true) << c.handler;
        Advance(0.2);
        json state = State();
        EXPECT_EQ(state["scene"], c.scene) << c.handler;
        EXPECT_EQ(state["sounds"], json(c.sounds)) << c.handler;
        if (std::string(c.scene) != "Game" && std::string(c.scene) != "EndlessMode") {
            EXPECT_TRUE(HasObject(state, "BackButton")) << c.scene;
        }
        EXPECT_EQ(Click(c.back)["ok"], true) << c.scene;
        Advance(0.2);
        EXPECT_EQ(Scene(), "MainMenu");
        // Drops whatever the back click recorded, so the next case's exact list of sounds holds
        // its own click alone.
        State();
    }
}

// A click only requests the scene: after the click's own frame the old one is still current, and
// the load completes on the frame after. A test must advance the game before it looks for the new
// scene.
TEST_F(FlowTest, TheSceneLoadCompletesOnALaterFrame) {
    ToMainMenu();
    Click("GoToSettings");  // the click and one frame
    EXPECT_EQ(Scene(), "MainMenu");
    Advance(1.0 / 60);
    EXPECT_EQ(Scene(), "Settings");
}

TEST_F(FlowTest, AdvertLeadsToTheChallengeOrTheGameByTheFlag) {
    ToMainMenu();
    Click("OpenChallenge");
    Advance(0.1);
    Game().challengeMenuController->StartLevel(0);  // as the first level's button does
    // At 60 frames a second 0.05 seconds is three frames, few enough to catch the Advert scene
    // before it moves on; 0.1 seconds later it has given way to the challenge.
    Advance(0.05);
    EXPECT_EQ(Scene(), "Advert");
    Advance(0.1);
    EXPECT_EQ(Scene(), "Challenge");
    EXPECT_TRUE(Controller().PlayingChallengeLevel);
    Click("QuitToMenu");
    Advance(0.1);
    Click("ReturnToMenu");
    Advance(0.1);
    EXPECT_EQ(Scene(), "MainMenu");
    EXPECT_FALSE(Controller().PlayingChallengeLevel);
    Click("StartGame");
    Advance(0.2);
    EXPECT_EQ(Scene(), "Game");
}

TEST_F(FlowTest, WithSoundsOffTheButtonsAreSilent) {
    // SetUp has already launched a game, so that one is taken down and the setting stored before a
    // new one starts.
    TearDown();
    services.store.SetInt("PlaySounds", 0);
    Launch();
    ToMainMenu();
    Click("GoToLevelSelect");
    Advance(0.1);
    json state = State();
    EXPECT_EQ(state["scene"], "LevelSelect");
    EXPECT_TRUE(state["sounds"].empty());
}

// The lines range from text that is not JSON, through missing fields, to values out of range such
// as 1e9 notches, so they go to the session raw. Each must answer with ok false and an error text,
// and none may set quit.
TEST_F(FlowTest, BadCommandsAnswerWithAnErrorAndTheSessionGoesOn) {
    bool quit = false;
    const char* lines[] = {"not json",
                           "[1,2]",
                           R"({"cmd":"fly"})",
                           R"({"cmd":"advance"})",
                           R"({"cmd":"advance","seconds":-1})",
                           R"({"cmd":"click","handler":"Nope"})",
                           R"({"cmd":"pointer","action":"down","cell":[0,0]})",
                           R"({"cmd":"pointer","action":"hop","point":[1,2]})",
                           R"({"cmd":"pointer","action":"down","point":[1]})",
                           R"({"cmd":"wheel","point":[540,960]})",
                           R"({"cmd":"wheel","point":[540,960],"notches":1e9})",
                           R"({"cmd":"key","key":"F12"})",
                           R"({"cmd":"key","key":"AB"})"};
    for (const char* line : lines) {
        json answer = session->HandleLine(line, quit);
        EXPECT_EQ(answer["ok"], false) << line;
        EXPECT_TRUE(answer["error"].is_string()) << line;
    }
    EXPECT_FALSE(quit);
    EXPECT_EQ(State()["ok"], true);
}

TEST_F(FlowTest, PointerPressesReachMenuButtons) {
    ToMainMenu();
    // The play button sits at the centre of the canvas width, 860 px down.
    Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {540, 860}}});
    // The press is completed by a release at the same point, and the button is found by its
    // position, not by its handler's name as with Click.
    Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {540, 860}}});
    Advance(0.2);
    EXPECT_EQ(Scene(), "Game");
}

TEST(StoreRestart, AStoredValueSurvivesARestart) {
    auto dir = std::filesystem::temp_directory_path() / ("wordwyrm-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    for (int run = 0; run < 2; ++run) {
        engine::MemoryServices services;
        engine::SqliteStore store(dir / "progress.sqlite3");
        engine::Services s = services.Get();
        // Only the store is replaced; the other services stay in memory and start afresh in each
        // run, so the file is all that the second run can know of the first. The world is declared
        // after the store and so is destroyed before it, as it was given a pointer to it.
        s.store = &store;
        engine::World world(s);
        LaunchGame(world, testing::SmallContent());
        // The game controller is made on the second frame, so both frames are needed before
        // gameController is used.
        for (int frame = 0; frame < 2; ++frame) world.Frame(1.0f / 60.0f);
        GameSession& game = GameSession::Of(world);
        if (run == 0) {
            game.gameController->SaveGemCount(5);
            game.progress.SaveHighScore(80, 0);
        } else {
            EXPECT_EQ(store.GetInt("gemsFound", 0), 5);
            // Nothing here stores CurrentLevel directly; it comes to 1 from the high score saved
            // for level 0 in the first run.
            EXPECT_EQ(game.progress.CurrentLevel, 1);
        }
    }
    std::filesystem::remove_all(dir);
}

// A store that refuses writes while `full`, as on a full disk.
struct FullDisk : engine::MemoryStore {
    bool full = false;
    // Throws before it reaches the base store, so a refused value leaves no trace and AllEntries
    // counts just the writes that got through.
    void SetInt(const std::string& key, std::int32_t value) override {
        if (full) throw engine::StoreError("database or disk is full");
        MemoryStore::SetInt(key, value);
    }
    void SetString(const std::string& key, const std::string& value) override {
        if (full) throw engine::StoreError("database or disk is full");
        MemoryStore::SetString(key, value);
    }
};

TEST_F(FlowTest, WhenProgressCannotBeSavedThePlayerIsToldOnceAndPlayGoesOn) {
    FullDisk disk;
    engine::SafeStore safe(disk, services.log);
    // The game from SetUp runs on the fixture's usual store, so it is taken down and `store`
    // pointed at the wrapper before the next launch. The disk fills only once the menu is reached,
    // so start-up can still write.
    TearDown();
    store = &safe;
    Launch();
    ToMainMenu();
    disk.full = true;
    for (int round = 0; round < 2; ++round) {
        Click("StartGame");
        Advance(0.3);
        ASSERT_EQ(Scene(), "Game");
        // The time runs out and the results store the round's totals.
        bool shown = false;
        // 180 steps of half a second are 90 seconds, longer than the round. The panel is looked
        // for after each step and not just at the end, since it may have gone by then.
        for (int step = 0; step < 180; ++step) {
            Advance(0.5);
            world->VisitActive([&](const engine::GameObject& o) { shown |= o.Name() == "SaveNoticePanel"; });
        }
        ASSERT_TRUE(State()["objects"].dump().find("PlayAgainButton") != std::string::npos);
        EXPECT_EQ(shown, round == 0) << round;  // once, not on every write
        Click("ReturnToMenuFromGameCompleteScreen");
        Advance(8.0);
    }
    EXPECT_TRUE(safe.HasUnsaved());
    const std::size_t kept = disk.AllEntries().size();
    disk.full = false;
    safe.SetInt("PlaySounds", 1);  // the next write takes what waited with it
    EXPECT_FALSE(safe.HasUnsaved());
    EXPECT_GT(disk.AllEntries().size(), kept);
}

// The notice's rectangle is compared with that of the board, and a grid of points 20 units apart
// over the notice is hit-tested. For each hit the parents are walked too, so a press that lands on
// a child of the panel fails as well; a point with nothing under it passes.
TEST_F(FlowTest, TheSaveNoticeLeavesTheBoardInSightAndLetsThePointerThrough) {
    FullDisk disk;
    engine::SafeStore safe(disk, services.log);
    TearDown();
    store = &safe;
    Launch();
    ToMainMenu();
    Click("StartGame");
    Advance(0.5);
    ASSERT_EQ(Scene(), "Game");
    disk.full = true;
    safe.SetInt("PlaySounds", 0);  // a write during the round fails
    Advance(0.1);
    const engine::GameObject* panel = nullptr;
    const engine::GameObject* frame = nullptr;
    world->VisitActive([&](const engine::GameObject& o) {
        if (o.Name() == "SaveNoticePanel") panel = &o;
        if (o.Name() == "BoardFrame") frame = &o;
    });
    ASSERT_TRUE(panel && frame);
    const engine::Rect notice = panel->GetComponent<engine::Panel>()->CanvasBounds();
    const engine::Rect board = frame->GetComponent<engine::Image>()->CanvasBounds();
    // An overlap of zero height means that the two rectangles at most touch.
    EXPECT_EQ(notice.Intersect(board).h, 0.0f) << "the notice covers the board";
    // A press anywhere on the notice goes to what lies under it.
    for (float x = notice.x; x < notice.x + notice.w; x += 20)
        for (float y = notice.y; y < notice.y + notice.h; y += 20)
            for (const engine::GameObject* hit = world->Pointer().HitTest({x, y}); hit; hit = hit->Parent())
                ASSERT_NE(hit, panel) << x << "," << y;
}

}  // namespace
}  // namespace wordwyrm
