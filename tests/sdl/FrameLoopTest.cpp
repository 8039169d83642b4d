/*
 * Drives a FrameLoop over an empty world with clock times passed in as plain numbers, and checks
 * when it runs frames, paints and reports coming to rest. The fixture's constructor takes the
 * first two steps, so a test body starts with a loop that has painted once and rested once.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/services/MemoryServices.h"

namespace engine::sdl {
namespace {

constexpr double kPeriod = FramePacer::kFramePeriod;

// A world with nothing in it comes to rest after its first frames and then sleeps until input.
class FrameLoopTest : public ::testing::Test {
protected:
    FrameLoopTest() {
        loop.Step(0.0);
        loop.Step(kPeriod);
    }

    // The order of these members matters: they are built top down and destroyed bottom up, so the
    // services and the world outlive the loop, and rests exists before the callback that counts in
    // it.
    MemoryServices services;
    World world{services.Get()};
    int rests = 0;
    FrameLoop loop{world, 0.0, [](const DrawList&) { return true; }, [this] { ++rests; }};
};

TEST_F(FrameLoopTest, ComingToRestAfterPaintingIsToldOnceUntilItPaintsAgain) {
    ASSERT_EQ(loop.Paints(), 1);
    EXPECT_EQ(rests, 1);
    double now = 2 * kPeriod;
    auto frame = [&] {
        loop.Wake();
        loop.Step(now);
        now += kPeriod;
    };
    frame();
    frame();
    EXPECT_EQ(rests, 1) << "resting again without painting";
    loop.Invalidate();
    frame();
    ASSERT_EQ(loop.Paints(), 2);
    frame();
    EXPECT_EQ(rests, 2);
}

TEST_F(FrameLoopTest, InputAfterARestReadsTheTimeOfItsArrival) {
    ASSERT_LT(loop.WaitBefore(1.0), 0.0) << "an empty world rests until an event";
    const long frames = loop.Frames();
    loop.CatchUp(5.0);
    EXPECT_EQ(loop.Frames(), frames + 1);
    EXPECT_NEAR(world.Time(), 5.0, 1e-4);
    // The frame that shows what the input did follows on the normal beat.
    EXPECT_NEAR(loop.WaitBefore(5.0), kPeriod, 1e-9);
}

TEST_F(FrameLoopTest, InputBetweenFramesOfNormalPlayRunsNoExtraFrame) {
    // Wake ends the rest, so by 2.5 periods the last frame is only half a period old.
    loop.Wake();
    loop.Step(2 * kPeriod);
    const long frames = loop.Frames();
    loop.CatchUp(2.5 * kPeriod);
    EXPECT_EQ(loop.Frames(), frames);
}

TEST_F(FrameLoopTest, NothingCatchesUpWhileTheGameIsHeld) {
    loop.Pacer().SetHold(FramePacer::Hold::Unfocused, true, 1.0);
    const double time = world.Time();
    loop.CatchUp(9.0);
    EXPECT_EQ(world.Time(), time);
}

}  // namespace
}  // namespace engine::sdl
