/*
 * Checks how pointer, wheel and key input reaches objects in a world: which object is hit, which
 * events it gets and in what order, and how a scroll container turns drags, wheel turns and keys
 * into offsets. The fixtures build small scenes and feed points in canvas pixels, y growing
 * downwards, to world.Pointer(). Recorder components append to one log and buttons count into one
 * map, and the tests compare these, the hit object or the scroll offset with what they expect.
 * Pointer events are delivered at once, while glides, coasting and destruction need frames to run.
 */
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollContainer.h"

namespace enginetest {
namespace {

using engine::BoxCollider;
using engine::Button;
using engine::GameObject;
using engine::ScrollContainer;
using engine::Vec2;
using engine::Vec3;
using Log = std::vector<std::string>;

// Writes "<object> <event>" for every pointer event its object receives.
class Recorder : public engine::Component, public engine::PointerHandler {
public:
    // The log is borrowed, and the recorders of a test share it, so it keeps the order of events
    // across objects.
    explicit Recorder(Log* log) : log_(log) {}
    void OnPointerPressed() override { Note("pressed"); }
    void OnPointerEntered() override { Note("entered"); }
    void OnPointerExited() override { Note("exited"); }
    void OnPointerReleased() override { Note("released"); }
    void OnPointerClicked() override { Note("clicked"); }

private:
    void Note(const char* event) { log_->push_back(Object().Name() + " " + event); }
    Log* log_;
};

// Panels and images get this picture by address, so it sits at namespace scope and outlives the
// worlds the tests build.
const engine::VectorImage kPicture{"square", {engine::Shape{}}};

class PointerTest : public WorldTest {
protected:
    // The default box is one unit wide and high, so its size in pixels comes from the scale of the
    // object and its parents. The object is returned by reference so that a test can set the scale
    // afterwards.
    GameObject& Collider(GameObject& parent, const std::string& name, Vec3 position) {
        GameObject& object = parent.CreateChild(name);
        object.position = position;
        object.AddComponent<BoxCollider>();
        object.AddComponent<Recorder>(&log);
        return object;
    }

    // A 200 × 100 button centred on `centre`, counting its clicks.
    GameObject& MakeButton(GameObject& parent, const std::string& name, Vec2 centre) {
        GameObject& object = parent.CreateChild(name);
        object.position = {centre.x, centre.y, 0};
        // The lambda holds its own copy of the name. The first click creates the map entry;
        // reading clicks[name] for a button that was not clicked also inserts one, with zero.
        object.AddComponent<Button>(
            name, [this, name] { ++clicks[name]; }, Vec2{200, 100});
        object.AddComponent<Recorder>(&log);
        return object;
    }
    GameObject& MakeButton(const std::string& name, Vec2 centre) { return MakeButton(Canvas(), name, centre); }

    GameObject& Canvas() {
        // Made on first use, so root objects that a test creates later in the same scene lie above
        // the canvas and its buttons.
        if (!canvas_) canvas_ = &world.CreateObject("Canvas");
        return *canvas_;
    }

    std::string HitName(Vec2 point) {
        GameObject* hit = world.Pointer().HitTest(point);
        return hit ? hit->Name() : "";
    }

    void Tap(Vec2 point) {
        world.Pointer().Down(point);
        world.Pointer().Up(point);
    }

    Log log;
    std::map<std::string, int> clicks;

private:
    GameObject* canvas_ = nullptr;
};

// The second press lands on nothing, which takes the pointer off B. Its release over A then brings
// an entered event but no released one, since no object holds that press.
TEST_F(PointerTest, TheReleaseGoesToThePressedObjectWhereverThePointerIs) {
    GameObject& root = world.CreateObject("Root");
    Collider(root, "A", {100, 100, 0}).scale = {50, 50, 1};
    Collider(root, "B", {300, 100, 0}).scale = {50, 50, 1};
    world.Pointer().Down({100, 100});
    world.Pointer().Move({300, 100});
    world.Pointer().Up({300, 100});
    world.Pointer().Down({700, 700});
    world.Pointer().Up({100, 100});
    EXPECT_EQ(log, (Log{"A entered", "A pressed", "A exited", "B entered", "A released", "B exited", "A entered"}));
}

// Board cells under a WorldView of 100 pixels per cell, itself under a canvas
// object scaled by one half: each cell is 50 pixels wide, y pointing up.
class BoardPointerTest : public PointerTest {
protected:
    BoardPointerTest() {
        GameObject& ui = world.CreateObject("UI");
        ui.scale = {0.5f, 0.5f, 1};
        board = &ui.CreateChild("Board");
        // The parent's scale of one half puts the board's origin at canvas pixel (140, 1500). Cell
        // (1, 2) is then at x 140 + 1 × 50 = 190 and, with y flipped, at y 1500 - 2 × 50 = 1400.
        board->position = {280, 3000, 0};
        view = &board->AddComponent<engine::WorldView>(100.0f);
        // The first element is spelled as a std::pair so that the list's type can be deduced; the
        // other braces convert to it. Cell (1, 1) gets no collider, which leaves a gap beside real
        // cells.
        for (auto [x, y] : {std::pair{0, 0}, {1, 0}, {0, 1}})
            Collider(*board, std::to_string(x) + "," + std::to_string(y),
                     {static_cast<float>(x), static_cast<float>(y), 0});
    }
    GameObject* board = nullptr;
    engine::WorldView* view = nullptr;
};

TEST_F(BoardPointerTest, BoardCellsAreHitInCanvasPixels) {
    EXPECT_EQ(view->ToCanvas({1, 2}), (Vec2{190, 1400}));
    struct Case {
        Vec2 point;
        const char* hit;
    };
    // Cell 0,0 reaches 25 pixels each way from (140, 1500), so x runs from 115 to 165 and y from
    // 1475 to 1525. Thus 164 is still inside, 166 is in the neighbour, and 114 and 1526 are off
    // the board. The point (190, 1450) falls in the empty cell 1,1.
    const Case cases[] = {
        {{140, 1500}, "0,0"}, {{164, 1500}, "0,0"}, {{166, 1500}, "1,0"}, {{190, 1524}, "1,0"},
        {{140, 1474}, "0,1"}, {{190, 1450}, ""},    {{114, 1500}, ""},    {{140, 1526}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(HitName(c.point), c.hit) << "at " << c.point.x << ", " << c.point.y;
}

TEST_F(BoardPointerTest, EnteredAndExitedFollowThePointerAcrossCells) {
    // The step from 140 to 160 stays inside cell 0,0 and logs nothing; 170 crosses the edge at
    // 165. The exit from one cell comes before the entry into the next.
    for (Vec2 p : {Vec2{140, 1500}, Vec2{160, 1500}, Vec2{170, 1500}, Vec2{140, 1450}, Vec2{600, 600}})
        world.Pointer().Move(p);
    EXPECT_EQ(log, (Log{"0,0 entered", "0,0 exited", "1,0 entered", "1,0 exited", "0,1 entered", "0,1 exited"}));
}

TEST_F(PointerTest, AButtonClicksOnlyWhenReleasedOverItself) {
    struct Case {
        const char* name;
        Vec2 down;
        std::vector<Vec2> moves;
        Vec2 up;
        int clicksOnA;
    };
    const Vec2 onA{300, 500}, onB{700, 500}, nowhere{500, 1500};
    // The click depends on where the press and the release land, not on the path between them. B
    // is never pressed, so its count must stay zero even when the pointer is released over it.
    const Case cases[] = {
        {"press and release on it", onA, {}, onA, 1},
        {"release on another button", onA, {}, onB, 0},
        {"leave and come back before the release", onA, {onB, nowhere}, onA, 1},
        {"press elsewhere, release on it", nowhere, {}, onA, 0},
        {"release on nothing", onA, {}, nowhere, 0},
    };
    GameObject& a = MakeButton("A", onA);
    MakeButton("B", onB);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        clicks.clear();
        world.Pointer().Down(c.down);
        for (Vec2 m : c.moves) world.Pointer().Move(m);
        world.Pointer().Up(c.up);
        EXPECT_EQ(clicks["A"], c.clicksOnA);
        EXPECT_EQ(clicks["B"], 0);
        EXPECT_EQ(a.scale, (Vec3{1, 1, 1})) << "the pressed look is undone";
    }
}

TEST_F(PointerTest, ButtonsReportEnteredAndExited) {
    MakeButton("A", {300, 500});
    MakeButton("B", {500, 500});
    // The buttons meet at x 400, so 390 and 410 lie on either side of the shared edge. Both reach
    // from y 450 to 550, so the last point is below them and ends the hover on B.
    for (Vec2 p : {Vec2{250, 500}, Vec2{390, 500}, Vec2{410, 500}, Vec2{410, 600}}) world.Pointer().Move(p);
    EXPECT_EQ(log, (Log{"A entered", "A exited", "B entered", "B exited"}));
}

TEST_F(PointerTest, TheTopmostObjectWins) {
    GameObject& lower = MakeButton("Lower", {500, 500});
    GameObject& upper = MakeButton("Upper", {500, 500});
    EXPECT_EQ(HitName({500, 500}), "Upper") << "the later sibling is drawn on top";

    // The child is the newest button, yet Upper still wins: the order of the siblings Lower and
    // Upper decides first, and a child rises only within its parent's branch.
    GameObject& child = MakeButton(lower, "Child", {0, 0});
    EXPECT_EQ(HitName({500, 500}), "Upper");
    upper.SetActive(false);
    EXPECT_EQ(HitName({500, 500}), "Child") << "a child is drawn over its parent";

    GameObject& overlay = world.CreateObject("Overlay");
    MakeButton(overlay, "Toast", {500, 500});
    overlay.DontDestroyOnLoad();
    MakeButton("Newest", {500, 500});
    EXPECT_EQ(HitName({500, 500}), "Toast") << "surviving objects are drawn over the scene";

    // With Upper already off, hiding these three leaves Lower as the one active button at the
    // point. The whole map is compared below, so a click on another button would show up as an
    // extra entry.
    overlay.SetActive(false);
    world.SceneRoot().FindDescendant("Newest")->SetActive(false);
    child.SetActive(false);
    Tap({500, 500});
    EXPECT_EQ(clicks, (std::map<std::string, int>{{"Lower", 1}}));
}

TEST_F(PointerTest, ARaycastTargetBlocksWhatLiesBeneathIt) {
    struct Case {
        const char* cover;
        // Lambdas without captures convert to this plain function pointer, so a cover can use its
        // argument and kPicture but no state of the test.
        void (*make)(GameObject& cover);
        bool blocks;
    };
    const Case cases[] = {
        {"a panel",
         [](GameObject& o) {
             o.AddComponent<engine::Panel>(&kPicture, Vec2{600, 600});
         },
         true},
        {"a picture that is not a raycast target",
         [](GameObject& o) {
             o.AddComponent<engine::Image>(&kPicture, Vec2{600, 600});
         },
         false},
        {"a hidden panel",
         [](GameObject& o) {
             o.AddComponent<engine::Panel>(&kPicture, Vec2{600, 600});
             o.SetActive(false);
         },
         false},
        {"a switched-off panel",
         [](GameObject& o) {
             o.AddComponent<engine::Panel>(&kPicture, Vec2{600, 600}).enabled = false;
         },
         false},
        {"a panel beside it",
         [](GameObject& o) {
             // Replaces the position set by the loop: the panel spans 850 to 950 on both axes,
             // clear of Play, which covers x 400 to 600 and y 450 to 550.
             o.position = {900, 900, 0};
             o.AddComponent<engine::Panel>(&kPicture, Vec2{100, 100});
         },
         false},
    };
    MakeButton("Play", {500, 500});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cover);
        clicks.clear();
        GameObject& cover = world.CreateObject("Cover");
        cover.position = {500, 500, 0};
        c.make(cover);
        Tap({500, 500});
        EXPECT_EQ(clicks["Play"], c.blocks ? 0 : 1);
        // Destruction is completed by a frame, so one has to run here, or the old cover could
        // still lie over the button in the next case.
        cover.Destroy();
        RunFrames(1);
    }
}

// Hides its object when the press on it ends.
class HideOnRelease : public engine::Component, public engine::PointerHandler {
public:
    explicit HideOnRelease(GameObject* target) : target_(target) {}
    void OnPointerReleased() override { target_->SetActive(false); }

private:
    GameObject* target_;
};

// The release is delivered before the click is decided, so a button hidden by then, directly or
// through its parent, gets no click. The log holds no exited event for it either, and the second
// tap finds nothing at that point.
TEST_F(PointerTest, AButtonHiddenInItsOwnReleaseHandlerIsNotClicked) {
    for (bool hideParent : {false, true}) {
        SCOPED_TRACE(hideParent ? "hides its parent" : "hides itself");
        clicks.clear();
        log.clear();
        GameObject& panel = world.CreateObject("Panel");
        GameObject& button = MakeButton(panel, "Close", {500, 500});
        button.AddComponent<HideOnRelease>(hideParent ? &panel : &button);
        Tap({500, 500});
        EXPECT_EQ(clicks["Close"], 0);
        EXPECT_EQ(log, (Log{"Close entered", "Close pressed", "Close released"}));
        EXPECT_EQ(HitName({500, 500}), "");
        Tap({500, 500});
        EXPECT_EQ(clicks["Close"], 0);
        panel.Destroy();
        RunFrames(1);
    }
}

// The callback runs while its own button is being destroyed, which works because the object lasts
// until the frame ends. After that frame the second tap finds no button, and the count stays at
// one.
TEST_F(PointerTest, AButtonMayDestroyItselfWhenClicked) {
    GameObject& button = Canvas().CreateChild("Once");
    button.position = {500, 500, 0};
    int clicked = 0;
    button.AddComponent<Button>(
        "Once",
        [&] {
            ++clicked;
            button.Destroy();
        },
        Vec2{200, 100});
    Tap({500, 500});
    RunFrames(1);
    Tap({500, 500});
    EXPECT_EQ(clicked, 1);
    EXPECT_EQ(Canvas().FindChild("Once"), nullptr);
}

// A scroll area of 400 × 500 units, shown at twice that size (800 × 1000 pixels,
// centred on (540, 960)), with a 100 × 40 button in its content.
class ScrollTest : public PointerTest {
protected:
    // The scaled list spans y 460 to 1460. At offset zero the content's origin lies on the area's
    // top edge, 250 units above its centre, so an item 100 units below that is at 960 + 2 × (-250
    // + 100) = 660, the y of kItem.
    ScrollTest() {
        Canvas().scale = {2, 2, 1};
        GameObject& list = Canvas().CreateChild("List");
        list.position = {270, 480, 0};
        scroll = &list.AddComponent<ScrollContainer>(Vec2{400, 500});
        GameObject& item = scroll->Content().CreateChild("Item");
        item.position = {0, 100, 0};
        item.AddComponent<Button>(
            "Item", [this] { ++clicks["Item"]; }, Vec2{100, 40});
        item.AddComponent<Recorder>(&log);
    }
    static constexpr Vec2 kItem{540, 660};  // the item's canvas centre before any scrolling
    ScrollContainer* scroll = nullptr;
};

TEST_F(ScrollTest, ADragScrollsByTheDragInContainerUnitsAndDoesNotClick) {
    struct Case {
        const char* name;
        Vec2 from;
        float dragY;  // canvas pixels, negative is up
        float offsetChange;
    };
    // The offset changes by minus the drag divided by the scale of 2: 200 pixels up give 100
    // units, 120 pixels down give -60. With no content height and no constraint set, a negative
    // offset is allowed.
    const Case cases[] = {
        {"drag up from the item", kItem, -200, 100},
        {"drag down from the item", kItem, 120, -60},
        {"drag up from the empty area", {540, 1300}, -60, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one container, so the offsets are cleared and a frame is run to bring
        // the item back under kItem before the next press.
        scroll->offsetMin = {};
        scroll->offsetMax = {};
        RunFrames(1);
        clicks.clear();
        world.Pointer().Down(c.from);
        world.Pointer().Move({c.from.x, c.from.y + c.dragY / 2});
        world.Pointer().Move({c.from.x, c.from.y + c.dragY});
        world.Pointer().Up({c.from.x, c.from.y + c.dragY});
        EXPECT_FLOAT_EQ(scroll->offsetMin.y, c.offsetChange);
        EXPECT_FLOAT_EQ(scroll->offsetMax.y, c.offsetChange);
        EXPECT_EQ(scroll->offsetMin.x, 0.0f);
        EXPECT_FLOAT_EQ(scroll->Content().position.y, -250 - c.offsetChange);
        EXPECT_EQ(clicks["Item"], 0);
    }
    // Two of the three cases press the item, and the log is not cleared between them. A drag takes
    // away the click but not the release.
    EXPECT_EQ(std::count(log.begin(), log.end(), "Item released"), 2);
}

TEST_F(ScrollTest, WithAKnownContentHeightADragStopsAtEitherEnd) {
    struct Case {
        const char* name;
        float contentHeight;
        float startOffset;
        float dragY;  // canvas pixels, negative is up
        float offsetAfter;
    };
    // The area is 500 units tall: content 800 tall scrolls at most 300.
    const Case cases[] = {
        {"up, within the content", 800, 0, -200, 100},
        {"up, past the bottom", 800, 250, -400, 300},
        {"down, past the top", 800, 100, 600, 0},
        {"content shorter than the area", 300, 0, -200, 0},
    };
    // The offset is held between 0 and 300: 250 + 200 = 450 stops at 300, and 100 - 300 = -200
    // stops at 0. Content of 300 in an area of 500 has nowhere to go and stays at 0.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scroll->contentHeight = c.contentHeight;
        scroll->offsetMin = {0, c.startOffset};
        scroll->offsetMax = {0, c.startOffset};
        world.Pointer().Down(kItem);
        world.Pointer().Move({kItem.x, kItem.y + c.dragY});
        world.Pointer().Up({kItem.x, kItem.y + c.dragY});
        EXPECT_FLOAT_EQ(scroll->offsetMax.y, c.offsetAfter);
        EXPECT_FLOAT_EQ(scroll->offsetMin.y, c.offsetAfter);
        EXPECT_FLOAT_EQ(scroll->Content().position.y, -250 - c.offsetAfter);
    }
}

TEST_F(ScrollTest, WithAKnownContentHeightEndGlidesToTheLastOfIt) {
    scroll->contentHeight = 800;
    EXPECT_TRUE(world.Keys().Press(engine::Key::End));
    RunFrames(90);
    EXPECT_FLOAT_EQ(scroll->offsetMax.y, 300);
    EXPECT_FLOAT_EQ(scroll->offsetMin.y, 300);
}

// The pointer strays by 6 and 8 pixels, 10 in a straight line, which is too little to start a
// drag, so the offset does not move at all.
TEST_F(ScrollTest, ASmallWobbleIsStillAClick) {
    world.Pointer().Down(kItem);
    world.Pointer().Move({kItem.x + 6, kItem.y - 8});
    world.Pointer().Up({kItem.x + 6, kItem.y - 8});
    EXPECT_EQ(clicks["Item"], 1);
    EXPECT_EQ(scroll->offsetMax.y, 0.0f);
}

TEST_F(ScrollTest, SetOffsetsMoveTheContentAndWhatCanBeHit) {
    scroll->offsetMin.y = 50;
    scroll->offsetMax.y = 50;
    RunFrames(1);
    // An offset of 50 units lifts the item by 100 pixels, from y 660 to 560. It is 80 pixels high
    // on the canvas and now ends at 600, so kItem lies over the bare list.
    EXPECT_EQ(scroll->Content().position.y, -300.0f);
    EXPECT_EQ(HitName({540, 560}), "Item");
    EXPECT_EQ(HitName(kItem), "List");

    scroll->offsetMin.y = 150;
    scroll->offsetMax.y = 150;
    RunFrames(1);
    EXPECT_EQ(HitName({540, 360}), "") << "content scrolled out of the area is clipped";
}

// Keeps the offsets between 0 and 300, as a list's clamp would.
class Limits : public engine::Component, public engine::ScrollConstraint {
public:
    // offsetMin.y is shifted by as much as the clamp changes offsetMax.y, which keeps the distance
    // between them. If both are 450, the clamp gives 300 and the shift of -150 leaves both at 300.
    void Constrain(Vec2& offsetMin, Vec2& offsetMax) const override {
        float y = std::clamp(offsetMax.y, 0.0f, 300.0f);
        offsetMin.y += y - offsetMax.y;
        offsetMax.y = y;
    }
};

class LimitedScrollTest : public ScrollTest {
protected:
    LimitedScrollTest() { scroll->Object().AddComponent<Limits>(); }
    float Offset() const { return scroll->offsetMax.y; }
    // Where the content is drawn, in container units below the area's top edge.
    float Shown() const { return -scroll->Content().position.y - 250; }
};

TEST_F(LimitedScrollTest, ADragFollowsTheFingerAndStopsAtTheLimitsWithoutOvershooting) {
    world.Pointer().Down({540, 1300});
    world.Pointer().Move({540, 1000});  // 300 px up: 150 units
    EXPECT_FLOAT_EQ(Offset(), 150);
    world.Pointer().Move({540, 300});  // 500 units in all, past the limit
    EXPECT_FLOAT_EQ(Offset(), 300);
    EXPECT_FLOAT_EQ(Shown(), 300) << "nothing past the limit is ever shown";
    // The 200 units dragged past the limit are dropped. If they still counted, 500 - 50 = 450
    // would be clamped to 300 again and the list would seem stuck.
    world.Pointer().Move({540, 400});  // back down by 50 units: it follows at once
    EXPECT_FLOAT_EQ(Offset(), 250);
    // Frames without a move let the drag's speed die away, so that lifting the finger starts no
    // coasting.
    RunFrames(10);
    world.Pointer().Up({540, 400});
    RunFrames(30);
    EXPECT_FLOAT_EQ(Offset(), 250) << "a finger that had come to rest leaves the list where it is";
}

TEST_F(LimitedScrollTest, AFlingCoastsSlowsDownAndStopsAtTheLimit) {
    world.Pointer().Down({540, 1400});
    for (float y = 1380; y >= 1300; y -= 20) {
        world.Pointer().Move({540, y});  // 10 units a frame: 600 units a second
        RunFrames(1);
    }
    world.Pointer().Up({540, 1300});
    const float released = Offset();
    std::vector<float> steps;
    for (int i = 0; i < 120; ++i) {
        float before = Offset();
        RunFrames(1);
        steps.push_back(Offset() - before);
    }
    // The first free frame keeps more than half of the finger's 10 units. After that no step may
    // be longer than the one before, apart from a small allowance for rounding.
    EXPECT_GT(steps.front(), 5.0f);
    EXPECT_GT(Offset(), released + 100);
    for (std::size_t i = 1; i < steps.size(); ++i) ASSERT_LE(steps[i], steps[i - 1] + 1e-4f) << "frame " << i;
    EXPECT_FLOAT_EQ(Offset(), 300) << "it coasts into the limit and rests there";
    EXPECT_FALSE(scroll->Moving());
}

TEST_F(LimitedScrollTest, TheWheelGlidesWhatIsUnderThePointerSmoothlyIntoTheLimits) {
    world.Pointer().Wheel({540, 1300}, -1);  // one notch towards the player: 200 px, 100 units
    EXPECT_FLOAT_EQ(Offset(), 0) << "the glide starts with the next frame";
    RunFrames(1);
    EXPECT_GT(Offset(), 0);
    EXPECT_LT(Offset(), 50);
    RunFrames(60);
    EXPECT_FLOAT_EQ(Offset(), 100);
    // Two turns of 1.5 notches ask for 300 more units on top of 100; the sum of 400 is held at
    // 300.
    world.Pointer().Wheel({540, 1300}, -1.5f);
    world.Pointer().Wheel({540, 1300}, -1.5f);  // the turns add up, and the sum is held at the limit
    float previous = Offset();
    for (int i = 0; i < 60; ++i) {
        RunFrames(1);
        ASSERT_GE(Offset(), previous);
        ASSERT_LE(Offset(), 300);
        previous = Offset();
    }
    EXPECT_FLOAT_EQ(Offset(), 300);
    world.Pointer().Wheel({540, 200}, 3);  // above the area: nothing there scrolls
    RunFrames(60);
    EXPECT_FLOAT_EQ(Offset(), 300);
}

TEST_F(LimitedScrollTest, KeysStepThePageAndReachTheEnds) {
    struct Case {
        engine::Key key;
        float offset;
    };
    // The area is 500 units tall: an arrow moves a fifth of it, a page key four fifths.
    const Case cases[] = {{engine::Key::Down, 100}, {engine::Key::Down, 200}, {engine::Key::Up, 100},
                          {engine::Key::End, 300},  {engine::Key::PageUp, 0}, {engine::Key::PageDown, 300},
                          {engine::Key::Home, 0}};
    // The cases form one chain, each starting where the last one ended, so their order matters:
    // PageUp from 300 asks for -100 and stops at 0, and PageDown from 0 asks for 400 and stops at
    // 300.
    for (const Case& c : cases) {
        EXPECT_TRUE(world.Keys().Press(c.key));
        RunFrames(90);
        EXPECT_FLOAT_EQ(Offset(), c.offset) << engine::KeyName(c.key);
    }
}

TEST_F(ScrollTest, KeysGoToTheTopmostHandlerOnlyWithoutLimitsTheEndIsUnknown) {
    // The key counts as taken although nothing moves: without a content height or a constraint
    // there is no end to glide to.
    EXPECT_TRUE(world.Keys().Press(engine::Key::End));
    RunFrames(60);
    EXPECT_EQ(scroll->offsetMax.y, 0.0f);
    // A list takes only the keys that scroll it: Tab goes on to the keyboard focus.
    EXPECT_TRUE(world.Keys().Press(engine::Key::Tab));
    EXPECT_EQ(engine::KeyboardFocus::Of(world).Current(), scroll->Content().FindChild("Item")->GetComponent<Button>());
    EXPECT_EQ(scroll->offsetMax.y, 0.0f);
    EXPECT_FALSE(world.Keys().Type('A'));
    scroll->Object().SetActive(false);
    EXPECT_FALSE(world.Keys().Press(engine::Key::Down)) << "a hidden list takes no keys";
    EXPECT_EQ(engine::KeyNamed("PageDown"), engine::Key::PageDown);
    EXPECT_EQ(engine::KeyNamed("Shift+Tab"), engine::Key::BackTab);
    EXPECT_EQ(engine::KeyNamed("F12"), std::nullopt);
}

}  // namespace
}  // namespace enginetest
