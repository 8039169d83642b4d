#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/sdl/PointerInput.h"
#include "engine/services/MemoryServices.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollContainer.h"

namespace engine::sdl {
namespace {

// A 540x960 window showing the canvas at half size, with one button in the
// middle of the canvas.
class PointerInputTest : public ::testing::Test {
protected:
    PointerInputTest() : world(services.Get()), mapping(540, 960) {
        GameObject& object = world.CreateObject("Button");
        object.position = {540, 960, 0};
        object.AddComponent<Button>(
            "Tap", [this] { ++clicks; }, Vec2{200, 200});
    }

    void Feed(const SDL_Event& event) { input.Handle(event, world.Pointer(), mapping); }

    static SDL_Event Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
        SDL_Event e{};
        e.type = type;
        if (type == SDL_MOUSEMOTION) {
            e.motion.x = x;
            e.motion.y = y;
            e.motion.which = which;
        } else {
            e.button.x = x;
            e.button.y = y;
            e.button.button = button;
            e.button.which = which;
        }
        return e;
    }
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    MemoryServices services;
    World world;
    CanvasMapping mapping;
    PointerInput input;
    int clicks = 0;
};

TEST_F(PointerInputTest, MouseClickLandsInCanvasPixels) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
    EXPECT_TRUE(world.Pointer().IsPressed());
    EXPECT_EQ(world.Pointer().Position(), (Vec2{540, 960}));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 275, 485));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, HoverMovesThePointerWithoutPressing) {
    Feed(Mouse(SDL_MOUSEMOTION, 10, 20));
    EXPECT_FALSE(world.Pointer().IsPressed());
    EXPECT_EQ(world.Pointer().Position(), (Vec2{20, 40}));
}

TEST_F(PointerInputTest, MouseEventsMadeFromTouchesAndOtherButtonsAreIgnored) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID));
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480, SDL_BUTTON_RIGHT));
    Feed(Mouse(SDL_MOUSEMOTION, 10, 10, 0, SDL_TOUCH_MOUSEID));
    EXPECT_FALSE(world.Pointer().IsPressed());
    EXPECT_EQ(world.Pointer().Position(), (Vec2{0, 0}));
    Feed(Mouse(SDL_MOUSEBUTTONUP, 270, 480, SDL_BUTTON_RIGHT));
    EXPECT_EQ(clicks, 0);
}

TEST_F(PointerInputTest, OnlyTheFirstFingerDrivesThePointer) {
    Feed(Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f));
    Feed(Finger(SDL_FINGERDOWN, 8, 0.1f, 0.1f));
    Feed(Finger(SDL_FINGERMOTION, 8, 0.9f, 0.9f));
    EXPECT_EQ(world.Pointer().Position(), (Vec2{540, 960}));
    Feed(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    EXPECT_TRUE(world.Pointer().IsPressed());
    Feed(Finger(SDL_FINGERMOTION, 7, 0.51f, 0.5f));
    EXPECT_NEAR(world.Pointer().Position().x, 550.8f, 1e-3);
    Feed(Finger(SDL_FINGERUP, 7, 0.51f, 0.5f));
    EXPECT_FALSE(world.Pointer().IsPressed());
    EXPECT_EQ(clicks, 1);
    // Once it has lifted, the next finger takes over.
    Feed(Finger(SDL_FINGERDOWN, 8, 0.5f, 0.5f));
    EXPECT_TRUE(world.Pointer().IsPressed());
}

TEST_F(PointerInputTest, CancelEndsAPressOnceAndTheLateReleaseIsDropped) {
    Feed(Mouse(SDL_MOUSEBUTTONDOWN, 270, 480));
    input.Cancel(world.Pointer());
    EXPECT_FALSE(world.Pointer().IsPressed());
    Feed(Mouse(SDL_MOUSEBUTTONUP, 270, 480));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, TheWheelScrollsByAStepANotchAwayFromYouShowingWhatIsAbove) {
    GameObject& list = world.CreateObject("List");
    list.position = {540, 400, 0};
    auto& scroll = list.AddComponent<ScrollContainer>(Vec2{800, 400});
    auto wheel = [](int y, Uint32 direction, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.y = y;
        e.wheel.direction = direction;
        e.wheel.which = which;
        return e;
    };
    Feed(Mouse(SDL_MOUSEMOTION, 270, 200));
    Feed(wheel(-2, SDL_MOUSEWHEEL_NORMAL));
    EXPECT_FLOAT_EQ(scroll.offsetMax.y, 2 * PointerInput::kWheelStep) << "towards you shows what is below";
    Feed(wheel(-1, SDL_MOUSEWHEEL_FLIPPED));
    EXPECT_FLOAT_EQ(scroll.offsetMax.y, PointerInput::kWheelStep);
    Feed(wheel(1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID));
    EXPECT_FLOAT_EQ(scroll.offsetMax.y, PointerInput::kWheelStep) << "a wheel made from touches is ignored";
}

}  // namespace
}  // namespace engine::sdl
