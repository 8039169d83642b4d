// The keyboard focus: which button the keys reach, in what order, what Enter, Space and Escape
// press, where the ring shows, and how it shares the arrows with a scrolling list.

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/DrawList.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/KeyboardFocus.h"
#include "engine/ui/ScrollContainer.h"

namespace enginetest {
namespace {

using engine::Button;
using engine::GameObject;
using engine::Key;
using engine::Vec2;

// Draw items are matched to this image by its address, so the tests must use this one object and
// not a copy. At namespace scope it also outlives each test's world, which keeps a pointer to it.
const engine::VectorImage kRing{"ring", {engine::Shape{}}};
const engine::VectorImage kShade{"shade", {engine::Shape{}}};

// Gives the world's focus a ring to draw and lets a test watch the keys in three ways: which
// button has the ring, how many rings are drawn, and which buttons were pressed.
class FocusTest : public WorldTest {
protected:
    FocusTest() { engine::KeyboardFocus::Of(world).ring = &kRing; }

    // `centre` is relative to the parent: "Close" at (0, 200) under a shade at (540, 1100) lies at
    // (540, 1300) on the screen. A press adds the button's name to `clicks`.
    Button& MakeButton(GameObject& parent, const std::string& name, Vec2 centre, Vec2 size = {200, 100}) {
        GameObject& object = parent.CreateChild(name);
        object.position = {centre.x, centre.y, 0};
        // The name is captured by value, as the callback outlives the parameter.
        return object.AddComponent<Button>(
            name, [this, name] { clicks.push_back(name); }, size);
    }

    // Tells whether anything took the key, so false means that the press had no effect.
    bool Press(Key key) { return world.Keys().Press(key); }
    void Press(const std::vector<Key>& keys) {
        for (Key key : keys) Press(key);
    }
    // The name of the button whose ring shows, or "".
    std::string Focused() {
        // Current() is null while no ring shows, even if a button is remembered to have the focus
        // back later.
        const Button* button = engine::KeyboardFocus::Of(world).Current();
        return button ? button->Object().Name() : "";
    }
    // Collects a fresh draw list on each call, so it shows the world as it is now, whether or not
    // a frame has run.
    int RingsDrawn() const {
        const engine::DrawList list = engine::CollectDrawList(world);
        return static_cast<int>(std::count_if(list.items.begin(), list.items.end(),
                                              [](const engine::DrawItem& item) { return item.image == &kRing; }));
    }

    // The names of the pressed buttons, in the order of the presses.
    std::vector<std::string> clicks;
};

// A screen of four buttons: one on top, two side by side below it, one at the bottom, and a shade
// that can be drawn over the bottom one.
class FourButtons : public FocusTest {
protected:
    FourButtons() {
        GameObject& screen = world.CreateObject("Screen");
        MakeButton(screen, "Top", {540, 300}, {400, 100});
        MakeButton(screen, "Left", {340, 600});
        MakeButton(screen, "Right", {740, 600});
        bottom = &MakeButton(screen, "Bottom", {540, 900}, {400, 100});
        shade = &world.CreateObject("Shade");
        // The panel is 600 tall about y 1100 and so spans 800 to 1400. That covers "Bottom", at
        // 850 to 950, and leaves "Left" and "Right", which end at 650, in the open.
        shade->position = {540, 1100, 0};
        shade->AddComponent<engine::Panel>(&kShade, Vec2{1080, 600});
        MakeButton(*shade, "Close", {0, 200});
        shade->SetActive(false);
    }
    Button* bottom = nullptr;
    GameObject* shade = nullptr;
};

TEST_F(FourButtons, TabFollowsReadingOrderAndTheArrowsGoToTheNearestButtonThatWay) {
    struct Case {
        std::vector<Key> keys;
        const char* focused;
    };
    // Reading order goes row by row from the top and from left to right within a row. From "Top"
    // the two buttons of the middle row are equally near, 200 to either side, so that order
    // decides between them.
    const Case cases[] = {
        {{Key::Tab}, "Top"},
        {{Key::Tab, Key::Tab}, "Left"},
        {{Key::Tab, Key::Tab, Key::Tab}, "Right"},
        {{Key::Tab, Key::Tab, Key::Tab, Key::Tab}, "Bottom"},
        {{Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab}, "Top"},  // round again
        {{Key::BackTab}, "Bottom"},                                   // Shift+Tab starts from the end
        {{Key::Tab, Key::BackTab}, "Bottom"},
        {{Key::Down}, "Top"},              // the first key shows where the focus starts
        {{Key::Down, Key::Down}, "Left"},  // two as near: the first in reading order
        {{Key::Down, Key::Down, Key::Right}, "Right"},
        {{Key::Down, Key::Down, Key::Right, Key::Right}, "Right"},  // nothing further that way
        {{Key::Down, Key::Down, Key::Right, Key::Down}, "Bottom"},
        {{Key::BackTab, Key::Up}, "Left"},
        {{Key::BackTab, Key::Up, Key::Up}, "Top"},
        {{Key::Tab, Key::Up}, "Top"},
        {{Key::Tab, Key::Left}, "Top"},  // "Left" lies below, not beside
    };
    for (const Case& c : cases) {
        engine::KeyboardFocus::Of(world).Hide();  // each case starts afresh
        Press(c.keys);
        EXPECT_EQ(Focused(), c.focused) << c.keys.size() << " keys, ending " << engine::KeyName(c.keys.back());
    }
}

TEST_F(FourButtons, TheRingShowsFromTheFirstKeyAndGoesWithThePointerOrTyping) {
    RunFrames(1);
    EXPECT_EQ(RingsDrawn(), 0);
    EXPECT_FALSE(engine::KeyboardFocus::Of(world).Shown());
    EXPECT_FALSE(Press(Key::Enter)) << "no ring, nothing to press";
    EXPECT_TRUE(clicks.empty());

    EXPECT_TRUE(Press(Key::Tab));
    EXPECT_EQ(Focused(), "Top");
    EXPECT_EQ(RingsDrawn(), 1);
    const engine::DrawList list = engine::CollectDrawList(world);
    auto ring =
        std::find_if(list.items.begin(), list.items.end(), [](const auto& item) { return item.image == &kRing; });
    // The area of "Top" itself: 400 by 100 about (540, 300) starts at (340, 250). The ring has to
    // reach past it on both sides.
    const engine::Rect area = {340, 250, 400, 100};
    EXPECT_LT(ring->rect.x, area.x);
    EXPECT_GT(ring->rect.x + ring->rect.w, area.x + area.w) << "the ring stands out round the button";

    // The point lies on no button, so hiding the ring does not depend on hitting one and no click
    // is recorded.
    world.Pointer().Down({10, 10});
    world.Pointer().Up({10, 10});
    EXPECT_EQ(RingsDrawn(), 0) << "a pointer press hides it";
    EXPECT_FALSE(Press(Key::Space));
    EXPECT_TRUE(clicks.empty());
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Top") << "a hidden ring starts again from the first button";

    world.Pointer().Wheel({10, 10}, 1);
    EXPECT_EQ(RingsDrawn(), 0) << "the wheel is the pointer too";
    Press(Key::Tab);
    EXPECT_FALSE(world.Keys().Type('A')) << "a letter nothing takes leaves the ring";
    EXPECT_EQ(RingsDrawn(), 1);
}

TEST_F(FourButtons, EnterAndSpacePressTheFocusedButtonAsAClickWould) {
    // Two tabs reach "Left"; the arrow then goes to "Right", so each of the two keys presses a
    // button of its own.
    Press({Key::Tab, Key::Tab});
    EXPECT_TRUE(Press(Key::Enter));
    Press(Key::Right);
    EXPECT_TRUE(Press(Key::Space));
    // Down from "Right" would lead to "Bottom", the only button below it. With that one out of use
    // the focus stays where it is.
    bottom->interactable = false;
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Right") << "a button that cannot be pressed takes no focus";
    EXPECT_EQ(clicks, (std::vector<std::string>{"Left", "Right"}));
}

TEST_F(FourButtons, AButtonUnderAPanelIsPassedByAndHasTheFocusBackWhenThePanelGoes) {
    Press(Key::BackTab);
    ASSERT_EQ(Focused(), "Bottom");
    shade->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(Focused(), "");
    EXPECT_EQ(RingsDrawn(), 0) << "no ring shows through the shade";
    EXPECT_FALSE(Press(Key::Enter));
    shade->SetActive(false);
    // No frame runs between hiding the shade and this check: whether a button is covered is worked
    // out when the focus is asked for.
    EXPECT_EQ(Focused(), "Bottom");

    shade->SetActive(true);
    // With "Bottom" covered, the first Tab begins at the top of the order instead of going on from
    // the hidden button, so the fifth is back at "Top".
    Press({Key::Tab, Key::Tab, Key::Tab, Key::Tab, Key::Tab});
    EXPECT_EQ(Focused(), "Top") << "Top, Left, Right, Close, and round again";
    Press(Key::BackTab);
    EXPECT_EQ(Focused(), "Close");
    shade->SetActive(false);
    EXPECT_EQ(Focused(), "Bottom") << "back where it was before the panel";
    // A move of its own from "Bottom" ends the memory of the earlier place, so when "Top" goes
    // next, nothing gets the focus back.
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Top");
    world.SceneRoot().FindDescendant("Top")->SetActive(false);
    EXPECT_EQ(Focused(), "") << "once it has moved on, the way back is forgotten";
    EXPECT_TRUE(clicks.empty());
}

TEST_F(FourButtons, EscapePressesTheTopmostWayBackWithinReach) {
    EXPECT_FALSE(Press(Key::Escape)) << "no way back: nothing happens";
    world.SceneRoot().FindDescendant("Right")->GetComponent<Button>()->goesBack = true;
    bottom->goesBack = true;
    // Both buttons lead back; "Bottom" was made later and lies on top, so it is the one pressed.
    EXPECT_TRUE(Press(Key::Escape));
    // The shade now covers "Bottom", so Escape passes it by and presses "Right". "Close" lies on
    // the shade but is not marked as a way back.
    shade->SetActive(true);
    EXPECT_TRUE(Press(Key::Escape));
    EXPECT_EQ(clicks, (std::vector<std::string>{"Bottom", "Right"}));
    EXPECT_FALSE(engine::KeyboardFocus::Of(world).Shown()) << "Escape needs no ring and shows none";
}

TEST_F(FourButtons, AButtonThatGoesTakesItsFocusWithIt) {
    Press(Key::BackTab);
    // The focus must let go of a button that is destroyed. `bottom` is not to be used after this
    // line.
    bottom->Object().Destroy();
    RunFrames(1);
    EXPECT_EQ(Focused(), "");
    EXPECT_FALSE(Press(Key::Enter));
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Top");
}

// Takes Enter while it is busy, as the board does while a chain is typed.
class Busy : public engine::Component, public engine::KeyHandler {
public:
    bool busy = true;
    int taken = 0;
    bool OnKeyPressed(Key key) override {
        // Returning false passes the key on to the focus; true keeps it from the focused button.
        if (!busy || key != Key::Enter) return false;
        ++taken;
        return true;
    }
    // Takes any letter while busy, which is what makes the ring hide when a letter is typed.
    bool OnLetterTyped(char) override { return busy; }
};

TEST_F(FourButtons, KeyHandlersOnScreenComeFirst) {
    Busy& board = world.CreateObject("Board").AddComponent<Busy>();
    Press(Key::Tab);
    // "Top" has the ring, but the busy handler is asked first and keeps the key, so no click is
    // recorded until it stops being busy.
    Press(Key::Enter);
    EXPECT_EQ(board.taken, 1);
    EXPECT_TRUE(clicks.empty());
    board.busy = false;
    Press(Key::Enter);
    EXPECT_EQ(clicks, std::vector<std::string>{"Top"});
    board.busy = true;
    EXPECT_TRUE(world.Keys().Type('C'));
    EXPECT_EQ(RingsDrawn(), 0) << "typing for the board hides the ring";
}

// A list 600 pixels tall of twelve buttons 150 apart, of which four show, and a button below it.
class ListOfButtons : public FocusTest {
protected:
    ListOfButtons() {
        GameObject& screen = world.CreateObject("Screen");
        GameObject& view = screen.CreateChild("List");
        // The list is centred on y 700 and so shows 400 to 1000; "Back", at 1200, lies wholly
        // below it.
        view.position = {540, 700, 0};
        list = &view.AddComponent<engine::ScrollContainer>(Vec2{600, 600});
        // 1800 pixels of content in a view of 600 leave 1200 to scroll, the offset that End
        // reaches.
        list->contentHeight = 12 * 150.0f;
        // Placed within the content, from its top: item 1 is centred on 75 and spans 25 to 125,
        // item 12 is centred on 1725.
        for (int i = 0; i < 12; ++i) MakeButton(list->Content(), "Item" + std::to_string(i + 1), {0, 75.0f + 150 * i});
        MakeButton(screen, "Back", {540, 1200});
    }
    // True if the button's whole height lies within the list; its sides are not looked at.
    bool InView(const std::string& name) const {
        const engine::Rect r = world.SceneRoot().FindDescendant(name)->GetComponent<Button>()->CanvasBounds();
        const engine::Rect area = list->CanvasBounds();
        return r.y >= area.y && r.y + r.h <= area.y + area.h;
    }
    engine::ScrollContainer* list = nullptr;
};

TEST_F(ListOfButtons, TheArrowsScrollUntilTheRingShowsThenWalkTheButtonsIntoView) {
    Press(Key::Down);
    // The list glides to its new offset, so a second of frames passes before a position is
    // checked.
    RunFrames(60);
    EXPECT_FLOAT_EQ(list->offsetMax.y, 120) << "no ring yet: the arrow scrolls the list";
    EXPECT_EQ(Focused(), "");

    Press(Key::Tab);
    // Scrolled by 120, the list shows just the last 5 pixels of item 1, which ends at 125. Item 2
    // starts at 175 and is the first one wholly in sight.
    EXPECT_EQ(Focused(), "Item2") << "the first button in sight";
    // Quick presses count from where the list is gliding to.
    Press({Key::Down, Key::Down, Key::Down, Key::Down});
    RunFrames(60);
    EXPECT_EQ(Focused(), "Item6");
    EXPECT_TRUE(InView("Item6"));
    // From the top of item 6 to the list's lower edge there must be 150 pixels: 100 for the button
    // and 50 of what follows it.
    EXPECT_GE(list->CanvasBounds().y + 600 -
                  world.SceneRoot().FindDescendant("Item6")->GetComponent<Button>()->CanvasBounds().y,
              150.0f)
        << "a little of what follows shows too";

    Press(Key::End);
    RunFrames(60);
    EXPECT_FLOAT_EQ(list->offsetMax.y, 1200) << "the page keys still scroll";
    EXPECT_EQ(Focused(), "") << "the focus has scrolled out of sight";
    // The test's first Down scrolled, but by now the keys are moving the focus, so this one picks
    // a button. At offset 1200 item 8 ends at 1175, out of sight, and item 9 starts at 1225.
    Press(Key::Down);
    EXPECT_EQ(Focused(), "Item9") << "it starts again from what is in sight";
    // Three presses go to items 10, 11 and 12, and the fourth leaves the list for the button below
    // it.
    Press({Key::Down, Key::Down, Key::Down, Key::Down});
    EXPECT_EQ(Focused(), "Back") << "past the list's last button";
    Press(Key::Up);
    EXPECT_EQ(Focused(), "Item12") << "back to the nearest in sight";

    Press(Key::Home);
    RunFrames(60);
    Press(Key::Down);
    RunFrames(60);
    EXPECT_EQ(Focused(), "Item1");
    Press(Key::Tab);
    EXPECT_EQ(Focused(), "Item2");
    Press(Key::BackTab);
    // The first of the two goes from item 2 to item 1, the start of the order; the second wraps
    // round to "Back", its end.
    Press(Key::BackTab);
    RunFrames(60);
    EXPECT_EQ(Focused(), "Back") << "Shift+Tab goes round from the first to the last";
    // The list still stands at its top, so item 12 is far out of sight. Tab order reaches it all
    // the same, and the list has to follow.
    Press(Key::BackTab);
    RunFrames(60);
    EXPECT_EQ(Focused(), "Item12") << "and into the list from its end, gliding it there";
    EXPECT_TRUE(InView("Item12"));
}

}  // namespace
}  // namespace enginetest
