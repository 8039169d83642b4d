// The desktop loop on the real "Game" board at rest: it sleeps between the timer's whole seconds,
// the timer still ticks every second, and input wakes it at once.

#include <gtest/gtest.h>

#include <vector>

#include "board/GameBoardController.h"
#include "board/TimerScript.h"
#include "core/PlayerProgress.h"
#include "engine/sdl/FrameLoop.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

class RestingLoopTest : public GameFixture {
protected:
    void SetUp() override {
        Launch();
        Advance(1.1);
        Game().progress.CurrentLevel = 0;
        Click("StartGame");
        Advance(0.2);
        BoardController& board = Game().gameBoardController->Board();
        for (int i = 0; i < 600 && (board.MovingTiles.size() || board.BoardTiles.empty()); ++i) Advance(1.0 / 60);
        Advance(0.5);
        timer = &board.View().timerScript;
        loop = std::make_unique<engine::sdl::FrameLoop>(*world, now, [this](const engine::DrawList&) {
            ++paints;
            return true;
        });
    }

    // Sleeps as the backend does, on a clock that jumps to each wake-up, and runs the frames due.
    void RunFor(double seconds) {
        const double until = now + seconds;
        while (now < until) {
            const double wait = loop->WaitBefore(now);
            ASSERT_GE(wait, 0.0) << "a running round always has a wake-up";
            now += wait;
            if (loop->Step(now)) ticks.push_back(timer->tick);
        }
    }

    double now = 100.0;
    TimerScript* timer = nullptr;
    std::unique_ptr<engine::sdl::FrameLoop> loop;
    std::vector<float> ticks;  // the timer's last whole second after each frame
    long paints = 0;
};

TEST_F(RestingLoopTest, ASleepingLoopTicksTheTimerOncePerWholeSecondAndSkipsNone) {
    const float first = timer->tick;
    const float bar = timer->xScale;
    RunFor(20.0);
    ASSERT_FALSE(ticks.empty());
    float last = first;
    for (float tick : ticks) {
        EXPECT_TRUE(tick == last || tick == last + 1.0f) << "from second " << last << " to " << tick;
        last = tick;
    }
    EXPECT_NEAR(last - first, 20.0f, 1.0f) << "twenty seconds of sleep, twenty ticks";
    EXPECT_LT(timer->xScale, bar);
    // Awake it would run 1200 frames; resting, about one to see the tick and one to see it settled.
    EXPECT_LE(loop->Frames(), 3 * 20);
    EXPECT_LE(paints, 2 * 20);
}

TEST_F(RestingLoopTest, InputWakesTheSleepingLoopAtOnce) {
    RunFor(2.0);
    // Past the frames that show a tick, the loop sleeps.
    for (int i = 0; i < 3 && loop->WaitBefore(now) < 0.1; ++i) {
        now += loop->WaitBefore(now);
        loop->Step(now);
    }
    ASSERT_GT(loop->WaitBefore(now), 0.1) << "at rest, the loop sleeps";
    // A press on the board's corner tile in the middle of the sleep, as the backend hands it over.
    now += 0.05;
    ASSERT_GT(loop->WaitBefore(now), 0.0);
    world->Pointer().Down({202.5f, 1617.5f});
    loop->Wake();
    EXPECT_EQ(loop->WaitBefore(now), 0.0);
    const long painted = paints;
    ASSERT_TRUE(loop->Step(now));
    EXPECT_TRUE(Game().gameBoardController->Board().MouseDown);
    EXPECT_GT(paints, painted) << "the chosen tile shows at once";
}

}  // namespace
}  // namespace wordwyrm::testing
