/*
 * Builds the menu of a challenge: a grid of level buttons, the count of words found, and two
 * hidden overlays for the word list and the reward. The controller is made first, and each builder
 * then stores pointers to its objects in the controller's fields and gives its buttons callbacks
 * into it. The controller also receives two factories, for word entries and level headings, so the
 * list can be filled after the scene is built. A ScreenColumn on the root stretches the word list
 * in a taller window. The last two functions are kit builders for fireworks and word entries, used
 * here as well.
 */
#include <string>
#include <tuple>
#include <vector>

#include "BoardSceneKit.h"
#include "ChallengeSceneKit.h"
#include "SceneKit.h"
#include "Scenes.h"
#include "art/ChallengePictures.h"
#include "art/FocusPictures.h"
#include "art/Palette.h"
#include "challenge/CelebrationScript.h"
#include "challenge/ChallengeMenuController.h"
#include "challenge/ChallengeWidgets.h"
#include "engine/World.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ParticleEffect.h"
#include "engine/ui/ScrollContainer.h"
#include "screens/ScreenColumn.h"

namespace wordwyrm {

using engine::Vec2;
using pictures::ButtonStyle;

namespace {

// The grid is three across and three down, and the goal and reward texts say "nine" in words, so
// another number needs changes there as well.
constexpr int kLevels = 9;
constexpr float kButtonSize = 250.0f;
// Centre to centre: 45 pixels lie between two buttons, and three of them span 2 * 295 + 250 = 840
// of the 950 wide panel.
constexpr float kButtonPitch = 295.0f;
constexpr float kBadgeSize = 150.0f;
// A locked level's number badge; playable ones are painted with the unlocked mark.
constexpr engine::Color kLockedBadge = engine::Hex(0xa394c4);
constexpr Vec2 kScreen{engine::kCanvasWidth, engine::kCanvasHeight};
constexpr Vec2 kWordSize = kit::kChallengeWordSize;

// A full-screen layer over the menu: the dimmed sky, catching the pointer, and a card on it.
engine::GameObject& AddOverlay(engine::GameObject& root, const std::string& name, Vec2 cardSize) {
    engine::GameObject& overlay = root.CreateChild(name);
    // The root lies at the top of the canvas, so this puts the overlay's origin in the middle of
    // the screen. Contents count from there: a negative y is in the upper half.
    overlay.position = {0, kScreen.y * 0.5f, 0};
    // The shade stays over the whole window while the card scrolls with a low window's column.
    engine::GameObject& shade = overlay.CreateChild("Shade");
    shade.AddComponent<engine::Panel>(&pictures::ScreenShade(), kScreen);
    kit::CoverScreen(shade);
    // Made after the shade so that it lies over it. AddWordsPanel finds it again by the name
    // "Card".
    kit::AddPanel(overlay, "Card", {0, 0}, cardSize);
    overlay.SetActive(false);
    return overlay;
}

// A level button: a tile as its face, the number badge as its first child, then the
// tick of a completed level and the veil and padlock of a locked one.
engine::GameObject& AddLevelButton(engine::GameObject& parent, int index, Vec2 position) {
    const Vec2 size{kButtonSize, kButtonSize};
    // `index` counts from 0 but names and labels count from 1: index 4 is "LevelButton5" and shows
    // a 5, while LevelNumber stays 4.
    engine::GameObject& object = parent.CreateChild("LevelButton" + std::to_string(index + 1));
    object.position = {position.x, position.y, 0};
    object.AddComponent<engine::Image>(&pictures::LevelButtonFace(), size, pictures::kLevelFaceOpen);
    auto& level = object.AddComponent<ChallengeButton>();
    level.LevelNumber = index;  // so that a locked button's diagnostic line names its own level
    auto& press = object.AddComponent<engine::Button>(
        "StartLevel", [&level] { level.StartLevel(); }, size);
    press.focusRing = &pictures::TileFocusRing();

    engine::GameObject& badge = object.CreateChild("LevelBadge");
    badge.position = {0, -kButtonSize * 0.06f, 0};  // the middle of the tile's face
    badge.AddComponent<engine::Image>(&pictures::LevelBadge(), Vec2{kBadgeSize, kBadgeSize}, kLockedBadge);
    kit::AddLabel(badge, "LevelNumber", std::to_string(index + 1), kBadgeSize * 0.58f, {0, -kBadgeSize * 0.04f},
                  {kBadgeSize, kBadgeSize * 0.8f}, palette::kLightText);

    engine::GameObject& done = object.CreateChild("DoneMark");
    // Set over the corner on purpose: centred at (90, -95) and 92 wide, the tick reaches 11 pixels
    // past the button's right edge and 16 past its top.
    done.position = {kButtonSize * 0.36f, -kButtonSize * 0.38f, 0};
    done.AddComponent<engine::Image>(&pictures::GoldTick(), Vec2{92, 92});

    // The last child, so the veil covers the face, the badge and the tick. The padlock is a child
    // of it, so switching LockMark on or off takes both along.
    engine::GameObject& lock = object.CreateChild("LockMark");
    lock.AddComponent<engine::Image>(&pictures::LockedVeil(), size);
    engine::GameObject& padlock = lock.CreateChild("Padlock");
    padlock.position = {kButtonSize * 0.3f, kButtonSize * 0.24f, 0};
    padlock.AddComponent<engine::Image>(&pictures::Padlock(), Vec2{104, 104});

    level.DoneMark = &done;
    level.LockMark = &lock;
    // Comes after both marks are handed over, so the button's first state can be shown on them.
    level.ShowState(false);
    return object;
}

void AddLevelGrid(engine::GameObject& root, ChallengeMenuController& menu, float centreY) {
    engine::GameObject& panel = kit::AddPanel(root, "LevelPanel", {0, centreY}, {950, 950});
    for (int i = 0; i < kLevels; ++i) {
        // Column and row run from -1 to 1 around the panel's centre: i = 0 gives (-295, -295), the
        // top left, and i = 5 gives (295, 0), the right end of the middle row.
        const Vec2 at{kButtonPitch * static_cast<float>(i % 3 - 1), kButtonPitch * static_cast<float>(i / 3 - 1)};
        // Pushed in level order, so the position in LevelButtons is the button's LevelNumber.
        menu.LevelButtons.push_back(&AddLevelButton(panel, i, at));
    }
}

void AddWordsPanel(engine::GameObject& root, ChallengeMenuController& menu, ScreenColumn& column) {
    // Static, like the heading height, because the LevelWordsHeading lambda below uses both
    // without a capture, after this function has returned.
    static constexpr Vec2 kListArea{900, 1120};
    static constexpr float kHeadingHeight = 64.0f;
    constexpr float kListCentre = -20.0f, kFade = 34.0f;
    constexpr Vec2 kCard{960, 1560};
    engine::GameObject& words = AddOverlay(root, "ChallengeWordsPanel", kCard);
    // The list grows with a taller window; what lies above it moves up, what lies below it down.
    auto above = [&column](engine::GameObject& o) { column.Follow(o, -0.5f); };
    auto below = [&column](engine::GameObject& o) { column.Follow(o, 0.5f); };
    above(kit::AddLabel(words, "Title", "Challenge words", 76, {0, -690}, {880, 110}, palette::kInk).Object());
    above(kit::AddLabel(words, "Hint", "A word counts only in its own level.", 42, {0, -618}, {880, 60},
                        palette::kInk.WithAlpha(0.75f))
              .Object());

    engine::GameObject& list = words.CreateChild("ChallengeWordScroll");
    list.position = {0, kListCentre, 0};
    auto& scroll = list.AddComponent<engine::ScrollContainer>(kListArea);
    engine::GameObject& entries = scroll.Content();
    entries.SetName("ChallengeWordListControl");
    entries.AddComponent<engine::GridLayout>(2, kWordSize, Vec2{26, 20}, kFade);
    // The fades sit over the list's ends and show that there is more above or below.
    for (auto [name, picture, y] :
         {std::tuple{"FadeTop", &pictures::PanelFadeTop(), kListCentre - (kListArea.y - kFade) * 0.5f},
          std::tuple{"FadeBottom", &pictures::PanelFadeBottom(), kListCentre + (kListArea.y - kFade) * 0.5f}}) {
        engine::GameObject& fade = words.CreateChild(name);
        fade.position = {0, y, 0};
        fade.AddComponent<engine::Image>(picture, Vec2{kListArea.x, kFade});
        // Sends the top fade up and the bottom one down, so both stay on the list's ends as it
        // grows.
        y < kListCentre ? above(fade) : below(fade);
    }
    engine::Button& close = kit::AddButton(words, "CloseWordsButton", "HideChallengeWordsPanel", "Close",
                                           [&menu] { menu.HideChallengeWordsPanel(); }, {0, 680}, {520, 150});
    close.goesBack = true;
    below(close.Object());
    auto* card = words.FindChild("Card")->GetComponent<engine::Panel>();
    // Sizes are worked out from the fixed base each time, so repeated calls do not add up. Card
    // and list grow around their centres: a gain of 200 moves each edge by 100, the same half
    // share that `above` and `below` give the parts around the list.
    column.Grow(0.0f, [card, &scroll](float gained) {
        card->size.y = kCard.y + gained;
        scroll.size.y = kListArea.y + gained;
    });

    menu.ChallengeWordsPanel = &words;
    menu.ChallengeWordListControl = &entries;
    // Must build its entries at kWordSize, which is also the cell size given to the GridLayout
    // above.
    menu.ChallengeWordPrefab = kit::AddChallengeWordEntry;
    menu.LevelWordsHeading = [](engine::GameObject& list, const std::string& text) {
        engine::GameObject& heading = list.CreateChild("LevelWordsHeading");
        heading.AddComponent<engine::GridHeading>(kHeadingHeight);
        kit::AddLabel(heading, "Text", text, 46, {0, 0}, {kListArea.x - 40, kHeadingHeight}, palette::kInk,
                      engine::TextAlign::Left);
    };
}

void AddRewardPanel(engine::GameObject& root, ChallengeMenuController& menu, const std::string& challengeName) {
    engine::GameObject& reward = AddOverlay(root, "RewardPanel", {920, 1320});
    kit::AddLabel(reward, "Title", "Badge won!", 96, {0, -540}, {860, 130}, palette::kOrangeBottom);
    engine::GameObject& rays = reward.CreateChild("Rays");
    rays.position = {0, -190, 0};
    rays.AddComponent<engine::Image>(&pictures::BadgeRays(), Vec2{720, 720});
    engine::GameObject& badge = reward.CreateChild("Badge");
    badge.position = {0, -180, 0};
    badge.AddComponent<engine::Image>(&pictures::ChallengeBadge(), Vec2{460, 460});
    engine::GameObject& sparks = reward.CreateChild("Fireworks");
    sparks.position = {0, -230, 0};
    auto& celebration = reward.AddComponent<CelebrationScript>();
    // The badge and the three bursts are handed over as pointers, so they have to be made before
    // this. Each burst is smaller and slower than the one before, from 46 stars at 900 down to 30
    // at 640.
    celebration.Pop = &badge;
    celebration.Bursts = {
        &kit::AddFireworks(sparks, "Gold", {palette::kGold, engine::Hex(0xffffff), palette::kOrangeTop}, 46, 900.0f),
        &kit::AddFireworks(sparks, "Bright", {palette::kPinkTop, palette::kTealTop, palette::kBlueTop}, 38, 760.0f),
        &kit::AddFireworks(sparks, "Last", {palette::kGold, palette::kPinkTop, engine::Hex(0xffffff)}, 30, 640.0f)};
    // The name is joined in here, once; a later change of the challenge's name would not reach
    // this text.
    kit::AddLabel(reward, "Message", "You beat all nine levels\nand found every word of\n" + challengeName + "!", 52,
                  {0, 250}, {820, 260}, palette::kInk);
    kit::AddButton(reward, "CloseRewardButton", "CloseRewardPanel", "Hooray!", [&menu] { menu.CloseRewardPanel(); },
                   {0, 520}, {560, 150})
        .goesBack = true;
    menu.RewardPanel = &reward;
}

void AddCompletionMark(engine::GameObject& root, ChallengeMenuController& menu, float centreY) {
    engine::GameObject& complete = root.CreateChild("ChallengeComplete");
    complete.position = {0, centreY, 0};
    complete.AddComponent<engine::Image>(&pictures::Ribbon(), Vec2{900, 200});
    // Shifted right to make room for the badge: the text box starts at 45 - 290 = -245, and the
    // badge ends at -375 + 95 = -280. On the other side the badge sticks out 20 pixels past the
    // ribbon.
    kit::AddLabel(complete, "Text", "Challenge complete!", 54, {45, -22}, {580, 100}, palette::kRibbonInk);
    engine::GameObject& badge = complete.CreateChild("Badge");
    badge.position = {-375, -22, 0};
    badge.AddComponent<engine::Image>(&pictures::ChallengeBadge(), Vec2{190, 190});
    complete.SetActive(false);
    menu.ChallengeComplete = &complete;
}

}  // namespace

void BuildChallengeMenuScene(engine::World& world) {
    kit::AddBackground(world);
    engine::GameObject& root = world.CreateObject("ChallengeMenu");
    // The origin is the middle of the canvas's top edge, so below x counts from the centre line
    // and y down from the top.
    root.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    ScreenColumn& column = root.AddComponent<ScreenColumn>();
    // The controller is made as the script wakes; the screen below is its scene data.
    ChallengeMenuController& menu = root.AddComponent<ChallengeMenuScript>().Controller();
    // A reference into the controller's own data, not a copy.
    const std::string& name = menu.Challenges.challengename;

    engine::Button& back = kit::AddButton(
        root, "BackButton", "ReturnToMenu", "Back", [&menu] { menu.ReturnToMenu(); }, {-390, 105}, {230, 150},
        ButtonStyle::Pink);
    back.goesBack = true;
    column.Follow(back.Object(), 0.0f);
    kit::AddLabel(root, "ChallengeTitle", name, 100, {0, 265}, {1000, 140}, palette::kGold);
    kit::AddLabel(root, "Goal", "Collect the gems in all nine levels\nand find every word to win the badge!", 42,
                  {0, 380}, {960, 120}, palette::kLightText.WithAlpha(0.85f));
    // The rows below are packed closely, so a change in one height shifts the rest: the panel
    // covers 460 to 1410, the word count 1445 to 1535, the button 1550 to 1700 and the ribbon 1715
    // to 1915.
    AddLevelGrid(root, menu, 935);
    menu.ChallengeWordsFoundText = &kit::AddLabel(root, "ChallengeWordsFoundText", "Words found: {0} / {1}", 60,
                                                  {0, 1490}, {900, 90}, palette::kLightText);
    kit::AddButton(
        root, "WordsButton", "ShowChallengeWordsPanel", "Challenge words", [&menu] { menu.ShowChallengeWordsPanel(); },
        {0, 1625}, {640, 150}, ButtonStyle::Teal);
    AddCompletionMark(root, menu, 1815);
    // The overlays are added last so that, once shown, they lie over the whole menu, the
    // completion mark included.
    AddWordsPanel(root, menu, column);
    AddRewardPanel(root, menu, name);
}

engine::ParticleEffect& kit::AddFireworks(engine::GameObject& parent, const std::string& name,
                                          std::vector<engine::Color> colours, int count, float speed) {
    // Starts from the common burst and then overrides its lifetime of 0.8. The count is left
    // alone, so "Reduce motion" still brings it to 0. Speeds are in canvas pixels: 900 gives stars
    // from 360 to 900.
    engine::ParticleEffect::Settings s = kit::Burst(parent.GetWorld(), count, std::move(colours), speed, 58.0f);
    s.lifetime = 1.2f;
    s.gravity = 520.0f;
    s.spread = 60.0f;
    return parent.CreateChild(name).AddComponent<engine::ParticleEffect>(std::move(s));
}

ChallengeWordScript& kit::AddChallengeWordEntry(engine::GameObject& list) {
    engine::GameObject& entry = list.CreateChild("ChallengeWord");
    entry.AddComponent<engine::Image>(&pictures::WordPlate(), kWordSize);
    // The same size as the plain plate and laid over it. The tick is its child, so one switch
    // turns a word from open to found.
    engine::GameObject& found = entry.CreateChild("ChallengeWordFoundImage");
    found.AddComponent<engine::Image>(&pictures::WordPlateFound(), kWordSize);
    engine::GameObject& tick = found.CreateChild("Tick");
    tick.position = {kWordSize.x * 0.5f - 48, -4, 0};
    tick.AddComponent<engine::Image>(&pictures::Tick(), Vec2{64, 64});
    found.SetActive(false);
    auto& word = entry.AddComponent<ChallengeWordScript>();
    // Made after the found plate so that the word stays readable on top of it. The box leaves 42
    // pixels free on the left and 78 on the right, where the tick goes. The text is empty until
    // the word is filled in.
    word.ChallengeWordText = &kit::AddLabel(entry, "ChallengeWordText", "", 48, {-18, -5}, {kWordSize.x - 120, 74},
                                            palette::kInk, engine::TextAlign::Left);
    word.ChallengeWordFoundImage = &found;
    return word;
}

}  // namespace wordwyrm
