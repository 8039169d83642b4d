/*
 * Checks on which exact frame coroutine sequences start, resume and end. A Host component starts a
 * sequence, which runs at once up to its first wait; later frames, or an explicit wake, carry it
 * on from there. The coroutines write labels and frame counts through pointers to the test's
 * locals, so those locals must outlive the sequences. Each test runs a fixed number of frames and
 * compares what was written, through nesting, waking, stopping and failing. With the default frame
 * time, 6 frames make 0.1 s.
 */
#include <cstdint>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "WorldTest.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::NextFrame;
using engine::Sequence;
using engine::WaitSeconds;
using engine::World;
using Trace = std::vector<std::pair<std::string, std::uint64_t>>;

class SequenceTest : public WorldTest {};

// A zero in *resumedAt can stand for "not yet", because the earliest frame on which a wait can end
// is frame 1.
Sequence WaitThenMark(World* world, float seconds, std::uint64_t* resumedAt) {
    co_await WaitSeconds(seconds);
    *resumedAt = world->FrameCount();
}

struct WaitCase {
    float dt;
    float seconds;
    std::uint64_t frames;  // frames after the start on which the wait ends
};

// GoogleTest finds this overload through the namespace of WaitCase and uses it to print the
// parameter.
void PrintTo(const WaitCase& c, std::ostream* os) { *os << c.seconds << " s at " << c.dt << " s per frame"; }

class WaitSecondsTest : public WorldTest, public ::testing::WithParamInterface<WaitCase> {
protected:
    // Starts the wait now and checks that it ends exactly `frames` frames later.
    void ExpectResumesAfter(const WaitCase& c) {
        // Runs one frame fewer than expected, checks that nothing has resumed, then runs the last
        // one. c.frames must be at least 1; at 1 the first batch is empty, which shows that
        // starting does not itself end the wait.
        std::uint64_t start = world.FrameCount();
        std::uint64_t resumedAt = 0;
        host.StartSequence(WaitThenMark(&world, c.seconds, &resumedAt));
        RunFrames(static_cast<int>(c.frames) - 1, c.dt);
        EXPECT_EQ(resumedAt, 0u) << "resumed a frame early";
        RunFrames(1, c.dt);
        EXPECT_EQ(resumedAt, start + c.frames);
    }

    // This initialiser needs the world, which the base class has built before the members of this
    // class.
    Host& host = world.CreateObject("host").AddComponent<Host>();
};

TEST_P(WaitSecondsTest, ResumesOnTheFirstFrameWithEnoughTime) {
    SCOPED_TRACE("started before the first frame");
    ExpectResumesAfter(GetParam());
}

// After 5000 frames, which is 1000 s at 0.2 s a frame, rounding in a larger clock must not move
// the end of the wait to another frame.
TEST_P(WaitSecondsTest, ResumesOnTimeAfterALongRun) {
    RunFrames(5000, GetParam().dt);
    ExpectResumesAfter(GetParam());
}

// A wait ends on the first frame that reaches it: at 0.2 s a frame, 0.5 s takes 3 frames, as two
// give 0.4. Even a wait of zero takes one frame. Three steps of 0.1f add up exactly to slightly
// less than 0.3f, so the expected 3 leaves no room for a strict comparison of exact sums.
const WaitCase kWaitCases[] = {
    {1.0f / 60, 0.5f, 30}, {1.0f / 60, 0.0f, 1},  {1.0f / 60, 1.0f / 60, 1}, {1.0f / 60, 0.25f, 15},
    {1.0f / 60, 0.7f, 42}, {1.0f / 60, 1.0f, 60}, {1.0f / 60, 2.5f, 150},    {1.0f / 30, 0.5f, 15},
    {0.1f, 0.3f, 3},       {0.1f, 0.7f, 7},       {0.02f, 0.5f, 25},         {1.0f / 144, 0.5f, 72},
    {0.2f, 0.5f, 3},       {0.25f, 0.1f, 1},      {0.05f, 0.15f, 3},         {0.01f, 0.33f, 33},
};
INSTANTIATE_TEST_SUITE_P(FrameTimes, WaitSecondsTest, ::testing::ValuesIn(kWaitCases));

// At 60 frames a second the four waits take 6, 1, 1 and 3 frames, which gives the expected frames
// 6, 7, 8 and 11.
Sequence Script(World* world, Trace* trace) {
    trace->push_back({"begin", world->FrameCount()});
    co_await WaitSeconds(0.1f);
    trace->push_back({"after 0.1 s", world->FrameCount()});
    co_await NextFrame();
    trace->push_back({"after a frame", world->FrameCount()});
    co_await WaitSeconds(0.0f);
    trace->push_back({"after 0 s", world->FrameCount()});
    co_await WaitSeconds(0.05f);
    trace->push_back({"after 0.05 s", world->FrameCount()});
}

TEST_F(SequenceTest, StepsRunInOrderWithTheirWaits) {
    Trace trace;
    auto& host = world.CreateObject("host").AddComponent<Host>();
    engine::SequenceId id = host.StartSequence(Script(&world, &trace));
    RunFrames(20);
    EXPECT_EQ(trace,
              (Trace{{"begin", 0}, {"after 0.1 s", 6}, {"after a frame", 7}, {"after 0 s", 8}, {"after 0.05 s", 11}}));
    EXPECT_FALSE(world.Sequences().IsRunning(id));
}

Sequence ShortWaits(World* world, std::vector<std::uint64_t>* frames) {
    for (int i = 0; i < 4; ++i) {
        co_await WaitSeconds(0.001f);
        frames->push_back(world->FrameCount());
    }
}

TEST_F(SequenceTest, ASequenceResumesAtMostOncePerFrame) {
    std::vector<std::uint64_t> frames;
    world.CreateObject("host").AddComponent<Host>().StartSequence(ShortWaits(&world, &frames));
    // A frame of 0.5 s could hold all four waits of 0.001 s, yet each takes a frame of its own:
    // time left over is not passed on to the next wait.
    RunFrames(6, 0.5f);
    EXPECT_EQ(frames, (std::vector<std::uint64_t>{1, 2, 3, 4}));
}

TEST_F(SequenceTest, ManySequencesRunSideBySide) {
    constexpr int kObjects = 3;
    constexpr int kPerObject = 10;
    // Sized once and never grown, because the sequences keep pointers to its elements.
    std::vector<std::uint64_t> resumedAt(kObjects * kPerObject, 0);
    for (int o = 0; o < kObjects; ++o) {
        auto& host = world.CreateObject("host" + std::to_string(o)).AddComponent<Host>();
        for (int i = 0; i < kPerObject; ++i) {
            float seconds = static_cast<float>((i + 1) / 10.0);
            host.StartSequence(WaitThenMark(&world, seconds, &resumedAt[o * kPerObject + i]));
        }
    }
    EXPECT_EQ(world.Sequences().RunningCount(), static_cast<std::size_t>(kObjects * kPerObject));
    // The longest wait is 1 s, or 60 frames, so all of them are over by frame 61.
    RunFrames(61);
    for (int o = 0; o < kObjects; ++o)
        for (int i = 0; i < kPerObject; ++i)
            EXPECT_EQ(resumedAt[o * kPerObject + i], static_cast<std::uint64_t>(6 * (i + 1)))
                << "object " << o << ", wait of " << (i + 1) / 10.0 << " s";
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

// The name is taken by value, so the coroutine keeps its own copy across the wait.
Sequence Inner(World* world, Trace* trace, std::string name, float seconds) {
    trace->push_back({name + " begins", world->FrameCount()});
    co_await WaitSeconds(seconds);
    trace->push_back({name + " ends", world->FrameCount()});
}

Sequence Middle(World* world, Trace* trace) {
    co_await Inner(world, trace, "first", 0.1f);
    co_await Inner(world, trace, "second", 0.05f);
}

Sequence NoWait(World* world, Trace* trace) {
    trace->push_back({"no wait", world->FrameCount()});
    co_return;
}

Sequence Outer(World* world, Trace* trace) {
    trace->push_back({"outer begins", world->FrameCount()});
    co_await Middle(world, trace);
    trace->push_back({"outer after middle", world->FrameCount()});
    co_await NoWait(world, trace);
    co_await NextFrame();
    trace->push_back({"outer ends", world->FrameCount()});
}

TEST_F(SequenceTest, NestedSequencesRunToTheirEndBeforeTheOuterOneGoesOn) {
    Trace trace;
    world.CreateObject("host").AddComponent<Host>().StartSequence(Outer(&world, &trace));
    RunFrames(20);
    // Starting a nested sequence and returning from it cost no frame: "second" begins on frame 6,
    // where "first" ends, and its 0.05 s take 3 more. The step from 9 to 10 comes from NextFrame
    // alone.
    EXPECT_EQ(trace, (Trace{{"outer begins", 0},
                            {"first begins", 0},
                            {"first ends", 6},
                            {"second begins", 6},
                            {"second ends", 9},
                            {"outer after middle", 9},
                            {"no wait", 9},
                            {"outer ends", 10}}));
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

// Waking cuts short the wait the sequence is in, however deep; its later waits last as long as ever.
TEST_F(SequenceTest, WakingEndsTheWaitInProgressAtOnce) {
    Trace trace;
    Host& host = world.CreateObject("host").AddComponent<Host>();
    engine::SequenceId id = host.StartSequence(Outer(&world, &trace));
    RunFrames(2);
    // The code after the wait runs inside this call, so the trace has grown before another frame.
    // The 4 frames left of the first wait are dropped, and the second wait still takes its full 3,
    // from frame 2 to 5.
    host.WakeSequence(id);
    EXPECT_EQ(trace.back().first, "second begins");
    RunFrames(20);
    EXPECT_EQ(trace, (Trace{{"outer begins", 0},
                            {"first begins", 0},
                            {"first ends", 2},
                            {"second begins", 2},
                            {"second ends", 5},
                            {"outer after middle", 5},
                            {"no wait", 5},
                            {"outer ends", 6}}));
    host.WakeSequence(id);  // over: nothing to wake
    EXPECT_EQ(trace.size(), 8u);
}

// The id comes by pointer because it is known only once StartSequence has returned; the NextFrame
// at the top lets it be stored before it is read.
Sequence WakeItself(World* world, Host* host, const engine::SequenceId* id, Trace* trace) {
    co_await NextFrame();
    // The sequence is running, not waiting, so this wake has no wait to end. It is not saved up
    // for the next one either: 0.1 s still lasts from frame 1 to 7.
    host->WakeSequence(*id);
    trace->push_back({"woke itself", world->FrameCount()});
    co_await WaitSeconds(0.1f);
    trace->push_back({"after 0.1 s", world->FrameCount()});
}

TEST_F(SequenceTest, ASequenceThatWakesItselfGoesOnAsBefore) {
    Trace trace;
    Host& host = world.CreateObject("host").AddComponent<Host>();
    engine::SequenceId id = 0;
    id = host.StartSequence(WakeItself(&world, &host, &id, &trace));
    RunFrames(20);
    EXPECT_EQ(trace, (Trace{{"woke itself", 1}, {"after 0.1 s", 7}}));
}

Sequence Count(int* done) {
    ++*done;
    co_return;
}

// The sign flip shows that the frame wait was passed: *done is 200000 right after the start and
// -200000 one frame later.
Sequence CountMany(int times, int* done) {
    for (int i = 0; i < times; ++i) co_await Count(done);
    co_await NextFrame();
    *done = -*done;
}

// Each awaited sequence hands back to its awaiter through the scheduler, not by calling it: a long
// run of sequences that end at once takes no more stack than one.
TEST_F(SequenceTest, ALongRunOfSequencesThatEndAtOnceRunsInOneFrame) {
    constexpr int kTimes = 200000;
    int done = 0;
    world.CreateObject("host").AddComponent<Host>().StartSequence(CountMany(kTimes, &done));
    EXPECT_EQ(done, kTimes);
    RunFrames(1);
    EXPECT_EQ(done, -kTimes);
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

// The object is hidden on frame 3, halfway through a wait that would end on frame 6. The inner
// sequence and those awaiting it go together, and showing the object brings none of them back.
TEST_F(SequenceTest, HidingStopsANestedSequenceInsideItsWait) {
    Trace trace;
    GameObject& object = world.CreateObject("host");
    object.AddComponent<Host>().StartSequence(Outer(&world, &trace));
    RunFrames(3);
    object.SetActive(false);
    RunFrames(20);
    object.SetActive(true);
    RunFrames(20);
    EXPECT_EQ(trace, (Trace{{"outer begins", 0}, {"first begins", 0}}));
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

// Each way of stopping, and how many more frames the sequence still sees: a
// destroyed object goes on working until the end of the frame.
struct StopCase {
    const char* name;
    void (*stop)(GameObject& parent, GameObject& child, Host& host, engine::SequenceId id);
    int framesAfter;
};

const StopCase kStopCases[] = {
    {"hide the object", [](GameObject&, GameObject& child, Host&, engine::SequenceId) { child.SetActive(false); }, 0},
    {"hide its parent", [](GameObject& parent, GameObject&, Host&, engine::SequenceId) { parent.SetActive(false); }, 0},
    {"destroy the object", [](GameObject&, GameObject& child, Host&, engine::SequenceId) { child.Destroy(); }, 1},
    {"destroy its parent", [](GameObject& parent, GameObject&, Host&, engine::SequenceId) { parent.Destroy(); }, 1},
    {"stop it by id", [](GameObject&, GameObject&, Host& host, engine::SequenceId id) { host.StopSequence(id); }, 0},
};

TEST_F(SequenceTest, ASequenceStopsWhenHiddenDestroyedOrStopped) {
    for (const StopCase& c : kStopCases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = world.CreateObject("parent");
        GameObject& child = parent.CreateChild("child");
        Host& host = child.AddComponent<Host>();
        int count = 0;
        engine::SequenceId id = host.StartSequence(CountFrames(&count));
        RunFrames(3);
        c.stop(parent, child, host, id);
        RunFrames(5);
        // Three frames were counted before the stop. Destroying lets one more through, for 4 in
        // all, while hiding or stopping by id takes effect at once and leaves 3.
        EXPECT_EQ(count, 3 + c.framesAfter);
        EXPECT_FALSE(world.Sequences().IsRunning(id));
        // Unless the case destroyed the parent, it is still there and is removed now, so that the
        // next case does not start beside another object of that name.
        if (GameObject* left = world.SceneRoot().FindChild("parent")) left->Destroy();
        RunFrames(1);
    }
}

TEST_F(SequenceTest, ShowingAgainDoesNotResumeAStoppedSequence) {
    GameObject& object = world.CreateObject("host");
    int count = 0;
    object.AddComponent<Host>().StartSequence(CountFrames(&count));
    RunFrames(2);
    object.SetActive(false);
    // No frame runs between hiding and showing, so it is the hiding itself that stops the
    // sequence, not a check made in a later frame.
    object.SetActive(true);
    RunFrames(5);
    EXPECT_EQ(count, 2);
}

Sequence MarkEveryStep(World* world, Trace* trace) {
    trace->push_back({"first step", world->FrameCount()});
    co_await NextFrame();
    trace->push_back({"second step", world->FrameCount()});
}

TEST_F(SequenceTest, ASequenceStartedOnAHiddenObjectNeverRuns) {
    GameObject& object = world.CreateObject("host");
    Host& host = object.AddComponent<Host>();
    object.SetActive(false);
    Trace trace;
    // The start is refused with an id of 0, and not even the first step runs, which on a visible
    // object would happen within this call.
    EXPECT_EQ(host.StartSequence(MarkEveryStep(&world, &trace)), 0u);
    RunFrames(2);
    object.SetActive(true);
    RunFrames(2);
    EXPECT_TRUE(trace.empty());
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

Sequence HideSelfThenGoOn(World* world, GameObject* object, Trace* trace) {
    co_await NextFrame();
    // Hiding does not cut the current step short: the line after it still runs, and the sequence
    // ends on reaching the next wait.
    object->SetActive(false);
    trace->push_back({"hidden", world->FrameCount()});
    co_await NextFrame();
    trace->push_back({"went on", world->FrameCount()});
}

TEST_F(SequenceTest, ASequenceThatHidesItsOwnObjectEndsAtItsNextWait) {
    GameObject& object = world.CreateObject("host");
    Trace trace;
    object.AddComponent<Host>().StartSequence(HideSelfThenGoOn(&world, &object, &trace));
    RunFrames(4);
    EXPECT_EQ(trace, (Trace{{"hidden", 1}}));
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

Sequence FailAfterAFrame() {
    co_await NextFrame();
    throw std::runtime_error("broken step");
}

Sequence AwaitFailing() { co_await FailAfterAFrame(); }

// The exception passes from the inner sequence through the one awaiting it and out of
// World::Frame. The world can still run frames afterwards, and neither sequence is left running.
TEST_F(SequenceTest, AFailingStepSurfacesFromTheFrameThroughNestedSequences) {
    world.CreateObject("host").AddComponent<Host>().StartSequence(AwaitFailing());
    EXPECT_THROW(world.Frame(kFrame), std::runtime_error);
    RunFrames(2);
    EXPECT_EQ(world.Sequences().RunningCount(), 0u);
}

}  // namespace
}  // namespace enginetest
