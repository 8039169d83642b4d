/*
 * Feeds hand-built SDL events to a PointerInput and checks what reaches the world: the pointer's
 * position and press, the clicks of a button and the scroll offset of a list. Mouse and Finger
 * fill in the events, and Feed passes each on with the world's pointer and the mapping that turns
 * window positions into canvas positions. Window coordinates double on the way, so (270, 480)
 * lands on the button at canvas (540, 960). Events within a test build on one another, since the
 * input remembers which press or finger it is following.
 */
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

    // SDL_Event is a union, so the values must go into the member that belongs to the type. Motion
    // has no single button, and the button argument is ignored for it.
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
    // SDL gives touch positions as fractions of the window, not pixels, so (0.5, 0.5) is the
    // middle, canvas (540, 960).
    static SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = x;
        e.tfinger.y = y;
        return e;
    }

    // Members are built in declaration order, and world takes services.Get() in its constructor,
    // so services has to come first.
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
    // Released at canvas (550, 970), a little off the press but still well within the 200x200
    // button.
    Feed(Mouse(SDL_MOUSEBUTTONUP, 275, 485));
    EXPECT_EQ(clicks, 1);
}

TEST_F(PointerInputTest, HoverMovesThePointerWithoutPressing) {
    Feed(Mouse(SDL_MOUSEMOTION, 10, 20));
    EXPECT_FALSE(world.Pointer().IsPressed());
    EXPECT_EQ(world.Pointer().Position(), (Vec2{20, 40}));
}

// SDL also reports touches as mouse events marked with SDL_TOUCH_MOUSEID. Taking those besides the
// finger events would count one touch twice. The position must stay at (0, 0) as well, so an
// ignored event may not even move the pointer.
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
    // Lifting a finger that is not being followed must not end the press of the one that is.
    Feed(Finger(SDL_FINGERUP, 8, 0.9f, 0.9f));
    EXPECT_TRUE(world.Pointer().IsPressed());
    Feed(Finger(SDL_FINGERMOTION, 7, 0.51f, 0.5f));
    // 0.51 of the 1080 canvas columns is 550.8.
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
    // A second click here would mean that the late release had ended the press again.
    EXPECT_EQ(clicks, 1);
}

// The offsets build on each other at 200 canvas units a notch: 0 to 200, back by half a notch to
// 100, forward again to 200 when flipped, and then unchanged for the event that came from a touch.
TEST_F(PointerInputTest, TheWheelScrollsTheListWhereTheMouseIsTheWayTheSystemSays) {
    GameObject& list = world.CreateObject("List");
    list.position = {540, 1500, 0};
    auto& scroll = list.AddComponent<ScrollContainer>(Vec2{800, 600});
    auto wheel = [&](float y, Uint32 direction, Uint32 which = 0) {
        SDL_Event e{};
        e.type = SDL_MOUSEWHEEL;
        e.wheel.preciseY = y;
        // The whole-number field drops fractions, so half a notch is 0 here and only preciseY
        // carries it.
        e.wheel.y = static_cast<Sint32>(y);
        e.wheel.direction = direction;
        e.wheel.which = which;
        e.wheel.mouseX = 270;
        e.wheel.mouseY = 750;  // canvas (540, 1500), on the list
        Feed(e);
        // A second's worth of frames lets the scrolling take effect before the offset is read.
        for (int i = 0; i < 60; ++i) world.Frame(1.0f / 60);
        return scroll.offsetMax.y;
    };
    EXPECT_FLOAT_EQ(wheel(-1, SDL_MOUSEWHEEL_NORMAL), 200) << "rolled towards the player: further down the list";
    EXPECT_FLOAT_EQ(wheel(0.5f, SDL_MOUSEWHEEL_NORMAL), 100) << "a touchpad's half notch";
    EXPECT_FLOAT_EQ(wheel(0.5f, SDL_MOUSEWHEEL_FLIPPED), 200) << "natural scrolling turns the way round";
    EXPECT_FLOAT_EQ(wheel(-1, SDL_MOUSEWHEEL_NORMAL, SDL_TOUCH_MOUSEID), 200) << "made up from touches";
    EXPECT_EQ(clicks, 0);
}

}  // namespace
}  // namespace engine::sdl
