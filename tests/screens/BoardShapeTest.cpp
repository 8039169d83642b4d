#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "board/GameBoardController.h"
#include "challenge/ChallengeMenuController.h"
#include "core/PlayerProgress.h"
#include "engine/Layout.h"
#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

using engine::Rect;
using nlohmann::json;

// The smallest sizes a player can read and press, in device-independent pixels.
constexpr float kButton = 44.0f, kTile = 44.0f, kLabel = 12.0f, kBody = 14.0f;

const json kShapes[] = {{320, 568},  {360, 800},   {390, 844},   {412, 915}, {768, 1024}, {1024, 768},
                        {1366, 768}, {1920, 1080}, {2560, 1440}, {568, 320}, {844, 390},  {915, 412}};

bool Inside(const Rect& r, const Rect& safe) {
    constexpr float kSlack = 0.5f;
    return r.x >= safe.x - kSlack && r.y >= safe.y - kSlack && r.x + r.w <= safe.x + safe.w + kSlack &&
           r.y + r.h <= safe.y + safe.h + kSlack;
}

bool Overlap(const Rect& a, const Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

class BoardShapeTest : public GameFixture {
protected:
    bool largeText = false;  // the player's "Large text" setting
    // A fresh game on the board that `click` opens from the main menu, at `level`.
    void Open(const char* click, int level = 0) {
        TearDown();
        services.store = {};
        services.store.SetInt(keys::kLargeText, largeText ? 1 : 0);
        Launch();
        Advance(1.1);
        Game().progress.CurrentLevel = level;
        Click(click);
        Advance(0.5);
        if (Scene() == "ChallengeMenu") {
            Game().challengeMenuController->StartLevel(0);
            Advance(0.5);
        }
    }

    // At every shape of the table, what `screen` shows keeps to the safe area, at sizes a player
    // can read and press, and with no button over another.
    void ExpectEveryShapeFits(const std::string& screen) {
        for (const json& size : kShapes) {
            for (const json& insets : {json{0, 0, 0, 0}, json{20, 0, 10, 0}}) {
                SCOPED_TRACE(screen + " " + size.dump() + " insets " + insets.dump());
                Send({{"cmd", "resize"}, {"size", size}, {"insets", insets}});
                Send({{"cmd", "advance"}, {"seconds", 1.0 / 60}});
                ExpectFits();
            }
        }
        Send({{"cmd", "resize"}, {"size", {1080, 1920}}});
    }

    // Whether a press on the part of `button` in view reaches it, and not a shade or a panel over it.
    bool Pressable(const engine::GameObject& button, const Rect& seen) {
        const engine::GameObject* hit = world->Pointer().HitTest(seen.Centre());
        while (hit && hit != &button) hit = hit->Parent();
        return hit == &button;
    }

    void ExpectFits() {
        const engine::Screen& screen = world->GetScreen();
        const float ppu = screen.pointsPerUnit;
        std::vector<std::pair<std::string, Rect>> buttons;
        world->VisitActive([&](const engine::GameObject& o) {
            const auto* button = o.GetComponent<engine::Button>();
            if (!button) return;
            const Rect whole = button->CanvasBounds();
            Rect seen = whole;
            if (auto clip = engine::ClipFor(o)) seen = seen.Intersect(*clip);
            if (seen.w <= 0 || seen.h <= 0 || !Pressable(o, seen)) return;  // scrolled away, or under a panel
            EXPECT_TRUE(Inside(seen, screen.safe)) << o.Path();
            EXPECT_GE(std::min(whole.w, whole.h) * ppu, kButton) << o.Path();
            for (const auto& [path, other] : buttons) EXPECT_FALSE(Overlap(seen, other)) << o.Path() << " on " << path;
            buttons.emplace_back(o.Path(), seen);
        });
        world->VisitActive([&](const engine::GameObject& o) {
            const auto* label = o.GetComponent<engine::Label>();
            if (label && !label->text.empty() && label->Opacity() > 0) {
                Rect box = engine::CanvasRect(o, label->box);
                if (auto clip = engine::ClipFor(o)) box = box.Intersect(*clip);
                if (box.w <= 0 || box.h <= 0) return;
                EXPECT_TRUE(Inside(box, screen.safe)) << o.Path() << " " << label->text;
                // A sentence is body text; a word or a number, a label.
                const float least =
                    label->text.find(' ') != std::string::npos && label->text.size() > 24 ? kBody : kLabel;
                EXPECT_GE(label->fontSize * std::abs(o.WorldScale().y) * ppu, least) << o.Path() << " " << label->text;
            }
            if (const auto* view = o.GetComponent<engine::WorldView>()) {
                EXPECT_GE(0.94f * std::abs(view->Object().WorldScale().x) * ppu, kTile) << "a tile";
            }
            if (o.Name() == "Background") {
                const Rect sky = engine::CanvasRect(o, o.GetComponent<engine::Image>()->size);
                EXPECT_NEAR(sky.x, 0, 0.5f);
                EXPECT_NEAR(sky.y, 0, 0.5f);
                EXPECT_NEAR(sky.w, screen.size.x, 0.5f);
                EXPECT_NEAR(sky.h, screen.size.y, 0.5f);
            }
        });
    }

    // The canvas rectangle `key` ("rect", "bounds" or "box") of the object named `name`.
    static Rect Of(const json& state, const std::string& name, const char* key) {
        for (const json& o : state["objects"])
            if (o["name"] == name && o.contains(key)) return {o[key][0], o[key][1], o[key][2], o[key][3]};
        ADD_FAILURE() << name << " has no " << key;
        return {};
    }
    Rect Safe() const { return world->GetScreen().safe; }

    void ExpectShown(const char* name) {
        bool shown = false;
        world->VisitActive([&](const engine::GameObject& o) { shown |= o.Name() == name; });
        ASSERT_TRUE(shown) << name;
    }
};

// Every screen of a numbered level, with the player's text at its size and larger: the tutorial,
// the board, the pause panel, the leave question, the results and the rating prompt.
TEST_F(BoardShapeTest, EveryScreenOfALevelFitsEveryShape) {
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large text" : "text as designed");
        largeText = large;
        Open("StartGame", 1);  // the second level has a tutorial
        ExpectShown("TutorialPanel");
        ExpectEveryShapeFits("tutorial");
        Click("CompleteTutorial");
        Advance(1.0);
        ExpectEveryShapeFits("board");
        Click("Pause");
        ExpectShown("PausePanel");
        ExpectEveryShapeFits("pause");
        Click("Resume");
        Game().gameBoardController->Board().model.score = 10;
        Click("ReturnToMenu");
        ExpectShown("ConfirmLeavePanel");
        ExpectEveryShapeFits("leave question");
        Click("Stay");
        Advance(200);
        ExpectShown("UIButtons");
        ExpectEveryShapeFits("results");

        Open("StartGame", 6);
        ExpectShown("DefaultPanel");
        ExpectEveryShapeFits("rating prompt");
        Click("ShowPositivePanel");
        ExpectEveryShapeFits("rating prompt, glad");
    }
}

TEST_F(BoardShapeTest, TheEndlessResultsAndTheChallengesEndFitEveryShape) {
    Open("PlayEndlessMode");
    Advance(200);
    ExpectShown("UIButtons");
    ExpectEveryShapeFits("endless results");
    Open("OpenChallenge");
    ASSERT_EQ(Scene(), "Challenge");
    ExpectEveryShapeFits("challenge board");
    Advance(200);
    ExpectShown("ReplayButton");
    ExpectEveryShapeFits("challenge end");
}

// The daily board and its results, after the result was shared: what was copied shows in place of
// the round's summary.
TEST_F(BoardShapeTest, TheDailyBoardAndItsSharedResultFitEveryShape) {
    for (const bool large : {false, true}) {
        SCOPED_TRACE(large ? "large text" : "text as designed");
        largeText = large;
        Open("PlayDaily");
        ASSERT_EQ(Scene(), "DailyMode");
        ExpectEveryShapeFits("daily board");
        Advance(200);
        ExpectShown("UIButtons");
        Click("ShareDaily");
        ExpectShown("SharedResult");
        ExpectEveryShapeFits("daily results, shared");
    }
}

// A tall phone spreads the HUD, the mascot, the chain and the board down its height, the board low;
// a wide window puts the board, larger than designed, beside a column of the rest. The cells the
// protocol points at are the tiles wherever they stand.
TEST_F(BoardShapeTest, TallWindowsSpreadTheBoardDownAndWideOnesPutItBesideTheRest) {
    Open("StartGame");
    Advance(1.0);
    Send({{"cmd", "resize"}, {"size", {390, 844}}, {"insets", {47, 0, 34, 0}}});
    json state = State();
    Rect board = Of(state, "BoardFrame", "bounds"), menu = Of(state, "MenuButton", "rect");
    Rect head = Of(state, "ZibboHead", "bounds"), chain = Of(state, "MouseDrag", "box");
    EXPECT_NEAR(menu.y, Safe().y, 60.0f) << "the HUD at the top";
    EXPECT_NEAR(board.y + board.h, Safe().y + Safe().h, 100.0f) << "the board at the bottom";
    EXPECT_LT(menu.y + menu.h, head.y);
    EXPECT_LT(head.y + head.h, chain.y + chain.h);
    EXPECT_LE(chain.y + chain.h, board.y);
    EXPECT_GT(board.y - (menu.y + menu.h), 900.0f) << "the height between is used";

    for (const json& size : {json{1920, 1080}, json{844, 390}}) {
        SCOPED_TRACE(size.dump());
        Send({{"cmd", "resize"}, {"size", size}});
        state = State();
        board = Of(state, "BoardFrame", "bounds");
        menu = Of(state, "MenuButton", "rect");
        head = Of(state, "ZibboHead", "bounds");
        chain = Of(state, "MouseDrag", "box");
        EXPECT_GT(board.h, 950.0f * 1.5f) << "the board as tall as the window lets it";
        EXPECT_LT(board.x + board.w, menu.x) << "the board beside the column";
        for (const Rect& part : {head, chain}) {
            EXPECT_GT(part.x, board.x + board.w);
            EXPECT_GT(part.y, menu.y + menu.h);
        }
    }
    // A press and a release on two cells of the grown board play the word they spell.
    Send({{"cmd", "pointer"}, {"action", "down"}, {"cell", {3, 3}}});
    Send({{"cmd", "pointer"}, {"action", "move"}, {"cell", {2, 2}}});
    EXPECT_EQ(Game().gameBoardController->Board().View().MouseDrag.text.size(), 2u);
}

// Where a panel cannot fit at a readable size, as on a phone on its side, it scrolls: a drag
// brings its last button into view, and a press on it works.
TEST_F(BoardShapeTest, APanelTooTallForAPhoneOnItsSideScrollsToItsLastButton) {
    Open("StartGame");
    Advance(200);
    ExpectShown("UIButtons");
    Send({{"cmd", "resize"}, {"size", {568, 320}}});
    EXPECT_EQ(Of(State(), "ResultsMenuButton", "rect").h, 0.0f) << "below the window";
    const engine::Vec2 middle = Safe().Centre();
    Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {middle.x, middle.y}}});
    for (int step = 1; step <= 10; ++step)
        Send({{"cmd", "pointer"}, {"action", "move"}, {"point", {middle.x, middle.y - 150.0f * step}}});
    Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {middle.x, middle.y - 1500.0f}}});
    const Rect menu = Of(State(), "ResultsMenuButton", "rect");
    EXPECT_GE(menu.h * world->GetScreen().pointsPerUnit, 44.0f) << "in view, whole";
    Send({{"cmd", "pointer"}, {"action", "down"}, {"point", {menu.Centre().x, menu.Centre().y}}});
    Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {menu.Centre().x, menu.Centre().y}}});
    Advance(0.5);
    EXPECT_EQ(Scene(), "MainMenu");
}

// The keyboard reaches the buttons such a panel hides: the focus scrolls the panel to each, and
// Enter presses the one it is on.
TEST_F(BoardShapeTest, TheKeyboardScrollsAPanelTooTallForAPhoneOnItsSide) {
    Open("StartGame");
    Advance(200);
    ExpectShown("UIButtons");
    Send({{"cmd", "resize"}, {"size", {568, 320}}});
    ASSERT_EQ(Of(State(), "ResultsMenuButton", "rect").h, 0.0f) << "below the window";
    Send({{"cmd", "key"}, {"key", "Shift+Tab"}});
    EXPECT_THAT(State()["focus"].get<std::string>(), ::testing::EndsWith("ResultsMenuButton"));
    EXPECT_GE(Of(State(), "ResultsMenuButton", "rect").h * world->GetScreen().pointsPerUnit, 44.0f)
        << "scrolled into view, whole";
    Send({{"cmd", "key"}, {"key", "Enter"}});
    Advance(0.5);
    EXPECT_EQ(Scene(), "MainMenu");
}

}  // namespace
}  // namespace wordwyrm::testing
