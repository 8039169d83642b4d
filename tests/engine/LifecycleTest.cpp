/*
 * Checks when components are woken, started, updated and disabled, and how the object tree behaves
 * when its objects are hidden, moved or destroyed. The order tests attach probes that write each
 * call with its frame number into a shared log, run some frames and compare the whole log, so a
 * missing, extra or misplaced call fails. Calls made between frames carry the number of the last
 * frame run, and a new world begins at 0. Destroyed objects stay usable until the end of the
 * frame, so tests run one before they look for what is gone.
 */
#include <functional>
#include <string>
#include <vector>

#include "WorldTest.h"

namespace enginetest {
namespace {

using engine::GameObject;
using engine::Sequence;
using engine::Vec3;
using Log = std::vector<std::string>;

class LifecycleTest : public WorldTest {};

// Writes "<name> <event> <frame>" for every lifecycle call it receives.
class Probe : public engine::Component {
public:
    // Only a pointer to the log is kept, so several probes can write into one list and show their
    // order across objects. The log must outlive each call the probe receives. The name is passed
    // in because the object may be called something else, as with the "new" probes on "spawner".
    Probe(Log* log, std::string name) : log_(log), name_(std::move(name)) {}
    void Awake() override { Note("Awake"); }
    void Start() override { Note("Start"); }
    void Update(float) override { Note("Update"); }
    void OnDisable() override { Note("OnDisable"); }

private:
    void Note(const char* event) {
        // The frame is read at the moment of the call, which lets the log tell "on this frame"
        // from "on the next one".
        log_->push_back(name_ + " " + event + " " + std::to_string(GetWorld().FrameCount()));
    }
    Log* log_;
    std::string name_;
};

// Awake runs inside AddComponent, before any frame. Start waits for frame 1 and is followed by the
// first Update on that same frame.
TEST_F(LifecycleTest, AwakeAtCreationThenStartBeforeTheFirstUpdateOnTheNextFrame) {
    Log log;
    world.CreateObject("a").AddComponent<Probe>(&log, "a");
    EXPECT_EQ(log, (Log{"a Awake 0"}));
    RunFrames(2);
    EXPECT_EQ(log, (Log{"a Awake 0", "a Start 1", "a Update 1", "a Update 2"}));
}

// The parent is hidden before the probe is added, yet Awake still runs at once. Frames 1 and 2
// pass without a Start, which comes on frame 3 when the parent shows. The child is then hidden for
// frames 4 and 5, and on frame 6 it only updates, because Start is not repeated.
TEST_F(LifecycleTest, NoUpdateWhileHiddenAndStartWaitsUntilShown) {
    Log log;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = parent.CreateChild("child");
    parent.SetActive(false);
    child.AddComponent<Probe>(&log, "c");
    RunFrames(2);
    parent.SetActive(true);
    RunFrames(1);
    child.SetActive(false);
    RunFrames(2);
    child.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(log, (Log{"c Awake 0", "c Start 3", "c Update 3", "c OnDisable 3", "c Update 6"}));
}

// Takes pointers by value, which the coroutine copies into its own state. What they point to must
// still be there when it resumes.
Sequence CreateProbe(GameObject* where, Log* log) {
    // The two waits put the creation on the second frame after the sequence was started, which is
    // what the table of cases below expects.
    co_await engine::NextFrame();
    co_await engine::NextFrame();
    where->AddComponent<Probe>(log, "new");
}

// Spawns a probe from its own Start.
class SpawnInStart : public engine::Component {
public:
    explicit SpawnInStart(Log* log) : log_(log) {}
    // The new probe is added while the world is going through its starts, and it must still wait
    // for the next frame for its own.
    void Start() override { Object().AddComponent<Probe>(log_, "new"); }

private:
    Log* log_;
};

// Hiding the panel before its first frame writes an OnDisable although Start has not run. Frame 1
// then passes with nothing to do. Showing it makes the world busy until frame 2 has started the
// probe, after which the world may rest again even though the probe has an Update.
TEST_F(LifecycleTest, AComponentWaitingOnAHiddenObjectLetsTheWorldRest) {
    Log log;
    GameObject& panel = world.CreateObject("panel");
    panel.AddComponent<Probe>(&log, "panel");
    panel.SetActive(false);
    RunFrames(1);
    EXPECT_TRUE(world.Idle()) << "a hidden panel's component cannot start, so it is nothing to wait for";
    panel.SetActive(true);
    EXPECT_FALSE(world.Idle()) << "shown, it starts on the next frame";
    RunFrames(1);
    EXPECT_EQ(log, (Log{"panel Awake 0", "panel OnDisable 0", "panel Start 2", "panel Update 2"}));
    EXPECT_TRUE(world.Idle());
}

// From its Start, hides another object, shows it again and has it destroyed at the end of the frame.
class BlinkInStart : public engine::Component {
public:
    explicit BlinkInStart(GameObject* other) : other_(other) {}
    void Start() override {
        // The other object is still waiting for its Start here, so hiding and showing it could
        // queue it a second time.
        other_->SetActive(false);
        other_->SetActive(true);
        // Destruction waits for the end of the frame, so the other object still gets its Start and
        // Update on this one.
        other_->Destroy();
    }

private:
    GameObject* other_;
};

// The blinker's component is added first and so starts first. On frame 1 the other probe is
// disabled by the hiding, started once, updated once, and disabled again when it is removed. The
// second frame adds nothing, so no trace of it is left waiting.
TEST_F(LifecycleTest, AComponentShownTwiceBeforeItStartsStartsOnceAndIsForgottenWhenDestroyed) {
    Log log;
    GameObject& blinker = world.CreateObject("blinker");
    GameObject& other = world.CreateObject("other");
    blinker.AddComponent<BlinkInStart>(&other);
    other.AddComponent<Probe>(&log, "other");
    RunFrames(2);
    EXPECT_EQ(log, (Log{"other Awake 0", "other OnDisable 1", "other Start 1", "other Update 1", "other OnDisable 1"}));
}

TEST_F(LifecycleTest, ComponentsCreatedDuringAFrameStartOnTheNextOne) {
    struct Case {
        const char* where;
        // Creates a probe on the second frame after `base`.
        std::function<void(GameObject&, Log&, std::uint64_t base)> spawn;
    };
    // The three ways reach the same frame by different steps. For the second, the callback on base
    // + 1 adds the spawner, whose Start on base + 2 adds the probe. In each case the probe wakes
    // on base + 2 and must start on base + 3.
    const Case cases[] = {
        {"in an Update",
         [](GameObject& o, Log& log, std::uint64_t base) {
             o.AddComponent<OnFrame>(base + 2, [&o, &log] { o.AddComponent<Probe>(&log, "new"); });
         }},
        {"in a Start",
         [](GameObject& o, Log& log, std::uint64_t base) {
             o.AddComponent<OnFrame>(base + 1, [&o, &log] { o.AddComponent<SpawnInStart>(&log); });
         }},
        {"in a sequence",
         [](GameObject& o, Log& log, std::uint64_t) { o.AddComponent<Host>().StartSequence(CreateProbe(&o, &log)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.where);
        Log log;
        GameObject& object = world.CreateObject("spawner");
        // The world is shared by the cases and its frame count runs on: each case uses four
        // frames, so the bases are 0, 4 and 8.
        std::uint64_t base = world.FrameCount();
        c.spawn(object, log, base);
        RunFrames(3);
        std::string f2 = std::to_string(base + 2), f3 = std::to_string(base + 3);
        EXPECT_EQ(log, (Log{"new Awake " + f2, "new Start " + f3, "new Update " + f3}));
        object.Destroy();
        // The object must be gone before this round's log goes out of scope, because its probe
        // holds a pointer to that log.
        RunFrames(1);
    }
}

// Both killers run on frame 2 ahead of the target, which still updates on that frame and is
// disabled once at its end, despite being destroyed twice. The third frame shows that nothing more
// arrives.
TEST_F(LifecycleTest, ADestroyedObjectWorksUntilTheEndOfTheFrame) {
    Log log;
    GameObject& target = world.CreateObject("target");
    bool foundWhenDestroyed = false;
    // The killers' components were made first, so the target updates after it was destroyed.
    world.CreateObject("killer").AddComponent<OnFrame>(2, [&] {
        // Straight after the call the object can still be found by name; only IsDestroyed() tells
        // that it is on its way out.
        target.Destroy();
        foundWhenDestroyed = world.SceneRoot().FindChild("target") == &target && target.IsDestroyed();
    });
    world.CreateObject("killer2").AddComponent<OnFrame>(2, [&] { target.Destroy(); });
    target.AddComponent<Probe>(&log, "t");
    RunFrames(3);
    EXPECT_TRUE(foundWhenDestroyed);
    EXPECT_EQ(world.SceneRoot().FindChild("target"), nullptr);
    EXPECT_EQ(log, (Log{"t Awake 0", "t Start 1", "t Update 1", "t Update 2", "t OnDisable 2"}));
}

TEST_F(LifecycleTest, DestroyingAParentRemovesItsChildren) {
    Log log;
    GameObject& parent = world.CreateObject("parent");
    GameObject& child = parent.CreateChild("child");
    GameObject& grandchild = child.CreateChild("grandchild");
    GameObject& sibling = world.CreateObject("sibling");
    child.AddComponent<Probe>(&log, "child");
    grandchild.AddComponent<Probe>(&log, "grandchild");
    sibling.AddComponent<Probe>(&log, "sibling");
    RunFrames(1);
    log.clear();
    // Called between frames 1 and 2, so the whole family still updates on frame 2. At its end the
    // child is disabled before the grandchild, and only the sibling reaches frame 3.
    parent.Destroy();
    RunFrames(2);
    EXPECT_EQ(world.SceneRoot().FindDescendant("child"), nullptr);
    EXPECT_EQ(world.SceneRoot().FindDescendant("grandchild"), nullptr);
    EXPECT_EQ(world.SceneRoot().FindChild("sibling"), &sibling);
    EXPECT_EQ(log, (Log{"child Update 2", "grandchild Update 2", "sibling Update 2", "child OnDisable 2",
                        "grandchild OnDisable 2", "sibling Update 3"}));
}

TEST_F(LifecycleTest, DestroyingTwiceOrAlongWithAParentIsHarmless) {
    struct Case {
        const char* name;
        void (*destroy)(GameObject& parent, GameObject& child);
    };
    const Case cases[] = {
        {"the same object twice",
         [](GameObject& p, GameObject&) {
             p.Destroy();
             p.Destroy();
         }},
        {"the child, then the parent",
         [](GameObject& p, GameObject& c) {
             c.Destroy();
             p.Destroy();
         }},
        {"the parent, then the child",
         [](GameObject& p, GameObject& c) {
             p.Destroy();
             c.Destroy();
         }},
    };
    // Each round makes new objects under the same names, so one left over from an earlier round
    // would be found by the lookups and fail the case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject& parent = world.CreateObject("parent");
        GameObject& child = parent.CreateChild("child");
        c.destroy(parent, child);
        RunFrames(1);
        EXPECT_EQ(world.SceneRoot().FindDescendant("parent"), nullptr);
        EXPECT_EQ(world.SceneRoot().FindDescendant("child"), nullptr);
    }
}

TEST_F(LifecycleTest, DestroyingAChildKeepsItsParent) {
    GameObject& parent = world.CreateObject("parent");
    GameObject& doomed = parent.CreateChild("doomed");
    GameObject& kept = parent.CreateChild("kept");
    doomed.Destroy();
    RunFrames(1);
    // This stops the test on a wrong count, so that the next line cannot read from an empty list.
    ASSERT_EQ(parent.Children().size(), 1u);
    EXPECT_EQ(parent.Children()[0].get(), &kept);
}

TEST_F(LifecycleTest, ChildrenAreFoundByNameAndPath) {
    GameObject& panel = world.CreateObject("Panel");
    GameObject& row = panel.CreateChild("Row");
    GameObject& button = row.CreateChild("Button");
    EXPECT_EQ(panel.FindChild("Row"), &row);
    EXPECT_EQ(panel.FindChild("Button"), nullptr) << "FindChild looks at direct children only";
    EXPECT_EQ(panel.FindDescendant("Button"), &button);
    EXPECT_EQ(panel.FindDescendant("Missing"), nullptr);
    // The path starts below the scene root, which is not named in it.
    EXPECT_EQ(button.Path(), "Panel/Row/Button");
}

// ActiveSelf is the object's own switch, while ActiveInHierarchy also needs that of each parent.
// Hiding b leaves c's own switch on, so c comes back as soon as b does.
TEST_F(LifecycleTest, AnObjectIsActiveInTheTreeOnlyWhenEveryParentIs) {
    GameObject& a = world.CreateObject("a");
    GameObject& b = a.CreateChild("b");
    GameObject& c = b.CreateChild("c");
    b.SetActive(false);
    EXPECT_TRUE(a.ActiveInHierarchy());
    EXPECT_FALSE(c.ActiveInHierarchy());
    EXPECT_TRUE(c.ActiveSelf());
    b.SetActive(true);
    EXPECT_TRUE(c.ActiveInHierarchy());
    // Children made or moved under a hidden object are hidden with it, and shown with it.
    b.SetActive(false);
    GameObject& made = b.CreateChild("made");
    GameObject& moved = world.CreateObject("moved");
    GameObject& below = moved.CreateChild("below");
    // The new parent c is itself under the hidden b, so the change has to reach "below" two levels
    // further down.
    moved.SetParent(c);
    EXPECT_FALSE(made.ActiveInHierarchy());
    EXPECT_FALSE(below.ActiveInHierarchy());
    b.SetActive(true);
    EXPECT_TRUE(made.ActiveInHierarchy());
    EXPECT_TRUE(below.ActiveInHierarchy());
    moved.SetParent(a);
    b.SetActive(false);
    EXPECT_TRUE(below.ActiveInHierarchy()) << "moved out from under the hidden object";
}

// The turn order is that of the components, not the objects: c is created before the hider, but
// its probe is added after the hider's callback. On frame 2 a is shown too late for its turn and c
// is hidden just before its own, so neither updates. On frame 3 they run as a, then c.
TEST_F(LifecycleTest, UpdatesKeepCreationOrderWhateverIsHiddenAndShownDuringAFrame) {
    Log log;
    GameObject& a = world.CreateObject("a");
    a.AddComponent<Probe>(&log, "a");
    GameObject& c = world.CreateObject("c");
    // On frame 2, just before c's turn, the next in line is hidden and a shown again.
    GameObject& hider = world.CreateObject("hider");
    hider.AddComponent<OnFrame>(2, [&] {
        c.SetActive(false);
        a.SetActive(true);
    });
    c.AddComponent<Probe>(&log, "c");
    RunFrames(1);
    a.SetActive(false);
    log.clear();
    RunFrames(1);
    EXPECT_EQ(log, (Log{"c OnDisable 2"})) << "a is shown after its turn; c is hidden before it";
    log.clear();
    c.SetActive(true);
    RunFrames(1);
    EXPECT_EQ(log, (Log{"a Update 3", "c Update 3"}));
}

// Each level multiplies by its parent's scale and then adds its position. The child is at 100 + 10
// × 2 = 120 and 200 + 10 × -3 = 170. The grandchild has scale (1, -1.5), so it lands at 120 + 4 =
// 124 and 170 - 3 = 167.
TEST_F(LifecycleTest, TransformsComposeThroughParents) {
    GameObject& parent = world.CreateObject("parent");
    parent.position = {100, 200, 0};
    parent.scale = {2, -3, 1};
    GameObject& child = parent.CreateChild("child");
    child.position = {10, 10, 0};
    child.scale = {0.5f, 0.5f, 1};
    GameObject& grandchild = child.CreateChild("grandchild");
    grandchild.position = {4, 2, 0};

    EXPECT_EQ(child.WorldPosition(), (Vec3{120, 170, 0}));
    EXPECT_EQ(grandchild.WorldScale(), (Vec3{1, -1.5f, 1}));
    EXPECT_EQ(grandchild.WorldPosition(), (Vec3{124, 167, 0}));

    // Setting the world position works this backwards into the local one: (50 - 120) / 1 = -70 and
    // (80 - 170) / -1.5 = 60.
    grandchild.SetWorldPosition({50, 80, 0});
    EXPECT_EQ(grandchild.WorldPosition(), (Vec3{50, 80, 0}));
    EXPECT_EQ(grandchild.position, (Vec3{-70, 60, 0}));
}

// The local position (10, 20) is kept as it is, so the item moves on screen with its new parent:
// 500 + 10 = 510.
TEST_F(LifecycleTest, ReparentingKeepsTheLocalTransform) {
    GameObject& left = world.CreateObject("left");
    GameObject& right = world.CreateObject("right");
    right.position = {500, 0, 0};
    GameObject& item = left.CreateChild("item");
    item.position = {10, 20, 0};
    item.SetParent(right);
    EXPECT_EQ(left.FindChild("item"), nullptr);
    EXPECT_EQ(right.FindChild("item"), &item);
    EXPECT_EQ(item.WorldPosition(), (Vec3{510, 20, 0}));
}

}  // namespace
}  // namespace enginetest
