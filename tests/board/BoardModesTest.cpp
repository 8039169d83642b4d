// The three modes on the one board: a scene's second board gives way to the first.

#include <algorithm>

#include "board/BoardController.h"
#include "board/GameBoardController.h"
#include "challenge/ChallengeController.h"
#include "challenge/ChallengeMenuController.h"
#include "core/PlayerProgress.h"
#include "endless/RandomModeController.h"
#include "engine/GameObject.h"
#include "scenes/Scenes.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

class BoardModesTest : public GameFixture {
protected:
    int Boards() {
        int boards = 0;
        world->VisitActive(
            [&](const engine::GameObject& o) { boards += o.GetComponent<BoardController>() != nullptr; });
        return boards;
    }
    long LevelStarts() {
        const auto& events = services.analytics.events;
        return std::count_if(events.begin(), events.end(), [](const auto& e) { return e.name == "LevelStart"; });
    }
    // A fresh game, taken from the main menu by the button `click` to its board at the first level
    // (through the challenge menu's first level for the challenge).
    void OpenFreshBoard(const char* click) {
        TearDown();
        Launch();
        Advance(1.1);
        Game().progress.CurrentLevel = 0;
        Click(click);
        Advance(0.5);
        if (Scene() == "ChallengeMenu") {
            Game().challengeMenuController->StartLevel(0);
            Advance(0.5);
        }
    }
};

TEST_F(BoardModesTest, ASecondBoardOfTheSceneDestroysItselfYetStartsUp) {
    struct Case {
        const char* scene;
        const char* click;  // the main menu's button to the scene, or to the challenge menu
        void (*build)(engine::World&);
        const BoardMode* (*instance)(const GameSession&);
    };
    const Case cases[] = {
        {"Game", "StartGame", BuildGameScene,
         [](const GameSession& s) -> const BoardMode* { return s.gameBoardController; }},
        {"EndlessMode", "PlayEndlessMode", BuildEndlessScene,
         [](const GameSession& s) -> const BoardMode* { return s.randomModeController; }},
        {"Challenge", "OpenChallenge", BuildChallengeScene,
         [](const GameSession& s) -> const BoardMode* { return s.challengeController; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        OpenFreshBoard(c.click);
        ASSERT_EQ(Scene(), c.scene);
        const BoardMode* first = c.instance(Game());
        ASSERT_TRUE(first);
        ASSERT_EQ(Boards(), 1);
        const long starts = LevelStarts();

        c.build(*world);
        Advance(1.0 / 60);
        EXPECT_EQ(c.instance(Game()), first);
        EXPECT_EQ(Boards(), 1) << "the second board's object is gone";
        EXPECT_EQ(LevelStarts(), starts + 1) << "the second board still started its round";
    }
}

// On every board the pause panel holds the round, and its "Restart level" and "Menu" lead where the
// mode's own buttons do.
TEST_F(BoardModesTest, EveryBoardPausesAndItsPanelRestartsTheLevelOrLeaves) {
    struct Case {
        const char* scene;
        const char* click;  // the main menu's button to the scene, or to the challenge menu
        const char* menu;   // where the mode's "Menu" goes
    };
    const Case cases[] = {{"Game", "StartGame", "MainMenu"},
                          {"EndlessMode", "PlayEndlessMode", "MainMenu"},
                          {"Challenge", "OpenChallenge", "ChallengeMenu"}};
    for (const Case& c : cases) {
        for (const std::string leave : {"RestartLevel", "PauseMenu"}) {
            SCOPED_TRACE(std::string(c.scene) + ", " + leave);
            OpenFreshBoard(c.click);
            ASSERT_EQ(Scene(), c.scene);
            Click("Pause");
            const nlohmann::json paused = State();
            ASSERT_EQ(paused["paused"], true);
            Advance(2.0);
            EXPECT_EQ(State()["timer"], paused["timer"]);
            Click(leave);
            Advance(0.5);
            if (leave == "PauseMenu") {
                EXPECT_EQ(Scene(), c.menu);
                continue;
            }
            const nlohmann::json restarted = State();
            EXPECT_EQ(Scene(), c.scene);
            EXPECT_EQ(restarted["score"], 0);
            EXPECT_EQ(restarted["paused"], false) << "the level starts afresh, and is played";
        }
    }
}

// Once the round has a score, each way out of it (the playing panel's "Menu", the pause panel's
// "Menu" and "Restart level") asks first, over the paused board. "Stay" and Escape take the player
// back where they were, played or paused, and letters do not reach the board while it asks.
TEST_F(BoardModesTest, LeavingARoundWithAScoreAsksFirst) {
    struct Case {
        const char* scene;
        const char* click;  // the main menu's button to the scene, or to the challenge menu
        const char* hudMenu;
        const char* menu;  // where "Menu" goes
    };
    const Case cases[] = {{"Game", "StartGame", "ReturnToMenu", "MainMenu"},
                          {"EndlessMode", "PlayEndlessMode", "ReturnToMenu", "MainMenu"},
                          {"Challenge", "OpenChallenge", "QuitToMenu", "ChallengeMenu"}};
    auto asking = [&] {
        bool shown = false;
        world->VisitActive([&](const engine::GameObject& o) { shown |= o.Name() == "ConfirmLeavePanel"; });
        return shown;
    };
    for (const Case& c : cases) {
        for (const std::string leave : {"hud", "PauseMenu", "RestartLevel"}) {
            SCOPED_TRACE(std::string(c.scene) + ", " + leave);
            OpenFreshBoard(c.click);
            ASSERT_EQ(Scene(), c.scene);
            Game().liveBoard->model.score = 1;  // short of every goal
            const bool fromPause = leave != "hud";
            const std::string button = fromPause ? leave : c.hudMenu;
            if (fromPause) Click("Pause");
            for (const char* stay : {"Escape", "Stay"}) {
                Click(button);
                ASSERT_TRUE(asking());
                EXPECT_EQ(State()["paused"], true) << "the round waits while it asks";
                Send({{"cmd", "key"}, {"key", "P"}});
                EXPECT_TRUE(asking()) << "a letter does not reach the board";
                std::string(stay) == "Stay" ? Click("Stay") : Send({{"cmd", "key"}, {"key", "Escape"}});
                EXPECT_FALSE(asking());
                const nlohmann::json state = State();
                EXPECT_EQ(Scene(), c.scene);
                EXPECT_EQ(state["paused"], fromPause) << stay << " goes back to where the player was";
                EXPECT_EQ(state["score"], 1);
            }
            Click(button);
            Click("Leave");
            Advance(0.5);
            EXPECT_FALSE(asking());
            if (leave == "RestartLevel") {
                EXPECT_EQ(Scene(), c.scene);
                EXPECT_EQ(State()["score"], 0);
                EXPECT_EQ(State()["paused"], false);
            } else {
                EXPECT_EQ(Scene(), c.menu);
            }
        }
    }
}

}  // namespace
}  // namespace wordwyrm::testing
