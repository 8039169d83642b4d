#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "engine/Screen.h"
#include "engine/ui/Image.h"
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

// Over the shapes of current phones, tablets and desktops, on the menu and on a board: the sky
// covers the window and every button stays inside its safe area.
TEST_F(ScreenShapeTest, EveryShapeIsCoveredAndKeepsItsButtonsInside) {
    Launch();
    Advance(1.1);
    const json shapes[] = {{320, 568}, {360, 800}, {390, 844},  {412, 915},   {768, 1024},
                           {1024, 768}, {1366, 768}, {1920, 1080}, {2560, 1440}, {844, 390}};
    for (const char* scene : {"MainMenu", "Game"}) {
        if (std::string(scene) == "Game") {
            Click("StartGame");
            Advance(0.5);
        }
        ASSERT_EQ(Scene(), scene);
        for (const json& size : shapes) {
            SCOPED_TRACE(std::string(scene) + " " + size.dump());
            Send({{"cmd", "resize"}, {"size", size}, {"insets", {20, 0, 10, 0}}});
            const json state = State();
            ExpectSkyCovers();
            ExpectButtonsInside(state);
        }
    }
}

}  // namespace
}  // namespace wordwyrm::testing
