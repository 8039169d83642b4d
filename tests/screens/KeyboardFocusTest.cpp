// The keyboard on the game's screens: where Tab and the arrows take the focus, what Enter, Space
// and Escape do on each screen, and how the board shares the keys with the focus.

#include <string>
#include <vector>

#include "board/GameBoardController.h"
#include "board/LetterTile.h"
#include "core/PlayerProgress.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

using nlohmann::json;

// Each test drives the running game with key commands and then reads the scene, the focus ring and
// the sounds back. Keys() moves the game's clock as well as pressing, so a test that compares
// timings has to count that time.
class KeyboardFocusTest : public GameFixture {
protected:
    void ToMainMenu() {
        Launch();
        Advance(1.1);
        // The result is dropped on purpose: the call takes away the sounds and events of the
        // launch, so that the next State() reports only what the test itself caused.
        State();
    }
    // Presses the keys one by one, giving each a moment for the scene it may open.
    void Keys(const std::vector<std::string>& keys) {
        for (const std::string& key : keys) {
            // A failed ASSERT in a helper returns from the helper alone: the remaining keys are
            // not sent, but the calling test carries on.
            ASSERT_EQ(Send({{"cmd", "key"}, {"key", key}})["ok"], true) << key;
            Advance(0.2);
        }
    }
    // The path of the button whose focus ring shows, or "".
    std::string Focus() {
        // With no ring showing the state holds null here, and a null cannot be read as a string.
        json focus = State()["focus"];
        return focus.is_null() ? "" : focus.get<std::string>();
    }
    // Matches an object's own name and not its path, among the active objects only, so a panel
    // that exists but is switched off counts as not shown.
    bool Shown(const std::string& name) {
        bool shown = false;
        world->VisitActive([&](const engine::GameObject& o) { shown |= o.Name() == name; });
        return shown;
    }
};

TEST_F(KeyboardFocusTest, EachScreenTakesTheFocusInReadingOrderAndEscapeGoesBack) {
    struct Case {
        const char* what;
        std::vector<std::string> keys;  // from the main menu
        const char* scene;
        const char* focus;  // the focused button's path, or ""
    };
    // Routes from the main menu with no focus yet. There the first Down lands on the top button
    // just as Tab does, so Tab and four Downs reach the fifth button, the challenge, while six
    // Downs reach the sixth, the statistics. A button added to the menu shifts these counts.
    const std::vector<std::string> toLevels{"Tab", "Down", "Down", "Enter"}, toSettings{"Shift+Tab", "Enter"},
        toStatistics{"Down", "Down", "Down", "Down", "Down", "Down", "Enter"},
        toChallenge{"Tab", "Down", "Down", "Down", "Down", "Enter"};
    // Both lists are taken by value, so extending a route leaves the original as it was for the
    // next row.
    auto then = [](std::vector<std::string> keys, std::vector<std::string> more) {
        keys.insert(keys.end(), more.begin(), more.end());
        return keys;
    };
    // Rows do not depend on each other, since the menu is launched anew for each. In the settings
    // rows, Tab and three Downs stop on ResetButton and Enter opens the question, which is why
    // Escape is expected to bring the focus back to that same button.
    const Case cases[] = {
        {"the menu starts at the top", {"Tab"}, "MainMenu", "MainMenu/PlayButton"},
        {"Shift+Tab starts at the end", {"Shift+Tab"}, "MainMenu", "MainMenu/SettingsButton"},
        {"the arrows walk the menu",
         {"Down", "Down", "Down", "Down", "Down", "Down", "Right"},
         "MainMenu",
         "MainMenu/SettingsButton"},
        {"Up from the pair below", {"Shift+Tab", "Up"}, "MainMenu", "MainMenu/ChallengeButton"},
        {"Escape on the menu does nothing", {"Escape"}, "MainMenu", ""},
        {"the daily board comes second", {"Tab", "Down", "Enter"}, "DailyMode", ""},
        {"Enter opens the focused screen", toLevels, "LevelSelect", ""},
        {"the level list", then(toLevels, {"Tab"}), "LevelSelect",
         "LevelSelect/ScrollContainer/Content/Level1/PlayButton"},
        {"the level list's way back", then(toLevels, {"Tab", "Down"}), "LevelSelect", "LevelSelect/BackButton"},
        {"Escape leaves the level select", then(toLevels, {"Escape"}), "MainMenu", ""},
        {"the settings", then(toSettings, {"Tab"}), "Settings", "Settings/Panel/SFXButton"},
        {"the version label is passed by", then(toSettings, {"Shift+Tab", "Up"}), "Settings",
         "Settings/SocialLinks/TwitterButton"},
        {"the question before erasing", then(toSettings, {"Tab", "Down", "Down", "Down", "Enter", "Tab"}), "Settings",
         "Settings/ConfirmResetPanel/Panel/ConfirmResetButton"},
        {"Escape keeps the scores, and the focus is back",
         then(toSettings, {"Tab", "Down", "Down", "Down", "Enter", "Escape"}), "Settings",
         "Settings/Panel/ResetButton"},
        {"and from the question's own buttons",
         then(toSettings, {"Tab", "Down", "Down", "Down", "Enter", "Tab", "Down", "Escape"}), "Settings",
         "Settings/Panel/ResetButton"},
        {"Escape leaves the settings", then(toSettings, {"Escape"}), "MainMenu", ""},
        {"the statistics", then(toStatistics, {"Tab"}), "Statistics", "Statistics/BackButton"},
        {"Escape leaves the statistics", then(toStatistics, {"Escape"}), "MainMenu", ""},
        {"the challenge's way back comes first", then(toChallenge, {"Tab"}), "ChallengeMenu",
         "ChallengeMenu/BackButton"},
        {"then its levels", then(toChallenge, {"Tab", "Down", "Right", "Down"}), "ChallengeMenu",
         "ChallengeMenu/LevelPanel/LevelButton5"},
        {"the words panel", then(toChallenge, {"Shift+Tab", "Enter", "Tab"}), "ChallengeMenu",
         "ChallengeMenu/ChallengeWordsPanel/CloseWordsButton"},
        {"Escape closes the words panel", then(toChallenge, {"Shift+Tab", "Enter", "Escape"}), "ChallengeMenu",
         "ChallengeMenu/WordsButton"},
        {"Escape leaves the challenge", then(toChallenge, {"Escape"}), "MainMenu", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ToMainMenu();
        Keys(c.keys);
        EXPECT_EQ(Scene(), c.scene);
        EXPECT_EQ(Focus(), c.focus);
    }
}

TEST_F(KeyboardFocusTest, EnterAndSpacePressAButtonExactlyAsAClickDoes) {
    struct Case {
        const char* handler;
        std::vector<std::string> keys;
    };
    // The keys of a row must end on the button whose handler the row names; otherwise two
    // different actions are compared.
    const Case cases[] = {
        {"StartGame", {"Tab", "Enter"}},
        {"GoToLevelSelect", {"Tab", "Down", "Down", "Space"}},
        {"OpenStatistics", {"Shift+Tab", "Left", "Enter"}},
        {"OpenChallenge", {"Shift+Tab", "Up", "Space"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handler);
        ToMainMenu();
        Click(c.handler);
        Advance(1.0);
        // Read before the second launch, which starts the game over for the keyboard's turn.
        const json clicked = State();
        ToMainMenu();
        Keys(c.keys);
        // Keys() has already advanced 0.2 after the last key, so both runs are read 1.0 second
        // after their press.
        Advance(1.0 - 0.2);
        const json pressed = State();
        EXPECT_EQ(pressed["scene"], clicked["scene"]);
        EXPECT_EQ(pressed["sounds"], clicked["sounds"]);
        EXPECT_EQ(pressed["events"], clicked["events"]);
        // Two silent runs would also compare equal, so this makes sure there was a sound to
        // compare.
        EXPECT_FALSE(pressed["sounds"].empty());
    }
}

TEST_F(KeyboardFocusTest, OnTheBoardTheChainComesFirstAndEscapeNeverThrowsTheRoundAway) {
    ToMainMenu();
    Game().progress.CurrentLevel = 0;
    Click("StartGame");
    Advance(0.2);
    ASSERT_EQ(Scene(), "Game");
    // Waits for the tiles to settle, at most 600 frames of 1/60, or ten seconds. An empty board
    // also counts as not ready, because nothing is moving before the tiles arrive.
    for (int i = 0; i < 600 && (Game().gameBoardController->Board().MovingTiles.size() ||
                                Game().gameBoardController->Board().BoardTiles.empty());
         ++i)
        Advance(1.0 / 60);
    BoardController& board = Game().gameBoardController->Board();
    // Taken from the board itself, so that the key typed below is sure to match a tile.
    const std::string letter = board.BoardTiles[0][0]->Letter;

    Keys({"Tab"});
    EXPECT_EQ(Focus(), "GameUI/GameScoresPanel/MenuButton");
    Keys({letter});
    EXPECT_EQ(Focus(), "") << "typing on the board hides the ring";
    EXPECT_EQ(board.model.Chain().size(), 1u);
    Keys({"Escape"});
    EXPECT_TRUE(board.model.Chain().empty()) << "Escape clears the chain";
    Keys({"Escape"});
    EXPECT_TRUE(board.Paused()) << "with no chain, Escape pauses the round and does not leave it";
    Keys({"Escape"});
    EXPECT_FALSE(board.Paused()) << "and again resumes it";
    // The ring was on MenuButton until typing hid it, so an Enter that still reached the hidden
    // focus would leave the round here.
    Keys({"Enter", "Space"});
    EXPECT_EQ(Scene(), "Game") << "nor does Enter with no ring leave the round";
    EXPECT_TRUE(board.GamePlaying);

    // Now a chain and a ring exist together, which is the case where Enter has to choose between
    // them.
    Keys({letter, "Tab"});
    EXPECT_EQ(Focus(), "GameUI/GameScoresPanel/MenuButton") << "Tab goes past the chain to the focus";
    Keys({"Enter"});
    EXPECT_EQ(Scene(), "Game") << "with a chain typed, Enter plays it";
    // Clears what playing the chain left behind, since the last check expects the button's click
    // and no other sound.
    State();
    Keys({"Tab"});
    EXPECT_EQ(Focus(), "GameUI/GameScoresPanel/PauseButton");
    Keys({"Shift+Tab", "Enter"});
    EXPECT_EQ(Scene(), "MainMenu") << "with none, Enter presses the focused button";
    EXPECT_EQ(State()["sounds"], json({"SFX_ButtonClick"}));
}

TEST_F(KeyboardFocusTest, TheResultPanelTakesTheFocusAndEscapeGoesToTheMenu) {
    ToMainMenu();
    Game().progress.CurrentLevel = 0;
    Click("StartGame");
    Advance(0.5);
    // Puts the focus on the board's menu button before the round ends, so that the result panel
    // has a focused button to cover.
    Keys({"Tab"});
    // The round is left to run out by itself, looked at every 0.25 seconds for up to 90 seconds of
    // game time.
    const double start = world->Time();
    while (!Shown("UIButtons") && world->Time() < start + 90) Advance(0.25);
    ASSERT_TRUE(Shown("UIButtons"));
    EXPECT_EQ(Focus(), "") << "the menu button it was on lies under the panel";
    Keys({"Tab"});
    const std::string first = Focus();
    // Either button may come first on the panel, so both are accepted.
    EXPECT_TRUE(first == "GameUI/gameOverPanel/ResultsText/UIButtons/PlayNextButton" ||
                first == "GameUI/gameOverPanel/ResultsText/UIButtons/PlayAgainButton")
        << first;
    // Going back from the first button wraps round to the last.
    Keys({"Shift+Tab"});
    EXPECT_EQ(Focus(), "GameUI/gameOverPanel/ResultsText/UIButtons/ResultsMenuButton");
    Keys({"Escape"});
    EXPECT_EQ(Scene(), "MainMenu");
}

}  // namespace
}  // namespace wordwyrm::testing
