// The desktop loop on the real "Game" board at rest: it sleeps between the timer's whole seconds,
// the timer still ticks every second, the mascot idles on those same frames, and input wakes it at
// once.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/GameBoardController.h"
#include "board/TimerScript.h"
#include "board/ZibbolineScript.h"
#include "core/PlayerProgress.h"
#include "engine/sdl/FrameLoop.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"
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
            if (loop->Step(now)) {
                ticks.push_back(timer->tick);
                const ZibbolineScript& wyrm = Game().gameBoardController->Board().View().Zibboline;
                heads.push_back(Picture(*wyrm.ZibboHead));
                tails.push_back(Picture(*wyrm.ZibboTail));
            }
        }
    }
    static std::string Picture(const engine::GameObject& o) { return o.GetComponent<engine::Image>()->image->name; }
    static int Changes(const std::vector<std::string>& shown) {
        int changes = 0;
        for (std::size_t i = 1; i < shown.size(); ++i) changes += shown[i] != shown[i - 1];
        return changes;
    }

    double now = 100.0;
    TimerScript* timer = nullptr;
    std::unique_ptr<engine::sdl::FrameLoop> loop;
    std::vector<float> ticks;               // the timer's last whole second after each frame
    std::vector<std::string> heads, tails;  // the mascot's pictures after each frame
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

TEST_F(RestingLoopTest, TheWyrmIdlesOnTheTimersFramesAndWakesTheLoopOnlyToOpenItsEyes) {
    RunFor(20.0);
    const int sways = Changes(tails), blinks = Changes(heads) / 2;
    EXPECT_GE(sways, 18) << "a pose a second";
    EXPECT_GE(blinks, 3);
    EXPECT_LE(blinks, 8);
    EXPECT_NE(std::find(heads.begin(), heads.end(), "wyrm head blink"), heads.end());
    // Each second's tick paints the tail's new pose with it; only the end of a blink paints besides.
    EXPECT_LE(paints, 20 + blinks + 2);
}

TEST_F(RestingLoopTest, WithMotionReducedTheWyrmKeepsStill) {
    services.store.SetInt(keys::kReduceMotion, 1);
    RunFor(10.0);
    EXPECT_EQ(Changes(heads) + Changes(tails), 0);
    EXPECT_EQ(heads.back(), "wyrm head");
    EXPECT_EQ(tails.back(), "wyrm tail");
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
    const auto& view = *world->SceneRoot().FindDescendant("BoardView")->GetComponent<engine::WorldView>();
    world->Pointer().Down(view.ToCanvas({0, 0}));
    loop->Wake();
    EXPECT_EQ(loop->WaitBefore(now), 0.0);
    const long painted = paints;
    ASSERT_TRUE(loop->Step(now));
    EXPECT_TRUE(Game().gameBoardController->Board().MouseDown);
    EXPECT_GT(paints, painted) << "the chosen tile shows at once";
}

}  // namespace
}  // namespace wordwyrm::testing
