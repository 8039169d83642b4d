/*
 * Checks text filling, fades, drawing, clipping, grid layout and particles by building small
 * object trees in a world and reading back what they produce. The world cases add components, step
 * time with RunFrames, then look at component state or at the list that CollectDrawList makes.
 * Collecting reads the objects as they stand, so a changed text, scale or scroll offset shows in
 * the next list without a frame, while timed fades, grid positions and particle ages need frames
 * to move on. DrawTest starts its cases from a shared panel with a score label.
 */
#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/DrawList.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollContainer.h"

namespace enginetest {
namespace {

using engine::CollectDrawList;
using engine::DrawItem;
using engine::FormatText;
using engine::GameObject;
using engine::Label;
using engine::Rect;
using engine::Vec2;
using Args = std::vector<std::string>;

// Images and particle settings are given this picture's address, so it sits at namespace scope,
// where it outlives each test's world.
const engine::VectorImage kPicture{"square", {engine::Shape{}}};

TEST(FormatTextTest, FillsPlaceholdersAndLeavesEverythingElse) {
    struct Case {
        const char* format;
        Args args;
        const char* expected;
    };
    // An index may have several digits: {10} takes the eleventh argument. An index with no
    // argument, or one too large for a number, stays as written. Inserted text is not scanned
    // again, so an argument "{1}" comes out as "{1}" even though a second argument exists.
    const Case cases[] = {
        {"Score: {0}", {"12"}, "Score: 12"},
        {"{1} before {0}", {"x", "y"}, "y before x"},
        {"No words were played.{0}{0}Ah boo!", {"\n"}, "No words were played.\n\nAh boo!"},
        {"{0}{1}{2}{3}", {"B", "C", "D", "F"}, "BCDF"},
        {"{0}CWF", {"bugs"}, "bugsCWF"},
        {"{10}", {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9", "ten"}, "ten"},
        {"{0} and {1}", {"one"}, "one and {1}"},
        {"Level {0}", {}, "Level {0}"},
        {"{0}", {"{1}", "not again"}, "{1}"},
        {"{} {x} { 0} {-1} {0 }", {"A"}, "{} {x} { 0} {-1} {0 }"},
        {"{{0}}", {"A"}, "{A}"},
        {"}{0}{", {"A"}, "}A{"},
        {"unclosed {0", {"A"}, "unclosed {0"},
        {"{99999999999999999999999}", {"A"}, "{99999999999999999999999}"},
        {"", {"A"}, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatText(c.format, c.args), c.expected) << "format \"" << c.format << "\"";
}

TEST(FormatTextTest, ALabelFillsItsOwnTextOnce) {
    Label label("LEVEL {0}", 48, {}, {400, 100});
    label.FormatInPlace({"7"});
    // The first call replaced {0} in the stored text, so this one finds no placeholder left and
    // changes nothing.
    label.FormatInPlace({"8"});
    EXPECT_EQ(label.text, "LEVEL 7");
}

class WidgetTest : public WorldTest {};

// Returns the first text item that matches, or null. The pointer leads into the given list, so
// keep that list in a variable if the item is read in a later statement; a temporary list is
// enough for a comparison with null.
const DrawItem* FindText(const engine::DrawList& list, const std::string& text) {
    for (const DrawItem& item : list.items)
        if (item.kind == DrawItem::Kind::Text && item.text == text) return &item;
    return nullptr;
}

TEST_F(WidgetTest, CrossFadeAlphaFadesOverFrameTime) {
    GameObject& object = world.CreateObject("Title");
    Label& label = object.AddComponent<Label>("OH MY!!", 60, engine::Color{1, 1, 1, 1}, Vec2{800, 200});
    label.CrossFadeAlpha(0.0f, 0.5f);
    // 15 frames of 1/60 s are 0.25 s, half of the 0.5 s fade, so the opacity has gone from 1 to
    // 0.5.
    RunFrames(15);
    EXPECT_NEAR(label.Opacity(), 0.5f, 1e-4f);
    EXPECT_FALSE(world.Idle()) << "a fade keeps frames coming";
    engine::DrawList halfway = CollectDrawList(world);
    ASSERT_NE(FindText(halfway, "OH MY!!"), nullptr);
    EXPECT_NEAR(FindText(halfway, "OH MY!!")->colour.a, 0.5f, 1e-4f);
    RunFrames(15);
    // Compared exactly: after 30 frames the fade must land on its target and not on a rounded
    // value near it, since the label is left out of the list at this point.
    EXPECT_EQ(label.Opacity(), 0.0f);
    EXPECT_EQ(FindText(CollectDrawList(world), "OH MY!!"), nullptr) << "a faded-out label draws nothing";
    // Idleness is asked for one frame after the opacity reaches 0.
    RunFrames(1);
    EXPECT_TRUE(world.Idle());

    label.CrossFadeAlpha(1.0f, 0.25f);
    // 5 frames are 1/12 s, a third of the 0.25 s fade from 0 to 1.
    RunFrames(5);
    EXPECT_NEAR(label.Opacity(), 1.0f / 3, 1e-4f);
    // Replaces a fade that is still running. The five frames that follow show that the old fade
    // does not go on pulling the opacity towards 1.
    label.CrossFadeAlpha(0.2f, 0.0f);
    EXPECT_EQ(label.Opacity(), 0.2f) << "a fade of no time is immediate";
    RunFrames(5);
    EXPECT_EQ(label.Opacity(), 0.2f);
}

class DrawTest : public WorldTest {
protected:
    DrawTest() {
        GameObject& panel = world.CreateObject("Panel");
        panel.position = {540, 960, 0};
        panel.AddComponent<engine::Image>(&kPicture, Vec2{1000, 600});
        // The score has no position of its own, so it is drawn centred on the panel at (540, 960).
        scoreObject = &panel.CreateChild("Score");
        score = &scoreObject->AddComponent<Label>("Score: 0", 48, engine::Color{1, 1, 1, 1}, Vec2{400, 100});
    }
    // Collects a new list on each call, so two calls compare the world at two moments.
    std::uint64_t Fingerprint() const { return CollectDrawList(world).Fingerprint(); }

    GameObject* scoreObject = nullptr;
    Label* score = nullptr;
};

TEST_F(DrawTest, TheFingerprintChangesWithWhatIsShownAndOnlyThen) {
    const std::uint64_t shown = Fingerprint();
    RunFrames(3);
    EXPECT_EQ(Fingerprint(), shown) << "frames alone change nothing";
    // An object's name and a text set to the value it already had are not part of what is drawn,
    // so neither may alter the fingerprint.
    scoreObject->SetName("Renamed");
    score->text = "Score: 0";
    EXPECT_EQ(Fingerprint(), shown) << "nothing visible changed";

    score->text = "Score: 5";
    EXPECT_NE(Fingerprint(), shown);
    score->text = "Score: 0";
    EXPECT_EQ(Fingerprint(), shown);

    scoreObject->position.x = 10;
    EXPECT_NE(Fingerprint(), shown);
    // Each visible change is undone before the next one is made; otherwise a leftover difference
    // would satisfy the next comparison by itself.
    scoreObject->position.x = 0;
    score->colour = engine::Hex(0xFF0000);
    EXPECT_NE(Fingerprint(), shown);
    score->colour = {1, 1, 1, 1};
    scoreObject->SetActive(false);
    EXPECT_NE(Fingerprint(), shown);
    scoreObject->SetActive(true);
    EXPECT_EQ(Fingerprint(), shown);
}

TEST_F(DrawTest, ALabelIsLaidOutInItsObjectsScale) {
    scoreObject->scale = {2, 2, 1};
    engine::DrawList list = CollectDrawList(world);
    const DrawItem* item = FindText(list, "Score: 0");
    ASSERT_NE(item, nullptr);
    // The 400 by 100 label doubles to 800 by 200 about its centre (540, 960): left is 540 - 400 =
    // 140 and top is 960 - 100 = 860. The font size goes from 48 to 96 with it.
    EXPECT_EQ(item->rect, (Rect{140, 860, 800, 200}));
    EXPECT_EQ(item->fontSize, 96.0f);
    EXPECT_FALSE(item->clip.has_value());
    score->text.clear();
    EXPECT_EQ(FindText(CollectDrawList(world), ""), nullptr);
}

TEST_F(DrawTest, WhatAScrollAreaHoldsIsClippedToIt) {
    GameObject& outer = world.CreateObject("Outer");
    outer.position = {540, 960, 0};
    auto& outerScroll = outer.AddComponent<engine::ScrollContainer>(Vec2{800, 1000});
    outer.AddComponent<engine::Image>(&kPicture, Vec2{800, 1000});
    GameObject& inner = outerScroll.Content().CreateChild("Inner");
    // The content's origin lies at the top middle of the outer area, at y = 460, so the inner area
    // is centred on y = 460 + 900 = 1360.
    inner.position = {0, 900, 0};
    auto& innerScroll = inner.AddComponent<engine::ScrollContainer>(Vec2{400, 400});
    GameObject& row = outerScroll.Content().CreateChild("Row");
    row.AddComponent<Label>("row", 40, engine::Color{}, Vec2{300, 80});
    GameObject& cell = innerScroll.Content().CreateChild("Cell");
    cell.AddComponent<Label>("cell", 40, engine::Color{}, Vec2{300, 80});

    engine::DrawList list = CollectDrawList(world);
    const Rect outerArea{140, 460, 800, 1000};
    // The inner area spans y 1160 to 1560, but the outer one ends at 1460, so nested clips
    // intersect and leave a height of 300.
    const Rect innerAreaInsideOuter{340, 1160, 400, 300};
    ASSERT_NE(FindText(list, "row"), nullptr);
    EXPECT_EQ(FindText(list, "row")->clip, outerArea);
    EXPECT_EQ(FindText(list, "cell")->clip, innerAreaInsideOuter);
    EXPECT_EQ(FindText(list, "Score: 0")->clip, std::nullopt);
    for (const DrawItem& item : list.items) {
        if (item.kind == DrawItem::Kind::Picture && item.rect == outerArea) {
            EXPECT_EQ(item.clip, std::nullopt) << "an area does not clip its own picture";
        }
    }

    // What is scrolled wholly out of sight is left out; what shows in part stays, clipped.
    outerScroll.SetOffsets({0, 60}, {0, 60});
    list = CollectDrawList(world);
    EXPECT_EQ(FindText(list, "row"), nullptr);
    ASSERT_NE(FindText(list, "cell"), nullptr);
    // Scrolled by 30 the row covers 390 to 470, so its last 10 units are inside and it is drawn
    // again.
    outerScroll.SetOffsets({0, 30}, {0, 30});
    EXPECT_NE(FindText(CollectDrawList(world), "row"), nullptr);
}

TEST_F(WidgetTest, AGridPlacesItsShownChildrenInRowsAndTellsItsScrollAreaItsHeight) {
    GameObject& list = world.CreateObject("List");
    auto& scroll = list.AddComponent<engine::ScrollContainer>(Vec2{800, 300});
    auto& grid = scroll.Content().AddComponent<engine::GridLayout>(2, Vec2{300, 80}, Vec2{40, 20}, 10.0f);
    std::vector<GameObject*> entries;
    for (int i = 0; i < 4; ++i) entries.push_back(&scroll.Content().CreateChild("Entry" + std::to_string(i)));
    // A hidden child takes no cell, so the third entry moves up into the second place.
    entries[1]->SetActive(false);
    RunFrames(1);
    // Shown in order: 0, 2, 3. Columns 340 apart around x = 0, rows 100 apart below the margin.
    EXPECT_EQ(entries[0]->position, (engine::Vec3{-170, 50, 0}));
    EXPECT_EQ(entries[2]->position, (engine::Vec3{170, 50, 0}));
    EXPECT_EQ(entries[3]->position, (engine::Vec3{-170, 150, 0}));
    // Two rows: margin 10, cell 80, gap 20, cell 80, margin 10.
    EXPECT_FLOAT_EQ(grid.Height(), 200.0f);
    EXPECT_EQ(scroll.contentHeight, 200.0f);

    scroll.Content().CreateChild("Late");
    // The entry returns to its place in child order, second, and pushes the later ones along. Five
    // shown children need three rows, which makes 10 + 3 * 80 + 2 * 20 + 10 = 300.
    entries[1]->SetActive(true);
    RunFrames(1);
    EXPECT_EQ(entries[1]->position, (engine::Vec3{170, 50, 0})) << "entries fall into place on the next frame";
    EXPECT_FLOAT_EQ(grid.Height(), 300.0f);

    // A heading closes the half-filled row, takes a row of its own, and the next cell starts a row.
    GameObject& heading = scroll.Content().CreateChild("Heading");
    heading.AddComponent<engine::GridHeading>(60.0f);
    GameObject& after = scroll.Content().CreateChild("After");
    RunFrames(1);
    // The third row ends at 290, so after the gap of 20 the heading covers 310 to 370 with its
    // centre at 340. The next cell starts at 390 and has its centre at 430; its end at 470 plus
    // the margin gives 480.
    EXPECT_EQ(heading.position, (engine::Vec3{0, 340, 0}));
    EXPECT_EQ(after.position, (engine::Vec3{-170, 430, 0}));
    EXPECT_FLOAT_EQ(grid.Height(), 480.0f);
}

TEST_F(WidgetTest, ParticlesFlyForTheirLifetimeAndThenStop) {
    engine::ParticleEffect::Settings settings;
    settings.picture = &kPicture;
    settings.count = 12;
    settings.lifetime = 0.5f;
    GameObject& burst = world.CreateObject("Burst");
    burst.position = {540, 960, 0};
    auto& effect = burst.AddComponent<engine::ParticleEffect>(settings);
    RunFrames(1);
    effect.Play();
    // The particles are there as soon as Play returns, one item each, before a frame has run.
    EXPECT_EQ(CollectDrawList(world).items.size(), 12u);
    RunFrames(10);
    EXPECT_TRUE(effect.IsPlaying());
    EXPECT_FALSE(world.Idle());
    // 31 frames since Play are just over the lifetime of 0.5 s. 30 would fall on the limit itself,
    // where rounding could decide.
    RunFrames(21);
    EXPECT_FALSE(effect.IsPlaying());
    EXPECT_TRUE(CollectDrawList(world).items.empty());
}

TEST_F(WidgetTest, ParticlesWithoutColoursDoNotCrash) {
    engine::ParticleEffect::Settings settings;
    settings.picture = &kPicture;
    // With no colour to choose from, an index taken from the size of the list would have no valid
    // value; playing must still go on.
    settings.colours.clear();
    auto& effect = world.CreateObject("Burst").AddComponent<engine::ParticleEffect>(settings);
    effect.Play();
    RunFrames(2);
    EXPECT_TRUE(effect.IsPlaying());
}

}  // namespace
}  // namespace enginetest
