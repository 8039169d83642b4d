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

TEST(FramePacerTest, AtRestFramesComeLessOftenUntilSomethingHappens) {
    const double rest = FramePacer::kRestPeriod;
    FramePacer pacer(0.0);
    pacer.BeginFrame(0.0);
    pacer.Rest(-1.0);
    EXPECT_FALSE(pacer.Due(2 * kPeriod));
    ASSERT_TRUE(pacer.Due(rest));
    // Resting frames still carry the real time, which stays under the clamp.
    EXPECT_NEAR(pacer.BeginFrame(rest), rest, 1e-6);
    // A timed wait that ends sooner brings the frame forward.
    pacer.Rest(0.02);
    EXPECT_FALSE(pacer.Due(rest + 0.019));
    EXPECT_TRUE(pacer.Due(rest + 0.02));
    // An event brings back the normal beat.
    pacer.BeginFrame(rest + 0.02);
    pacer.Rest(-1.0);
    pacer.Wake();
    EXPECT_TRUE(pacer.Due(rest + 0.02 + kPeriod));
}

}  // namespace
}  // namespace engine::sdl
