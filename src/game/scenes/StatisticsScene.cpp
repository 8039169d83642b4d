/*
 * Lays out the statistics screen: a title, a scrolling list of sections and a button back to the
 * menu. The scene makes the sections with empty containers and gives StatisticsController
 * functions that make a card, row or badge inside a container. Those functions place a new block
 * by counting the container's children, so blocks have to be added in the order they should
 * appear. The section heights come from the same counts and the same row constants, and are worked
 * out when asked for, so they fit whatever has been added by then.
 */
#include <algorithm>
#include <array>
#include <cmath>

#include "SceneKit.h"
#include "Scenes.h"
#include "art/BoardPictures.h"
#include "art/ChallengePictures.h"
#include "art/Palette.h"
#include "art/ScreenPictures.h"
#include "challenge/ChallengeWidgets.h"
#include "core/ComfortSettings.h"
#include "core/LargeTextLabel.h"
#include "engine/World.h"
#include "engine/ui/ScrollContainer.h"
#include "screens/ColumnLayout.h"
#include "screens/ScreenColumn.h"
#include "screens/ScrollScript.h"
#include "screens/StatisticBlockController.h"
#include "screens/StatisticsController.h"

namespace wordwyrm {

using engine::Vec2;

namespace {

constexpr engine::Color kMutedInk = engine::Hex(0x7a6590);
// With its top at 250 the list ends at 1690, which leaves 40 above the back button, whose top edge
// is at 1730.
constexpr Vec2 kScrollArea{engine::kCanvasWidth, 1440};
constexpr float kScrollTop = 250.0f;
// How much shorter than on the box the list may grow on a low window.
constexpr float kScrollGive = 840.0f;

// The sections, in scroll pixels.
constexpr float kTop = 30, kSpacing = 40, kHeading = 110, kNaughtyHeading = 150, kBottomMargin = 30;
// Row heights hold the picture and the gap after it, such as 290 for a card 270 high. They both
// place the blocks and give the sections their heights, so a picture made taller needs its row
// changed too.
constexpr float kBadgeRow = 300, kCardRow = 290, kGemCard = 250, kNaughtyRow = 75;
// Half the distance between the two columns: cards 450 wide at -235 and 235 stand 20 apart.
constexpr float kCardColumn = 235;
constexpr float kDailyRow = 170, kDailyColumn = 310;

// The little tile words on the word-count cards, one per word length.
constexpr std::array<const char*, 6> kCardWords = {"CAT", "WYRM", "WORDS", "DRAGON", "SPELLED", "TREASURE"};
constexpr std::array<pictures::ButtonStyle, 4> kCardStyles = {pictures::ButtonStyle::Teal, pictures::ButtonStyle::Pink,
                                                              pictures::ButtonStyle::Blue,
                                                              pictures::ButtonStyle::Orange};

// Every text on this screen grows with "Large text".
engine::Label& AddText(engine::GameObject& parent, const std::string& name, const std::string& text, float fontSize,
                       Vec2 position, Vec2 box, engine::Color colour,
                       engine::TextAlign align = engine::TextAlign::Centre) {
    return LargeTextLabel::Follow(kit::AddLabel(parent, name, text, fontSize, position, box, colour, align));
}

// Counts what is in the container at the moment of the call. Called before a block is created it
// gives that block's index from 0; called after, it includes the new block and gives its number
// from 1. The makers below use both, and their position sums depend on which. It returns a float
// so that halves and thirds are kept.
float Count(const engine::GameObject& container) { return static_cast<float>(container.Children().size()); }

// Sets no position, because the section is handed to the ColumnLayout together with its height.
engine::GameObject& AddSection(engine::GameObject& content, const std::string& name, const std::string& heading) {
    engine::GameObject& section = content.CreateChild(name);
    AddText(section, "Heading", heading, 64, {0, 55}, {960, 90}, palette::kGold);
    return section;
}

// `y` is the top edge of the blocks, measured from the section's top; the makers place their
// blocks downwards from there.
engine::GameObject& AddContainer(engine::GameObject& section, const std::string& name, float y) {
    engine::GameObject& container = section.CreateChild(name);
    container.position = {0, y, 0};
    return container;
}

// A card's two texts: the value as a big number above its label.
StatisticBlockController& AddCardTexts(engine::GameObject& block, Vec2 labelAt, float labelSize,
                                       engine::Color labelColour, Vec2 valueAt, float valueSize,
                                       engine::Color valueColour) {
    auto& controller = block.AddComponent<StatisticBlockController>();
    // Both texts start empty and are reached through the controller. The boxes are taller than the
    // font size so that a line fits with room to spare.
    controller.StatisticLabel =
        &AddText(block, "StatisticLabel", "", labelSize, labelAt, {420, labelSize * 1.4f}, labelColour);
    controller.StatisticValue =
        &AddText(block, "StatisticValue", "", valueSize, valueAt, {420, valueSize * 1.3f}, valueColour);
    return controller;
}

// A word-count card: the total as a big number, the word length spelled in little tiles above it.
StatisticBlockController& MakeWordCard(engine::GameObject& container) {
    // Taken before the card is created, so the first card gets 0.
    const auto index = static_cast<std::size_t>(Count(container));
    engine::GameObject& card = container.CreateChild("StatisticBlock");
    // Fills left to right, two to a row. Index 3 gives row 1 and the right column, with its centre
    // at 290 + 145 - 10 = 425.
    const float row = static_cast<float>(index / 2), column = index % 2 == 0 ? -kCardColumn : kCardColumn;
    card.position = {column, row * kCardRow + kCardRow * 0.5f - 10, 0};
    card.AddComponent<engine::Image>(&pictures::StatisticsCard(kCardStyles[index % kCardStyles.size()]),
                                     Vec2{450, 270});
    // Cards past the sixth go on showing the last word, so that the index stays inside the array.
    const std::string word = kCardWords[std::min(index, kCardWords.size() - 1)];
    // Long words get smaller tiles. TREASURE takes about 377 of the card's 450 pixels with tiles
    // of 44, where tiles of 52 would take about 445 and reach almost to the edges.
    const float tile = word.size() > 6 ? 44 : 52;
    for (std::size_t i = 0; i < word.size(); ++i) {
        engine::GameObject& t = card.CreateChild("Tile");
        // Centres the word about the card's middle with a gap of 8% of a tile: CAT has its tiles
        // at about -56, 0 and 56.
        t.position = {(static_cast<float>(i) - static_cast<float>(word.size() - 1) * 0.5f) * tile * 1.08f, -82, 0};
        t.AddComponent<engine::Image>(&pictures::TileFace(), Vec2{tile, tile}, palette::kTileDefault);
        engine::GameObject& letter = t.CreateChild("Letter");
        letter.position = {0, -tile * 0.06f, 0};
        letter.AddComponent<engine::Image>(&pictures::LetterGlyph(word[i]), Vec2{tile, tile});
    }
    return AddCardTexts(card, {0, 88}, 42, palette::kLightText, {0, 8}, 110, palette::kLightText);
}

// A daily count on a small card, three to a row: the number over its label.
StatisticBlockController& MakeDailyCard(engine::GameObject& container) {
    // Counted before the card is created, so the first three cards stand at -310, 0 and 310.
    const auto index = static_cast<std::size_t>(Count(container));
    engine::GameObject& card = container.CreateChild("StatisticBlock");
    card.position = {(static_cast<float>(index % 3) - 1.0f) * kDailyColumn, kDailyRow * 0.5f - 10, 0};
    // One step on in the colours from the word cards, so the first daily card is pink where the
    // first word card is teal.
    card.AddComponent<engine::Image>(&pictures::StatisticsCard(kCardStyles[(index + 1) % kCardStyles.size()]),
                                     Vec2{300, 160});
    auto& controller = card.AddComponent<StatisticBlockController>();
    controller.StatisticLabel = &AddText(card, "StatisticLabel", "", 42, {0, 45}, {280, 59}, palette::kLightText);
    controller.StatisticValue = &AddText(card, "StatisticValue", "", 80, {0, -20}, {280, 104}, palette::kLightText);
    return controller;
}

// The gem total on a cream card, with a little heap of gems beside it.
StatisticBlockController& MakeGemCard(engine::GameObject& container) {
    engine::GameObject& card = container.CreateChild("StatisticBlock");
    card.position = {0, kGemCard * 0.5f - 10, 0};
    card.AddComponent<engine::Image>(&pictures::Panel(), Vec2{920, 230});
    // For each gem its x, its y and its size; the place in the list also chooses the gem's
    // picture.
    const float heap[][3] = {{-320, -12, 120}, {-225, 22, 100}, {-395, 32, 90}, {-300, 52, 80}};
    for (int i = 0; i < 4; ++i) {
        engine::GameObject& gem = card.CreateChild("Gem");
        gem.position = {heap[i][0], heap[i][1], 0};
        gem.AddComponent<engine::Image>(&pictures::Gem(i), Vec2{heap[i][2], heap[i][2]});
    }
    // The texts are moved 110 to the right to clear the heap: their boxes begin at -100 and the
    // nearest gem ends at -175.
    return AddCardTexts(card, {110, 62}, 42, kMutedInk, {110, -22}, 120, palette::kInk);
}

// One rude word on a plate, with the number of times it was made in a pill.
StatisticBlockController& MakeNaughtyRow(engine::GameObject& container) {
    engine::GameObject& row = container.CreateChild("StatisticBlock");
    // The row is already a child here, so the count starts at 1 and half a row is taken off: the
    // first centre is at 37.5 and the second at 112.5.
    row.position = {0, Count(container) * kNaughtyRow - kNaughtyRow * 0.5f, 0};
    row.AddComponent<engine::Image>(&pictures::RowPlate(), Vec2{860, 64});
    engine::GameObject& pill = row.CreateChild("CountPill");
    pill.position = {350, 0, 0};
    pill.AddComponent<engine::Image>(&pictures::CountPill(), Vec2{150, 62});
    AddText(pill, "Times", "×", 42, {-36, -3}, {40, 52}, palette::kLightText);
    // The controller sits on the row, though the number it sets is inside the pill.
    auto& block = row.AddComponent<StatisticBlockController>();
    block.StatisticLabel =
        &AddText(row, "StatisticLabel", "", 42, {-110, -2}, {560, 60}, palette::kInk, engine::TextAlign::Left);
    block.StatisticValue = &AddText(pill, "StatisticValue", "", 42, {16, -3}, {90, 52}, palette::kLightText);
    return block;
}

// The line below the rude words shown that says how many more there are.
engine::Label& MakeMoreNaughtyWords(engine::GameObject& container) {
    // Being a child of the same container, this line takes a row like the words and adds to the
    // section's height. It has to be made after the words, as the count places it below those
    // already there.
    engine::GameObject& row = container.CreateChild("MoreNaughtyWords");
    row.position = {0, Count(container) * kNaughtyRow - kNaughtyRow * 0.5f, 0};
    return AddText(row, "Text", "and {0} more", 42, {0, -2}, {860, 60}, palette::kLightText.WithAlpha(0.8f));
}

// A badge on its plate: the medal the controller sets, and what it was won for.
BadgeController& MakeBadge(engine::GameObject& container) {
    engine::GameObject& row = container.CreateChild("BadgeRow");
    // Counted after the row is created, as for the rude words: the first badge is centred at 150
    // and the second at 450.
    row.position = {0, Count(container) * kBadgeRow - kBadgeRow * 0.5f, 0};
    row.AddComponent<engine::Image>(&pictures::Panel(), Vec2{880, 270});
    engine::GameObject& badge = row.CreateChild("Badge");
    badge.position = {-290, 0, 0};
    badge.AddComponent<engine::Image>(&pictures::ChallengeBadge(), Vec2{230, 230});
    // The title fills the plate's width already and keeps its size; with Large text the detail grows,
    // and the two move apart to make room for it.
    const float apart = ComfortSettings::LargeText(row.GetWorld()) ? 16.0f : 0.0f;
    kit::AddLabel(row, "Title", "Challenge complete!", 54, {120, -40 - apart}, {560, 80}, palette::kInk,
                  engine::TextAlign::Left);
    // With Large text on, the title's box ends at -16 and this one runs from -13 to 119, still
    // inside the plate, whose lower edge is at 135. The setting is read once, as the badge is
    // made.
    AddText(row, "Detail", "Every level won and every challenge word found", 42, {120, 45 + apart / 2},
            {560, 100 + apart * 2}, kMutedInk, engine::TextAlign::Left);
    // Goes on the medal's own object, beside the Image whose picture it is to change, and not on
    // the row.
    return badge.AddComponent<BadgeController>();
}

}  // namespace

void BuildStatisticsScene(engine::World& world) {
    kit::AddBackground(world);
    engine::GameObject& root = world.CreateObject("Statistics");
    // The root stands at the top middle of the canvas, so an x of 0 below means centred and y
    // counts from the top.
    root.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    ScreenColumn& screenColumn = root.AddComponent<ScreenColumn>();
    StatisticsController& stats = root.AddComponent<StatisticsController>();

    engine::Label& title = AddText(root, "Title", "Statistics", 120, {0, 135}, {1000, 170}, palette::kGold);

    engine::GameObject& view = root.CreateChild("ScrollContainer");
    // The view is placed by its centre, so half its height is added to the wanted top: 250 + 720 =
    // 970.
    view.position = {0, kScrollTop + kScrollArea.y * 0.5f, 0};
    auto& scroll = view.AddComponent<engine::ScrollContainer>(kScrollArea);
    stats.scrollScript = &view.AddComponent<ScrollScript>();
    stats.scrollScript->cont = &scroll;
    engine::GameObject& content = scroll.Content();
    auto& column = content.AddComponent<ColumnLayout>();
    column.top = kTop;
    column.spacing = kSpacing;
    column.bottom = kBottomMargin;
    // Asks the column at the time of the call, so the height takes in blocks added later. The
    // capture refers to the component itself and stays good after this function returns, for as
    // long as the component lives.
    stats.ListHeight = [&column] { return column.Height(); };

    engine::GameObject& badges = AddSection(content, "BadgeFullBlock", "Badges");
    stats.BadgeFullBlock = &badges;
    stats.BadgeContainer = &AddContainer(badges, "BadgeContainer", kHeading);
    stats.BadgePrefab = MakeBadge;
    // The first badge is the challenge's own, as its reward panel shows it; medals follow for more.
    stats.BadgeSprites.push_back(&pictures::ChallengeBadge());
    // Starts at 1 because the challenge badge has taken place 0, so the other medals keep their
    // own numbers as their places in the list.
    for (int i = 1; i < pictures::kStatisticsBadgeCount; ++i)
        stats.BadgeSprites.push_back(&pictures::StatisticsBadge(i));

    engine::GameObject& words = AddSection(content, "WordCounts", "Words made");
    stats.StatisticsContainer = &AddContainer(words, "StatisticsContainer", kHeading);

    engine::GameObject& gems = AddSection(content, "Gems", "Gems collected");
    stats.GemContainer = &AddContainer(gems, "GemContainer", kHeading);

    engine::GameObject& daily = AddSection(content, "Daily", "Daily board");
    stats.DailyContainer = &AddContainer(daily, "DailyContainer", kHeading);

    engine::GameObject& naughty = AddSection(content, "NaughtyWordsFullBlock", "Cheeky words");
    engine::GameObject& blush = naughty.CreateChild("Wyrm");
    blush.position = {-330, 50, 0};
    blush.AddComponent<engine::Image>(&pictures::WyrmHeadEmbarrassed(), Vec2{100, 100});
    // The larger heading needs more room, so the line under it moves down by 10. Its box then ends
    // at 150, exactly where the rows begin, so it can go no lower unless kNaughtyHeading grows.
    const float belowLargeHeading = ComfortSettings::LargeText(world) ? 10.0f : 0.0f;
    AddText(naughty, "Detail", "The wyrm blushed at these", 42, {0, 112 + belowLargeHeading}, {900, 56},
            palette::kLightText.WithAlpha(0.8f));
    stats.NaughtyWordsFullBlock = &naughty;
    stats.NaughtyWordsContainer = &AddContainer(naughty, "NaughtyWordsContainer", kNaughtyHeading);
    stats.MoreNaughtyWords = MakeMoreNaughtyWords;

    // One template for every block; its look depends on the container it goes in.
    engine::GameObject* wordCards = stats.StatisticsContainer;
    engine::GameObject* gemCard = stats.GemContainer;
    engine::GameObject* dailyCards = stats.DailyContainer;
    // The container pointers are copied into the function, so it must be set after the containers
    // are made.
    stats.StatisticBlock = [wordCards, gemCard,
                            dailyCards](engine::GameObject& container) -> StatisticBlockController& {
        if (&container == wordCards) return MakeWordCard(container);
        if (&container == dailyCards) return MakeDailyCard(container);
        if (&container == gemCard) return MakeGemCard(container);
        // Whatever is not one of the three containers above gets a rude-word row, so a new kind of
        // section needs its own test before this line.
        return MakeNaughtyRow(container);
    };

    engine::GameObject* badgeList = stats.BadgeContainer;
    engine::GameObject* wordList = stats.StatisticsContainer;
    engine::GameObject* naughtyList = stats.NaughtyWordsContainer;
    // Listed from top to bottom. Heights are functions because the containers are still empty
    // here; an empty one counts as its heading alone. Rounding up gives a part-filled row its full
    // height: five word cards make 3 rows, so 110 + 3 * 290 = 980.
    column.sections = {
        {&badges, [badgeList] { return kHeading + Count(*badgeList) * kBadgeRow; }},
        {&words, [wordList] { return kHeading + std::ceil(Count(*wordList) / 2) * kCardRow; }},
        {&gems, [] { return kHeading + kGemCard; }},
        {&daily, [dailyCards] { return kHeading + std::ceil(Count(*dailyCards) / 3) * kDailyRow; }},
        {&naughty, [naughtyList] { return kNaughtyHeading + Count(*naughtyList) * kNaughtyRow; }},
    };

    engine::Button& back = kit::AddButton(root, "BackButton", "ReturnToMainMenu", "Back to menu",
                                          [&stats] { stats.ReturnToMainMenu(); }, {0, 1805}, {600, 150});
    back.goesBack = true;

    // The list takes the height a taller window gives, and gives some back on a low one.
    screenColumn.Follow(title.Object(), 0.0f);
    // The list's centre goes half the way the back button goes while its height changes by the
    // whole amount, so its top edge keeps its distance from the title and its bottom edge from the
    // button.
    screenColumn.Follow(view, 0.5f);
    screenColumn.Follow(back.Object(), 1.0f);
    // The height is worked out from the fixed kScrollArea and not from the current size, so
    // repeated calls do not add up. A gain of 200 gives 1640, and the lowest window, at -840,
    // leaves 600.
    screenColumn.Grow(kScrollGive, [&scroll](float gained) { scroll.size.y = kScrollArea.y + gained; });
}

}  // namespace wordwyrm
