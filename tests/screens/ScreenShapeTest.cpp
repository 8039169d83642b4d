#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollContainer.h"
#include "screens/ScreenColumn.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

using engine::FitScreen;
using engine::Rect;
using engine::Screen;
using engine::Vec2;
using nlohmann::json;

// A window of any shape shows the whole design box as large as it fits, and the canvas grows past
// it in the spare direction so that it covers the window.
TEST(FitScreenTest, TheCanvasTakesTheWindowsShapeAndHoldsTheWholeBox) {
    struct Case {
        Vec2 window;
        Vec2 canvas;
        float pointsPerUnit;
    };
    const Case cases[] = {
        {{1080, 1920}, {1080, 1920}, 1.0f},
        {{540, 960}, {1080, 1920}, 0.5f},
        {{390, 844}, {1080, 844 * 1080.0f / 390}, 390 / 1080.0f},     // a tall phone: taller canvas
        {{768, 1024}, {1920 * 768.0f / 1024, 1920}, 1024 / 1920.0f},  // a tablet: wider canvas
        {{1920, 1080}, {1920 * 1920.0f / 1080, 1920}, 1080 / 1920.0f},
        {{0, 0}, {1080, 1920}, 1.0f},  // no area yet
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.x) + "x" + std::to_string(c.window.y));
        const Screen screen = FitScreen(c.window);
        EXPECT_NEAR(screen.size.x, c.canvas.x, 0.01f);
        EXPECT_NEAR(screen.size.y, c.canvas.y, 0.01f);
        EXPECT_FLOAT_EQ(screen.pointsPerUnit, c.pointsPerUnit);
        EXPECT_EQ(screen.safe, (Rect{0, 0, screen.size.x, screen.size.y}));
    }
    // The box fits what the insets leave clear, and the canvas still covers the window.
    const Screen notched = FitScreen({540, 1200}, {40, 0, 20, 0});
    EXPECT_FLOAT_EQ(notched.pointsPerUnit, 0.5f);
    EXPECT_EQ(notched.size, (Vec2{1080, 2400}));
    EXPECT_EQ(notched.safe, (Rect{0, 80, 1080, 2280}));
    // Insets that leave nothing clear are not believed.
    const Screen wild = FitScreen({540, 960}, {5000, -10, 0, 0});
    EXPECT_EQ(wild.safe, (Rect{0, 0, 1080, 1920}));
}

class ScreenShapeTest : public GameFixture {
protected:
    Rect Safe(const json& state) {
        const json& safe = state["screen"]["safe"];
        return {safe[0], safe[1], safe[2], safe[3]};
    }
    // The sky lies under everything and covers the whole canvas.
    void ExpectSkyCovers() {
        const Screen& screen = world->GetScreen();
        bool found = false;
        world->VisitActive([&](const engine::GameObject& o) {
            if (o.Name() != "Background") return;
            found = true;
            const Rect drawn = engine::CanvasRect(o, o.GetComponent<engine::Image>()->size);
            EXPECT_NEAR(drawn.x, 0, 0.5f);
            EXPECT_NEAR(drawn.y, 0, 0.5f);
            EXPECT_NEAR(drawn.w, screen.size.x, 0.5f);
            EXPECT_NEAR(drawn.h, screen.size.y, 0.5f);
        });
        EXPECT_TRUE(found);
    }
    void ExpectButtonsInside(const json& state) {
        const Rect safe = Safe(state);
        for (const json& o : state["objects"]) {
            if (!o.contains("rect")) continue;
            const Rect r{o["rect"][0], o["rect"][1], o["rect"][2], o["rect"][3]};
            if (r.w <= 0 || r.h <= 0) continue;  // scrolled out of its area
            EXPECT_GE(r.x, safe.x - 0.5f) << o["path"];
            EXPECT_GE(r.y, safe.y - 0.5f) << o["path"];
            EXPECT_LE(r.x + r.w, safe.x + safe.w + 0.5f) << o["path"];
            EXPECT_LE(r.y + r.h, safe.y + safe.h + 0.5f) << o["path"];
        }
    }
};

const json kShapes[] = {{320, 568},  {360, 800},   {390, 844},   {412, 915}, {768, 1024}, {1024, 768},
                        {1366, 768}, {1920, 1080}, {2560, 1440}, {568, 320}, {844, 390},  {915, 412}};
const json kInsets = {20, 0, 10, 0};

// On a board at every shape: the sky covers the window and every button stays inside its safe area.
TEST_F(ScreenShapeTest, EveryShapeIsCoveredAndKeepsItsButtonsInside) {
    Launch();
    Advance(1.1);
    Click("StartGame");
    Advance(0.5);
    ASSERT_EQ(Scene(), "Game");
    for (const json& size : kShapes) {
        SCOPED_TRACE(size.dump());
        Send({{"cmd", "resize"}, {"size", size}, {"insets", kInsets}});
        ExpectSkyCovers();
        ExpectButtonsInside(State());
    }
}

// What a thumb and an eye need on a menu or side screen, where it shows: every text and button
// inside the safe area (a column or list that scrolls hides what lies beyond it), each button at
// least 44 points on its short side, no two buttons that can be pressed overlapping, and every
// text at least 12 points tall.
class ColumnShapeTest : public ScreenShapeTest {
protected:
    static Rect Shown(const engine::GameObject& object, Rect r) {
        if (std::optional<Rect> clip = engine::ClipFor(object)) r = r.Intersect(*clip);
        return r;
    }
    static void ExpectWithin(Rect r, Rect safe, const std::string& path) {
        EXPECT_GE(r.x, safe.x - 0.5f) << path;
        EXPECT_GE(r.y, safe.y - 0.5f) << path;
        EXPECT_LE(r.x + r.w, safe.x + safe.w + 0.5f) << path;
        EXPECT_LE(r.y + r.h, safe.y + safe.h + 0.5f) << path;
    }
    bool Pressable(const engine::GameObject& button, Rect shown) {
        const engine::GameObject* hit = world->Pointer().HitTest({shown.x + shown.w * 0.5f, shown.y + shown.h * 0.5f});
        for (; hit; hit = hit->Parent())
            if (hit == &button) return true;
        return false;
    }
    void ExpectThumbSized() {
        const Screen& screen = world->GetScreen();
        const float points = screen.pointsPerUnit;
        std::vector<std::pair<std::string, Rect>> pressable;
        world->VisitActive([&](const engine::GameObject& o) {
            if (auto* label = o.GetComponent<engine::Label>(); label && !label->text.empty() && label->Opacity() > 0) {
                const Rect shown = Shown(o, engine::CanvasRect(o, label->box));
                if (shown.w > 0 && shown.h > 0) {
                    EXPECT_GE(label->fontSize * o.WorldScale().y * points, 12.0f - 0.05f) << o.Path();
                    ExpectWithin(shown, screen.safe, o.Path());
                }
            }
            if (auto* button = o.GetComponent<engine::Button>()) {
                const Rect bounds = button->CanvasBounds(), shown = Shown(o, bounds);
                if (shown.w <= 0 || shown.h <= 0) return;
                EXPECT_GE(std::min(bounds.w, bounds.h) * points, 44.0f - 0.05f) << o.Path();
                ExpectWithin(shown, screen.safe, o.Path());
                if (Pressable(o, shown)) pressable.emplace_back(o.Path(), shown);
            }
        });
        for (std::size_t i = 0; i < pressable.size(); ++i)
            for (std::size_t j = i + 1; j < pressable.size(); ++j) {
                const Rect both = pressable[i].second.Intersect(pressable[j].second);
                EXPECT_TRUE(both.w < 0.5f || both.h < 0.5f) << pressable[i].first << " overlaps " << pressable[j].first;
            }
    }
    // How far the topmost and the lowest thing shown lie from the safe area's top and bottom, as
    // shares of its height; nothing when the column scrolls.
    std::optional<std::pair<float, float>> Margins() {
        const Screen& screen = world->GetScreen();
        float top = screen.size.y, bottom = 0;
        bool scrolls = false;
        world->VisitActive([&](const engine::GameObject& o) {
            if (auto* column = o.GetComponent<ScreenColumn>()) scrolls = scrolls || column->Overflow() > 0;
            Rect r{};
            if (auto* label = o.GetComponent<engine::Label>(); label && !label->text.empty())
                r = Shown(o, engine::CanvasRect(o, label->box));
            else if (auto* button = o.GetComponent<engine::Button>())
                r = Shown(o, button->CanvasBounds());
            if (r.w <= 0 || r.h <= 0) return;
            top = std::min(top, r.y);
            bottom = std::max(bottom, r.y + r.h);
        });
        if (scrolls) return std::nullopt;
        return std::pair{(top - screen.safe.y) / screen.safe.h,
                         (screen.safe.y + screen.safe.h - bottom) / screen.safe.h};
    }
    engine::GameObject& Find(const std::string& name) {
        engine::GameObject* found = nullptr;
        world->VisitActive([&](const engine::GameObject& o) {
            auto& object = const_cast<engine::GameObject&>(o);
            if (!found) found = o.Name() == name ? &object : object.FindDescendant(name);
        });
        if (!found) ADD_FAILURE() << "no " << name;
        return *found;
    }
    void Clicks(std::initializer_list<const char*> handlers) {
        for (const char* handler : handlers) {
            Click(handler);
            Advance(0.5);
        }
    }
};

TEST_F(ColumnShapeTest, EveryMenuAndSideScreenFitsAThumbAtEveryShape) {
    struct Visit {
        const char* what;
        std::function<void()> open;   // from the menu
        std::function<void()> close;  // back to it
    };
    const Visit visits[] = {
        {"MainMenu", [] {}, [] {}},
        {"Settings", [&] { Clicks({"GoToSettings"}); }, [&] { Clicks({"ReturnToMenu"}); }},
        {"the reset question",
         [&] {
             Clicks({"GoToSettings", "AskResetHighscore"});
         },
         [&] {
             Clicks({"CancelResetHighscore", "ReturnToMenu"});
         }},
        {"Statistics", [&] { Clicks({"OpenStatistics"}); }, [&] { Clicks({"ReturnToMainMenu"}); }},
        {"LevelSelect", [&] { Clicks({"GoToLevelSelect"}); }, [&] { Clicks({"ReturnToMenu"}); }},
        {"ChallengeMenu", [&] { Clicks({"OpenChallenge"}); }, [&] { Clicks({"ReturnToMenu"}); }},
        {"the challenge words",
         [&] {
             Clicks({"OpenChallenge", "ShowChallengeWordsPanel"});
         },
         [&] {
             Clicks({"HideChallengeWordsPanel", "ReturnToMenu"});
         }},
        {"the reward",
         [&] {
             Clicks({"OpenChallenge"});
             Find("RewardPanel").SetActive(true);
         },
         [&] {
             Find("RewardPanel").SetActive(false);
             Clicks({"ReturnToMenu"});
         }},
        {"the save notice",
         [&] {
             engine::GameObject& panel = Find("SaveNoticePanel");
             panel.SetActive(true);
             panel.FindChild("Message")->GetComponent<engine::Label>()->text =
                 "Your progress cannot be saved just now. The game goes on and tries again later.";
         },
         [&] { Find("SaveNoticePanel").SetActive(false); }},
    };
    auto everyShape = [&](const std::string& what) {
        const auto onTheBox = Margins();
        ASSERT_TRUE(onTheBox);
        for (const json& size : kShapes) {
            SCOPED_TRACE(what + " " + size.dump());
            Send({{"cmd", "resize"}, {"size", size}, {"insets", kInsets}});
            ExpectSkyCovers();
            ExpectThumbSized();
            // A taller window spreads the screen over its height rather than leaving sky above and below it.
            if (const auto margins = Margins()) {
                EXPECT_LE(margins->first, onTheBox->first + 0.02f);
                EXPECT_LE(margins->second, onTheBox->second + 0.02f);
            }
        }
        Send({{"cmd", "resize"}, {"size", {1080, 1920}}});
    };
    // A badge and rude words, so that the statistics show every kind of row.
    services.store.SetString("badgesCollected", "WW1");
    services.store.SetString("naughtyFound", "bum:3,poo:12");
    Launch();
    everyShape("Splash");
    Advance(1.1);
    ASSERT_EQ(Scene(), "MainMenu");
    for (const Visit& visit : visits) {
        visit.open();
        everyShape(visit.what);
        visit.close();
        ASSERT_EQ(Scene(), "MainMenu") << visit.what;
    }
}

// A phone on its side is too low for the menus at their minimum sizes: the column scrolls. A drag
// or the wheel on the sky beside it moves it; inside a list they move the list alone.
TEST_F(ColumnShapeTest, ALowWindowScrollsTheColumnAndAListKeepsItsOwnDrag) {
    Launch();
    Advance(1.1);
    Clicks({"OpenChallenge", "ShowChallengeWordsPanel"});
    Send({{"cmd", "resize"}, {"size", {568, 320}}});
    engine::GameObject& root = Find("ChallengeMenu");
    auto* column = root.GetComponent<ScreenColumn>();
    ASSERT_GT(column->Overflow(), 0);
    auto* list = Find("ChallengeWordScroll").GetComponent<engine::ScrollContainer>();
    auto drag = [&](json from, json to) {
        Send({{"cmd", "pointer"}, {"action", "down"}, {"point", from}});
        Send({{"cmd", "pointer"}, {"action", "move"}, {"point", to}});
        Send({{"cmd", "pointer"}, {"action", "up"}, {"point", to}});
        Advance(0.5);
    };
    const float top = root.position.y;
    const json listMiddle = {root.position.x, Shown(list->Object(), list->CanvasBounds()).y + 100};
    drag(listMiddle, {listMiddle[0], listMiddle[1].get<float>() - 150});
    EXPECT_EQ(root.position.y, top) << "a drag in the list moved the column";
    EXPECT_GT(list->offsetMax.y, 0) << "the list did not follow the drag";

    auto closeButton = [&] {
        engine::GameObject& close = Find("CloseWordsButton");
        return Shown(close, close.GetComponent<engine::Button>()->CanvasBounds());
    };
    EXPECT_EQ(closeButton().h, 0) << "the close button shows before the column scrolls";
    Send({{"cmd", "wheel"}, {"point", {100, 960}}, {"notches", -20}});
    Advance(1);
    EXPECT_FLOAT_EQ(root.position.y, top - column->Overflow());
    const Rect back = closeButton();
    ExpectWithin(back, world->GetScreen().safe, "CloseWordsButton");
    ASSERT_GT(back.h, 0);

    drag({100, 900}, {100, 1000});
    EXPECT_FLOAT_EQ(root.position.y, top - column->Overflow() + 100) << "a drag on the sky did not move the column";
    drag({100, 10}, {100, 1910});
    EXPECT_FLOAT_EQ(root.position.y, top) << "the column scrolled past its top";
    Send({{"cmd", "wheel"}, {"point", {100, 960}}, {"notches", -20}});
    Advance(1);
    const json centre = {back.x + back.w / 2, back.y + back.h / 2};
    Send({{"cmd", "pointer"}, {"action", "down"}, {"point", centre}});
    Send({{"cmd", "pointer"}, {"action", "up"}, {"point", centre}});
    Advance(0.5);
    EXPECT_FALSE(Find("ChallengeWordsPanel").ActiveSelf());
}

// A screen is laid out for the window as soon as it is built: what the first read shows is where
// its buttons stay, so a tap at once lands where they are.
TEST_F(ColumnShapeTest, AScreenIsLaidOutForTheWindowTheMomentItIsBuilt) {
    Launch();
    Advance(1.1);
    Send({{"cmd", "resize"}, {"size", {390, 844}}});
    Click("GoToSettings");
    for (int i = 0; i < 120 && Scene() != "Settings"; ++i) Advance(1.0 / 60);
    ASSERT_EQ(Scene(), "Settings");
    const auto back = [&] { return Find("BackButton").GetComponent<engine::Button>()->CanvasBounds(); };
    const Rect first = back();
    Advance(0.5);
    EXPECT_EQ(first, back()) << first.y << " then " << back().y;
}

// The keyboard reaches every button of a scrolling column: the focus scrolls it into view, and
// Escape goes back even while the back button is out of sight.
TEST_F(ColumnShapeTest, TheKeyboardReachesWhatALowWindowsColumnHides) {
    Launch();
    Advance(1.1);
    Clicks({"GoToSettings"});
    Send({{"cmd", "resize"}, {"size", {568, 320}}});
    engine::GameObject& back = Find("BackButton");
    auto shown = [&] { return Shown(back, back.GetComponent<engine::Button>()->CanvasBounds()); };
    ASSERT_EQ(shown().h, 0);
    Send({{"cmd", "key"}, {"key", "Shift+Tab"}});
    Advance(1);
    EXPECT_EQ(State()["focus"], "Settings/BackButton");
    EXPECT_NEAR(shown().h, back.GetComponent<engine::Button>()->CanvasBounds().h, 0.01f)
        << "the focused button is not in view";
    Send({{"cmd", "wheel"}, {"point", {100, 960}}, {"notches", 20}});
    Advance(1);
    ASSERT_EQ(shown().h, 0);
    Send({{"cmd", "key"}, {"key", "Escape"}});
    Advance(0.5);
    EXPECT_EQ(Scene(), "MainMenu");
}

}  // namespace
}  // namespace wordwyrm::testing
