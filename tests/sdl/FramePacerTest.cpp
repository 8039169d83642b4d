#include <gtest/gtest.h>

#include "engine/sdl/FramePacer.h"

namespace engine::sdl {
namespace {

constexpr double kPeriod = FramePacer::kFramePeriod;

TEST(FramePacerTest, FramesComeSixtyTimesASecondWithRealDeltaTimes) {
    FramePacer pacer(10.0);
    EXPECT_TRUE(pacer.Due(10.0));
    EXPECT_NEAR(pacer.BeginFrame(10.0), 0.0f, 1e-6);
    EXPECT_FALSE(pacer.Due(10.0 + kPeriod / 2));
    EXPECT_NEAR(pacer.WaitBefore(10.0 + kPeriod / 2), kPeriod / 2, 1e-9);
    // A frame a little late keeps the beat; its delta is the real time.
    EXPECT_NEAR(pacer.BeginFrame(10.0 + kPeriod + 0.002), kPeriod + 0.002, 1e-6);
    EXPECT_NEAR(pacer.WaitBefore(10.0 + kPeriod + 0.002), kPeriod - 0.002, 1e-9);
}

TEST(FramePacerTest, DeltaIsClampedAfterAStall) {
    FramePacer pacer(0.0);
    pacer.BeginFrame(0.0);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(3.0), FramePacer::kMaxDelta);
    // It does not try to catch up on the frames it missed.
    EXPECT_FALSE(pacer.Due(3.0 + kPeriod / 2));
}

TEST(FramePacerTest, TimeStandsStillWhileHeldUntilEveryHoldIsReleased) {
    using Hold = FramePacer::Hold;
    FramePacer pacer(0.0);
    pacer.BeginFrame(0.0);
    pacer.SetHold(Hold::Unfocused, true, 1.0);
    pacer.SetHold(Hold::Minimised, true, 1.0);
    EXPECT_FALSE(pacer.Due(5.0));
    EXPECT_LT(pacer.WaitBefore(5.0), 0.0);
    pacer.SetHold(Hold::Unfocused, false, 60.0);
    EXPECT_FALSE(pacer.Due(60.0));
    pacer.SetHold(Hold::Minimised, false, 120.0);
    ASSERT_TRUE(pacer.Due(120.0));
    // The first frame back covers one frame, not the time away.
    EXPECT_NEAR(pacer.BeginFrame(120.0), kPeriod, 1e-6);
}

TEST(FramePacerTest, AtRestTheNextFrameComesWhenSomethingWaitsAndCoversTheWholeRest) {
    FramePacer pacer(0.0);
    pacer.BeginFrame(0.0);
    // Nothing to wait for: no frame until an event, and that frame carries the real time.
    pacer.Rest(-1.0);
    EXPECT_LT(pacer.WaitBefore(0.0), 0.0);
    EXPECT_FALSE(pacer.Due(3600.0));
    const double idle = 42.5;
    pacer.Wake();
    ASSERT_TRUE(pacer.Due(idle));
    EXPECT_NEAR(pacer.BeginFrame(idle), idle, 1e-5);
    // A wait that ends sooner brings the frame forward; a frame woken late covers the rest
    // and one frame, not the stall.
    double t = idle;
    pacer.Rest(0.3);
    EXPECT_FALSE(pacer.Due(t + 0.29));
    EXPECT_TRUE(pacer.Due(t + 0.3));
    EXPECT_NEAR(pacer.BeginFrame(t + 2.0), 0.3 + kPeriod, 1e-6);
    t += 2.0;
    // Long waits are cut to the longest rest; and once a frame has run, the usual clamp is back.
    pacer.Rest(30.0);
    EXPECT_FALSE(pacer.Due(t + FramePacer::kLongestRest - 0.01));
    EXPECT_TRUE(pacer.Due(t + FramePacer::kLongestRest));
    t += FramePacer::kLongestRest;
    pacer.BeginFrame(t);
    EXPECT_FLOAT_EQ(pacer.BeginFrame(t + 3.0), FramePacer::kMaxDelta);
    t += 3.0;
    // An event brings back the normal beat at once.
    pacer.Rest(-1.0);
    pacer.Wake();
    EXPECT_TRUE(pacer.Due(t + kPeriod));
}

}  // namespace
}  // namespace engine::sdl
