/*
 * Fills a world with still pages of pictures and texts, placed by fixed pixel positions on a 1080
 * by 1920 canvas whose y grows downwards. Each page function starts with a background over the
 * full canvas, then lays its pieces on it through helpers that end in `Place` for pictures or
 * `Caption` for texts. Both give their objects z 0, so what lies underneath is created first, and
 * that order has to be kept when a page is edited. Nothing is remembered between pages; the
 * helpers share just the constants for the cell, the board's origin and the mascot's unit.
 */
#include "ArtSheet.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "art/BoardPictures.h"
#include "art/ChallengePictures.h"
#include "art/Palette.h"
#include "art/Pictures.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace art_sheet {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using engine::VectorImage;
namespace palette = wordwyrm::palette;
namespace pictures = wordwyrm::pictures;

namespace {

// The playing screen's measures, in canvas pixels.
constexpr float kCell = 225.0f;
// Tied to kCell: the board's middle lies one and a half cells right and up, at 202.5 + 337.5 =
// 540, half the canvas width, and 1617.5 - 337.5 = 1280. A new cell size needs a new origin to
// stay centred.
constexpr Vec2 kBoardOrigin{202.5f, 1617.5f};  // centre of the bottom left cell
constexpr float kMascotUnit = 210.0f;
// The colours the board tints its tiles with: resting, selected, newly dropped in.
constexpr Color kTileResting = engine::Hex(0xfff1d6);
constexpr Color kTileSelected = engine::Hex(0xffc940);
constexpr Color kTileNew = engine::Hex(0xffe4c4);

// Hands back the new image so that a caller can adjust it further, as `TimerBar` does with the
// offset. The default tint of all ones is for pictures shown in their own colours.
engine::Image& Place(engine::World& world, const VectorImage& picture, Vec2 at, Vec2 size, Color tint = {1, 1, 1, 1}) {
    GameObject& object = world.CreateObject(picture.name);
    object.position = {at.x, at.y, 0};
    return object.AddComponent<engine::Image>(&picture, size, tint);
}

// The label's box follows the font size: 58 gives a box 1000 wide and 92.8 high.
void Caption(engine::World& world, const std::string& text, Vec2 at, float size = 30.0f,
             Color colour = palette::kLightText) {
    GameObject& object = world.CreateObject("Caption");
    object.position = {at.x, at.y, 0};
    object.AddComponent<engine::Label>(text, size, colour, Vec2{1000, size * 1.6f});
}

// The tint goes to the face alone; the glyph keeps the default, so a selected tile does not
// recolour its letter.
void LetterTile(engine::World& world, char letter, Vec2 at, float size, Color tint) {
    Place(world, pictures::TileFace(), at, {size, size}, tint);
    Place(world, pictures::LetterGlyph(letter), at, {size, size});
}

// Dividing by 0.94 turns the tile's size back into that of its cell, so the sparkle keeps its
// proportion at any size. On the board a tile is 211.5, the cell 225 and `corner` 67.5: a sparkle
// 67.5 wide, that far right of and above the centre.
void GemTile(engine::World& world, int level, Vec2 at, float size) {
    Place(world, pictures::Gem(level), at, {size, size});
    float corner = size / 0.94f * 0.3f;
    Place(world, pictures::GemSparkle(), at + Vec2{corner, -corner}, {corner, corner});
}

// The pieces' rest positions put the head high and the tail apart from the
// row; these shifts of their pictures (in mascot units, y up) join them to it.
constexpr Vec2 kHeadOffset{0.28f, -0.6f};
// The row of segments also lies at y -0.25, so this shift brings the tail level with it.
constexpr Vec2 kTailOffset{-0.26f, -0.25f};

// The mascot spelling `word` the way the game lays it out: head left, segments
// in a centred row, tail right.
void Mascot(engine::World& world, const std::string& word, Vec2 root, Vec2 headOffset = kHeadOffset,
            Vec2 tailOffset = kTailOffset) {
    const float letterWidth = 0.4f, n = static_cast<float>(word.size());
    // Turns mascot units around `root` into canvas pixels; the minus is there because mascot y
    // points up and canvas y down.
    auto canvas = [&](float x, float y) { return Vec2{root.x + x * kMascotUnit, root.y - y * kMascotUnit}; };
    Vec2 tail = canvas(0.66f + n * letterWidth * 0.5f + tailOffset.x, tailOffset.y);
    Place(world, pictures::WyrmTail(), tail, Vec2{0.8f, 0.6f} * kMascotUnit);
    for (std::size_t k = 0; k < word.size(); ++k) {
        // Subtracting (n - 1) / 2 centres the row on the root: four letters stand at -0.6, -0.2,
        // 0.2 and 0.6 units. Segments are 0.6 wide but 0.4 apart, so neighbours overlap.
        Vec2 at = canvas((static_cast<float>(k) - (n - 1.0f) * 0.5f) * letterWidth, -0.25f);
        Place(world, pictures::WyrmSegment(), at, Vec2{0.6f, 0.6f} * kMascotUnit);
        Place(world, pictures::SegmentLetter(word[k]), at, Vec2{0.42f, 0.42f} * kMascotUnit);
    }
    // Half the row's width is added to the gap, so head and tail move outwards as the word grows.
    // With four letters and the default shifts they stand at -1.2 and 1.2 units, 252 pixels either
    // side of the root.
    Vec2 head = canvas(-0.68f - n * letterWidth * 0.5f + headOffset.x, 0.5f + headOffset.y);
    Place(world, pictures::WyrmHead(), head, Vec2{1.0f, 1.0f} * kMascotUnit);
}

void TimerBar(engine::World& world, Vec2 at, float filled) {
    Place(world, pictures::TimerBarBack(), at, {920, 56});
    // The fill is anchored at the bar's left end and offset by half its own width, so it shrinks
    // towards the left. At 0.65 it is 585 wide with an offset of 292.5.
    auto& fill = Place(world, pictures::TimerBarFill(), at + Vec2{-450, 0}, {900 * filled, 40});
    fill.offset = {450 * filled, 0};
}

// Row 0 is the bottom row, so higher rows get a smaller y: cell (0, 3) is centred at (202.5,
// 942.5).
Vec2 CellCentre(int column, int row) { return {kBoardOrigin.x + kCell * column, kBoardOrigin.y - kCell * row}; }

// A chain through the cells as the game draws it: big dots on the tiles, small ones between.
void Chain(engine::World& world, const std::vector<Vec2>& cells) {
    Color gold = palette::kGold.WithAlpha(0.6f);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Place(world, pictures::ChainLink(), cells[i], Vec2{0.3f, 0.3f} * kCell, gold);
        if (i + 1 == cells.size()) break;
        Vec2 step = cells[i + 1] - cells[i];
        // Counts the intervals of about 0.09 cell in the step, rounded down. A step to the side
        // gives 11 and so 10 small dots, a diagonal one 15 and so 14. Two equal cells give 0,
        // which skips the loop and its division.
        int dots = static_cast<int>(std::hypot(step.x, step.y) / kCell / 0.09f);
        for (int k = 1; k < dots; ++k)
            Place(world, pictures::ChainLink(), cells[i] + step * (static_cast<float>(k) / static_cast<float>(dots)),
                  Vec2{0.14f, 0.14f} * kCell, gold);
    }
}

// The board's rows top first; a digit is a gem of that level, "*" the challenge gem.
void Board(engine::World& world, const std::array<const char*, 4>& rows,
           const std::vector<std::pair<int, int>>& chosen) {
    Place(world, pictures::BoardFrame(), {540, kBoardOrigin.y - kCell * 1.5f}, {kCell * 4 + 50, kCell * 4 + 50});
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            // `rows` runs from the top while `row` counts from the bottom, hence 3 - row. Each
            // string must hold at least four characters.
            char letter = rows[static_cast<std::size_t>(3 - row)][column];
            Vec2 at = CellCentre(column, row);
            if (letter >= '0' && letter <= '9') {
                GemTile(world, letter - '0', at, kCell * 0.94f);
                continue;
            }
            if (letter == '*') {
                Place(world, pictures::ChallengeGem(), at, {kCell * 0.94f, kCell * 0.94f});
                continue;
            }
            bool selected = false;
            // `chosen` holds column first, then row, counted from the bottom. Gems have already
            // left the loop body by here, so a chosen gem gets no tint, though the chain still
            // runs through it.
            for (auto [c, r] : chosen) selected = selected || (c == column && r == row);
            Color tint = selected ? kTileSelected : kTileResting;
            if (row == 0 && column == 3) tint = kTileNew;
            LetterTile(world, letter, at, kCell * 0.94f, tint);
        }
    }
    std::vector<Vec2> path;
    for (auto [c, r] : chosen) path.push_back(CellCentre(c, r));
    // Comes after all the tiles, so the dots lie over them; an empty `chosen` draws no chain.
    Chain(world, path);
}

}  // namespace

void BuildBoardPage(engine::World& world) {
    Place(world, pictures::Background(), {540, 960}, {1080, 1920});
    Caption(world, "Level 3", {540, 95}, 58);
    Caption(world, "Score: 1250", {540, 205}, 84);
    TimerBar(world, {540, 300}, 0.65f);
    Mascot(world, "WYRM", {540, 520});
    Caption(world, "WYRM", {540, 720}, 96, palette::kGold);
    // The chosen cells are row 3, the top one, which reads "WYRM" like the mascot and the caption
    // above; change the word in all three places.
    Board(world, {"WYRM", "EAT0", "SL1O", "2PU3"}, {{0, 3}, {1, 3}, {2, 3}, {3, 3}});
}

void BuildPartsPage(engine::World& world) {
    Place(world, pictures::Background(), {540, 960}, {1080, 1920});
    const Color tints[] = {kTileResting, kTileSelected, kTileNew, kTileResting};
    const char letters[] = {'W', 'Q', 'M', 'I'};
    for (int i = 0; i < 4; ++i) LetterTile(world, letters[i], {180.0f + 240 * i, 140}, 220, tints[i]);
    for (int i = 0; i < 4; ++i) GemTile(world, i, {180.0f + 240 * i, 380}, 220);

    Place(world, pictures::WyrmHead(), {130, 630}, {210, 210});
    Place(world, pictures::WyrmHeadEmbarrassed(), {350, 630}, {210, 210});
    Mascot(world, "GEMS", {540, 900});

    Place(world, pictures::Panel(), {540, 1470}, {1040, 860});
    Place(world, pictures::StarFull(), {300, 1150}, {200, 200});
    // The middle star sits 40 higher than its neighbours and reaches y 1010, 30 above the panel's
    // top edge at 1040.
    Place(world, pictures::StarFull(), {530, 1110}, {200, 200});
    Place(world, pictures::StarEmpty(), {760, 1150}, {200, 200});
    Place(world, pictures::SpeechBubble(), {610, 1430}, {820, 430});
    Caption(world, "Wow! Long word bonus!", {610, 1370}, 58, palette::kInk);
    Caption(world, "+500", {610, 1530}, 76, palette::kOrangeBottom);
    Place(world, pictures::WyrmHeadEmbarrassed(), {210, 1710}, {230, 230});
    Place(world, pictures::WyrmHead(), {450, 1710}, {150, 150});

    const Color sparks[] = {palette::kGold, palette::kPinkTop, palette::kTealTop, palette::kBlueTop};
    for (int i = 0; i < 4; ++i) {
        Place(world, pictures::ParticleStar(), {620.0f + 60 * i, 1670}, {46, 46}, sparks[i]);
        Place(world, pictures::ParticleDot(), {620.0f + 60 * i, 1730}, {40, 40}, sparks[i]);
    }
    Place(world, pictures::GemSparkle(), {900, 1700}, {80, 80});
    Place(world, pictures::StarEmpty(), {990, 1700}, {120, 120});
    // A nearly empty bar: the fill is 72 of 900 pixels wide.
    TimerBar(world, {540, 1860}, 0.08f);
}

void BuildGemsPage(engine::World& world) {
    Place(world, pictures::Background(), {540, 960}, {1080, 1920});
    // The index of the first four names is also the gem level drawn above them; the fifth belongs
    // to the challenge gem, which has no level.
    const char* names[] = {"emerald", "sapphire", "amethyst", "diamond", "challenge"};
    for (int i = 0; i < 5; ++i) {
        const float x = 116.0f + 212 * static_cast<float>(i);
        if (i < 4)
            GemTile(world, i, {x, 150}, 190);
        else
            Place(world, pictures::ChallengeGem(), {x, 150}, {190, 190});
        Caption(world, names[i], {x, 275}, 34);
        // As small as a phone shows them.
        if (i < 4)
            GemTile(world, i, {x, 400}, 90);
        else
            Place(world, pictures::ChallengeGem(), {x, 400}, {90, 90});
    }
    Caption(world, "every level of gem on one board", {540, 560}, 40);
    Board(world, {"0W12", "3A0R", "1M23", "2*30"}, {});
    Caption(world, "with the challenge gem in the bottom row", {540, 1820}, 34);
}

void BuildChallengePage(engine::World& world) {
    Place(world, pictures::Background(), {540, 960}, {1080, 1920});
    for (int i = 0; i < 4; ++i) GemTile(world, i, {140.0f + 200 * i, 140}, 180);
    // Continues the spacing of 200 from the last gem at 740.
    Place(world, pictures::ChallengeGem(), {940, 140}, {180, 180});
    Caption(world, "the board's gems, and the challenge gem", {540, 260});

    Place(world, pictures::Panel(), {540, 560}, {1000, 460});
    // The level button as the menu paints it: locked, next to play, completed.
    const Color faces[] = {pictures::kLevelFaceOpen, pictures::kLevelFaceOpen, pictures::kLevelFaceCompleted};
    // A locked button and the next one share a face colour, so the badge colour, veil and padlock
    // tell them apart.
    const Color badges[] = {engine::Hex(0xa394c4), Color{0.4980392f, 0, 0, 1}, Color{0.4980392f, 0, 0, 1}};
    for (int i = 0; i < 3; ++i) {
        Vec2 at{240.0f + 300 * i, 540};
        Place(world, pictures::LevelButtonFace(), at, {250, 250}, faces[i]);
        Place(world, pictures::LevelBadge(), at + Vec2{0, -15}, {150, 150}, badges[i]);
        Caption(world, std::to_string(i + 1), at + Vec2{0, -21}, 87);
        // Created after the face, badge and number, so that the veil covers them and the padlock
        // lies on the veil.
        if (i == 0) {
            Place(world, pictures::LockedVeil(), at, {250, 250});
            Place(world, pictures::Padlock(), at + Vec2{75, 60}, {104, 104});
        }
        if (i == 2) Place(world, pictures::GoldTick(), at + Vec2{90, -95}, {92, 92});
    }
    Caption(world, "locked, next to play, completed", {540, 740}, 30, palette::kInk);

    Place(world, pictures::Panel(), {540, 1000}, {1000, 300});
    Place(world, pictures::WordPlate(), {300, 940}, {420, 92});
    Caption(world, "coin", {300, 935}, 48, palette::kInk);
    Place(world, pictures::WordPlateFound(), {760, 940}, {420, 92});
    Place(world, pictures::Tick(), {922, 936}, {64, 64});
    Caption(world, "gold", {760, 935}, 48, palette::kInk);
    Place(world, pictures::PanelFadeBottom(), {540, 1060}, {900, 60});

    // Same centre as the badge but 160 larger, which leaves 80 pixels of rays on each side.
    Place(world, pictures::BadgeRays(), {300, 1400}, {520, 520});
    Place(world, pictures::ChallengeBadge(), {300, 1400}, {360, 360});
    Place(world, pictures::Padlock(), {720, 1300}, {200, 200});
    Place(world, pictures::Tick(), {900, 1300}, {140, 140});
    Place(world, pictures::Ribbon(), {540, 1760}, {900, 200});
    Place(world, pictures::ChallengeBadge(), {165, 1738}, {190, 190});
    // Centred 45 right of the ribbon's middle, as the badge takes up its left end.
    Caption(world, "Challenge complete!", {585, 1738}, 54, engine::Hex(0x6a3a08));
}

}  // namespace art_sheet
