/*
 * Draws a round's pictures (tiles, letters, gems, the wyrm, stars, timer and board) as lists of
 * vector shapes. The Make functions add shapes from back to front in a unit box whose y grows
 * downwards, so the order of the calls decides what covers what. The Add helpers put one feature
 * into a picture being made, and the wyrm's heads share them. The public functions at the end
 * build their pictures on the first call, keep them in local statics and hand out references.
 */
#include "BoardPictures.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Palette.h"
#include "ShapeKit.h"
#include "TileKit.h"

namespace wordwyrm::pictures {

using engine::Color;
using engine::Hex;
using engine::Rect;
using engine::Shape;
using engine::Vec2;
using engine::VectorImage;

namespace {

// --- Tiles -------------------------------------------------------------------

VectorImage MakeTileFace() {
    VectorImage img;
    img.name = "tile face";
    AddTileBody(img, Hex(0xd8c2a8), Hex(0xbba085), true);
    AddTileFace(img, kWhite, Hex(0xebe2d9), true);
    AddTileFinish(img, palette::kInk.WithAlpha(0.3f), 0.5f);
    return img;
}

// Letters are sized by their font's line; Quicksand's capitals stand about
// 0.55 of a line tall, so a box of 1.09 makes a capital of 60% of the picture.
VectorImage MakeLetter(char c, Rect box, Color fill, std::optional<Color> bottom, Color edge, float edgeWidth,
                       const char* kind) {
    VectorImage img;
    img.name = std::string(kind) + " " + c;
    Shape letter = Rounded(box, 0.0f, fill, bottom);
    letter.kind = Shape::Kind::Text;
    letter.text = std::string(1, c);
    img.shapes.push_back(Outlined(letter, edge, edgeWidth));
    return img;
}

// Picks the picture for a letter; a character that is no letter gets the blank at the end.
template <class Pictures>
const VectorImage& ForLetter(const Pictures& pictures, char c) {
    unsigned char u = static_cast<unsigned char>(c);
    // In some locales isalpha accepts letters outside A to Z, which would index past the array, so
    // the range is checked too. Lower case shares the capital's picture: 'c' gives index 2.
    if (!std::isalpha(u) || std::toupper(u) < 'A' || std::toupper(u) > 'Z') return pictures.back();
    return pictures[static_cast<std::size_t>(std::toupper(u) - 'A')];
}

// --- Gems --------------------------------------------------------------------

// A tall step-cut bar with clipped corners: no other gem stands upright like it.
std::vector<Vec2> OctagonCut() {
    const float l = 0.29f, r = 0.71f, t = 0.1f, b = 0.78f, cut = 0.09f;
    return {{l + cut, t}, {r - cut, t}, {r, t + cut}, {r, b - cut},
            {r - cut, b}, {l + cut, b}, {l, b - cut}, {l, t + cut}};
}

VectorImage MakeEmerald() {
    GemColours c{Hex(0x2f9a63), Hex(0x17603c), Hex(0x114a2e), Hex(0x0c6b3b),
                 Hex(0x7dffb6), Hex(0x8effc2), Hex(0x2fcf7a), Hex(0x0a4a28)};
    VectorImage img;
    img.name = "gem emerald";
    AddGemTile(img, c);
    std::vector<Vec2> outline = OctagonCut();
    img.shapes.push_back(Outlined(Poly(Moved(outline, {0.0f, 0.025f}), Hex(0x000000, 0.3f)), kClear, 0.0f));
    img.shapes.push_back(Outlined(Poly(outline, c.dark), c.edge, 0.012f));
    AddStepFacets(img, Scaled(outline, kFaceCentre, 0.95f), kFaceCentre, 0.62f, c);
    AddStepFacets(img, Scaled(outline, kFaceCentre, 0.59f), kFaceCentre, 0.7f, c);
    AddGlint(img, {0.38f, 0.2f}, 0.08f);
    return img;
}

// A round brilliant seen from above: an octagonal table, star facets on its
// edges and girdle facets out to the round edge.
void AddBrilliantFacets(VectorImage& img, Vec2 centre, float radius, const GemColours& c) {
    auto at = [&](float r, float angle) {
        return Vec2{centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)};
    };
    // Angles grow clockwise because y points down. A step is 22.5 degrees and the start -112.5, so
    // sector 0 ends at -67.5 and its middle, g1, points straight up.
    const float step = kPi / 8.0f, start = -kPi / 2.0f - step;
    for (int k = 0; k < 8; ++k) {
        float a = start + 2.0f * step * static_cast<float>(k);
        // The sector has two corners on the table and three on the rim. Two triangles stand on the
        // rim and one, t0-g1-t1, on the table between them. The last sector's t1 meets the first
        // one's t0, which closes the ring.
        Vec2 t0 = at(radius * 0.52f, a), t1 = at(radius * 0.52f, a + 2 * step);
        Vec2 g0 = at(radius, a), g1 = at(radius, a + step), g2 = at(radius, a + 2 * step);
        Vec2 facing = g1 - centre;
        float lit = Lit(facing);
        // The boost of 1.15 would pass 1 once lit exceeds about 0.87, hence the cap; the factor
        // 0.75 keeps the girdle duller than the star.
        Color star = Mix(c.dark, c.light, std::min(1.0f, lit * 1.15f));
        Color girdle = Mix(c.dark, c.light, lit * 0.75f);
        Color edge = c.light.WithAlpha(0.3f);
        img.shapes.push_back(Outlined(Poly({t0, g0, g1}, girdle), edge, 0.004f));
        img.shapes.push_back(Outlined(Poly({t1, g1, g2}, Mix(girdle, c.dark, 0.35f)), edge, 0.004f));
        img.shapes.push_back(Outlined(Poly({t0, g1, t1}, star), edge, 0.004f));
    }
    // The table repeats the facets' angles and their 0.52 of the radius, so the two figures must
    // change together.
    std::vector<Vec2> table;
    for (int k = 0; k < 8; ++k) table.push_back(at(radius * 0.52f, start + 2.0f * step * static_cast<float>(k)));
    img.shapes.push_back(Outlined(Poly(table, c.tableTop, c.tableBottom), c.light.WithAlpha(0.5f), 0.005f));
}

VectorImage MakeSapphire() {
    GemColours c{Hex(0x3566d6), Hex(0x1c3a94), Hex(0x152b70), Hex(0x102a8a),
                 Hex(0x8fd0ff), Hex(0xa8dcff), Hex(0x3f86f0), Hex(0x0b1c5c)};
    VectorImage img;
    img.name = "gem sapphire";
    AddGemTile(img, c);
    AddHalo(img, Hex(0x9fd4ff), 0.35f);
    const float r = 0.31f;
    img.shapes.push_back(Oval(Circle(kFaceCentre + Vec2{0, 0.025f}, r), Hex(0x000000, 0.3f)));
    img.shapes.push_back(Outlined(Oval(Circle(kFaceCentre, r), c.dark), c.edge, 0.012f));
    AddBrilliantFacets(img, kFaceCentre, r * 0.97f, c);
    AddGlint(img, {0.34f, 0.22f}, 0.09f);
    img.shapes.push_back(Oval(Circle({0.64f, 0.6f}, 0.02f), kWhite.WithAlpha(0.8f)));
    return img;
}

// Samples a heart curve from its notch (i = 0, y = 0.43 - 5 × 0.0195 ≈ 0.33). The count should
// stay even: then i = 11 lands on t = pi, the lower point at about 0.76, which an odd count would
// step over and blunt.
std::vector<Vec2> HeartCut() {
    std::vector<Vec2> points;
    for (int i = 0; i < 22; ++i) {
        float t = static_cast<float>(i) * 2.0f * kPi / 22.0f;
        // The whole-numbered exponent lets std::pow take negative sines and keep their sign, which
        // puts the second half of the points on the left.
        float x = 16.0f * std::pow(std::sin(t), 3.0f);
        float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
        points.push_back({0.5f + x * 0.0195f, 0.43f - y * 0.0195f});
    }
    return points;
}

VectorImage MakeAmethyst() {
    GemColours c{Hex(0x8a3fc4), Hex(0x58208c), Hex(0x431868), Hex(0x5a1a8e),
                 Hex(0xf0b8ff), Hex(0xf6c8ff), Hex(0xb45ae6), Hex(0x32104f)};
    VectorImage img;
    img.name = "gem amethyst";
    AddGemTile(img, c);
    AddHalo(img, Hex(0xf0b0ff), 0.5f);
    std::vector<Vec2> heart = HeartCut();
    Vec2 centre{0.5f, 0.46f};
    img.shapes.push_back(Poly(Moved(heart, {0.0f, 0.025f}), Hex(0x000000, 0.3f)));
    img.shapes.push_back(Outlined(Poly(heart, c.dark), c.edge, 0.012f));
    AddStepFacets(img, Scaled(heart, centre, 0.96f), centre, 0.58f, c);
    AddGlint(img, {0.33f, 0.26f}, 0.09f);
    AddGlint(img, {0.66f, 0.58f}, 0.045f);
    return img;
}

// The diamond seen from the side: a crown of facets above its widest line,
// a pavilion narrowing to a point below, each facet catching another colour.
void AddDiamondFacets(VectorImage& img) {
    const float top = 0.17f, girdle = 0.36f, point = 0.8f;
    const std::array<Vec2, 3> t{{{0.31f, top}, {0.5f, top}, {0.69f, top}}};
    const std::array<Vec2, 4> g{{{0.13f, girdle}, {0.39f, girdle}, {0.61f, girdle}, {0.87f, girdle}}};
    const Vec2 culet{0.5f, point};
    const std::array<Color, 5> crown{Hex(0xfff4b8), Hex(0xffffff), Hex(0xc8f4ff), Hex(0xffd6f0), Hex(0xe8d8ff)};
    // Going to and fro between girdle and top, three neighbours make a triangle: 7 points give 5,
    // one per crown colour.
    const std::array<Vec2, 7> strip{g[0], t[0], g[1], t[1], g[2], t[2], g[3]};
    Color seam = Hex(0xffffff, 0.7f);
    for (std::size_t i = 0; i + 2 < strip.size(); ++i)
        img.shapes.push_back(Outlined(Poly({strip[i], strip[i + 1], strip[i + 2]}, crown[i]), seam, 0.004f));
    const std::array<Color, 6> pavilion{Hex(0xb9e8ff), Hex(0x8ec8ff), Hex(0xffe08a),
                                        Hex(0xffb8e0), Hex(0xc9b2ff), Hex(0x8fe8d8)};
    const std::array<Vec2, 7> rim{g[0], Lerp(g[0], g[1], 0.5f), g[1], Lerp(g[1], g[2], 0.5f),
                                  g[2], Lerp(g[2], g[3], 0.5f), g[3]};
    for (std::size_t i = 0; i + 1 < rim.size(); ++i) {
        // The inner corner lies 45% of the way from the rim piece's middle to the culet. For i = 0
        // that middle is (0.195, 0.36) and the corner about (0.33, 0.56). Three triangles around
        // it fill the wedge, so no gap shows between them.
        Vec2 mid = Lerp(Lerp(rim[i], rim[i + 1], 0.5f), culet, 0.45f);
        img.shapes.push_back(Outlined(Poly({rim[i], rim[i + 1], mid}, Mix(pavilion[i], kWhite, 0.35f)), seam, 0.004f));
        img.shapes.push_back(Outlined(Poly({rim[i], mid, culet}, pavilion[i]), seam, 0.004f));
        img.shapes.push_back(
            Outlined(Poly({rim[i + 1], culet, mid}, Mix(pavilion[i], Hex(0x6a5acd), 0.2f)), seam, 0.004f));
    }
}

// Repeats the outer corners of AddDiamondFacets (g[0], t[0], t[2], g[3] and the culet). Change
// both together, or the facets no longer fit their outline.
std::vector<Vec2> DiamondOutline() {
    return {{0.31f, 0.17f}, {0.69f, 0.17f}, {0.87f, 0.36f}, {0.5f, 0.8f}, {0.13f, 0.36f}};
}

// Rays of light fanning out behind the diamond, kept inside the tile's face.
void AddSunburst(VectorImage& img) {
    const int rays = 12;
    for (int i = 0; i < rays; ++i) {
        // Rays stand 30 degrees apart and half is 15 × 0.45 = 6.75 degrees, so a ray is 13.5
        // degrees wide with 16.5 free before the next.
        float a = static_cast<float>(i) * 2.0f * kPi / rays, half = kPi / rays * 0.45f;
        auto at = [&](float r, float angle) {
            return Vec2{kFaceCentre.x + r * std::cos(angle), kFaceCentre.y + r * std::sin(angle)};
        };
        img.shapes.push_back(Poly({kFaceCentre, at(0.4f, a - half), at(0.4f, a + half)}, Hex(0xfff6c0, 0.3f)));
    }
}

VectorImage MakeDiamond() {
    // After AddGemTile only c.edge is read here, since AddDiamondFacets brings its own colours;
    // four entries can stay at their defaults.
    GemColours c{Hex(0xffc43d), Hex(0xe88a12), Hex(0xb8660c), {}, {}, {}, {}, Hex(0x8a5a9a)};
    VectorImage img;
    img.name = "gem diamond";
    AddGemTile(img, c);
    AddSunburst(img);
    AddHalo(img, Hex(0xfffbe0), 0.8f);
    std::vector<Vec2> outline = DiamondOutline();
    img.shapes.push_back(Poly(Moved(RoundCorners(outline, 0.02f), {0.0f, 0.03f}), Hex(0x7a3d00, 0.35f)));
    img.shapes.push_back(Outlined(Poly(RoundCorners(outline, 0.02f), Hex(0xffffff)), c.edge, 0.02f));
    AddDiamondFacets(img);
    // The facets were painted over the first outline, so its line is drawn again with a clear fill
    // that leaves them visible.
    img.shapes.push_back(Outlined(Poly(RoundCorners(outline, 0.02f), kClear), Hex(0x7a4a8a), 0.012f));
    AddGlint(img, {0.3f, 0.2f}, 0.1f);
    AddGlint(img, {0.72f, 0.5f}, 0.06f);
    img.shapes.push_back(Poly(Twinkle({0.85f, 0.12f}, 0.05f), kWhite.WithAlpha(0.9f)));
    return img;
}

// --- The wyrm ----------------------------------------------------------------

constexpr Color kWyrmShade = Hex(0x4fb872);
constexpr Color kPupil = Hex(0x2a1640);
constexpr Color kMouth = Hex(0x7a2740);
constexpr Color kHornEdge = Hex(0xc08a1a);

// A round piece of the wyrm: green, shaded towards the belly, with its darker edge.
Shape WyrmBall(Rect box, float edgeWidth) {
    return Outlined(Oval(box, palette::kWyrmBody, kWyrmShade), palette::kWyrmEdge, edgeWidth);
}

// A little golden horn, curving back (to the left) from its base.
void AddHorn(VectorImage& img, Vec2 base, float lean) {
    // A negative lean curves left: base (0.33, 0.24) with lean -0.1 puts the tip at (0.23, 0.04).
    // The corners halfway up move by 0.45 of the lean, which bends the sides.
    Vec2 tip = base + Vec2{lean, -0.2f};
    std::vector<Vec2> horn = RoundCorners({base + Vec2{-0.075f, 0.06f}, base + Vec2{-0.06f + lean * 0.45f, -0.09f}, tip,
                                           base + Vec2{0.05f + lean * 0.45f, -0.07f}, base + Vec2{0.075f, 0.05f}},
                                          0.035f);
    img.shapes.push_back(Outlined(Poly(horn, Hex(0xfff0a0), Hex(0xf5b52a)), kHornEdge, 0.014f));
    AddStroke(img, {base + Vec2{-0.025f, 0.02f}, base + Vec2{-0.02f + lean * 0.5f, -0.08f}}, 0.022f,
              kWhite.WithAlpha(0.55f));
}

// The part the heads share. A head must add it before its eyes and mouth, or the ball would cover
// them; the horns come before the ball so that it hides their feet.
void AddHeadShape(VectorImage& img) {
    AddHorn(img, {0.33f, 0.24f}, -0.1f);
    AddHorn(img, {0.62f, 0.21f}, -0.07f);
    img.shapes.push_back(WyrmBall(Around({0.5f, 0.55f}, 0.42f, 0.39f), 0.022f));
    img.shapes.push_back(Oval(Around({0.4f, 0.3f}, 0.18f, 0.07f), kWhite.WithAlpha(0.3f)));
    img.shapes.push_back(Oval(Around({0.61f, 0.73f}, 0.23f, 0.14f), palette::kWyrmBelly.WithAlpha(0.9f),
                              palette::kWyrmBelly.WithAlpha(0.6f)));
    for (Vec2 nostril : {Vec2{0.7f, 0.65f}, Vec2{0.8f, 0.645f}})
        img.shapes.push_back(Oval(Around(nostril, 0.018f, 0.012f), palette::kWyrmEdge.WithAlpha(0.7f)));
}

// The eyes' places and sizes on every head.
constexpr Vec2 kLeftEye{0.41f, 0.47f}, kRightEye{0.65f, 0.46f};
constexpr float kLeftEyeSize = 0.1f, kRightEyeSize = 0.095f;

// `look` is where the pupil sits from the eye's centre, in eye sizes.
void AddOpenEye(VectorImage& img, Vec2 centre, float size, Vec2 look = {0.25f, 0.12f}) {
    img.shapes.push_back(
        Outlined(Oval(Around(centre, size, size * 1.15f), kWhite, Hex(0xe8eef8)), palette::kWyrmEdge, 0.012f));
    // Measured in eye sizes, one look suits both eyes: the default moves the left pupil 0.025
    // right and 0.012 down. The glints are placed from the pupil, so they follow the gaze.
    Vec2 pupil = centre + look * size;
    img.shapes.push_back(Oval(Around(pupil, size * 0.66f, size * 0.76f), Hex(0x4a2a70), kPupil));
    img.shapes.push_back(Oval(Circle(pupil + Vec2{size * 0.22f, -size * 0.3f}, size * 0.26f), kWhite));
    img.shapes.push_back(Oval(Circle(pupil + Vec2{-size * 0.25f, size * 0.3f}, size * 0.11f), kWhite.WithAlpha(0.85f)));
}

void AddCheeks(VectorImage& img, Color colour, float scale) {
    img.shapes.push_back(Oval(Around({0.25f, 0.66f}, 0.065f * scale, 0.045f * scale), colour));
    img.shapes.push_back(Oval(Around({0.855f, 0.56f}, 0.035f * scale, 0.03f * scale), colour));
}

void AddSmile(VectorImage& img) {
    // With y pointing down, angles from 0 to pi trace the lower half of an oval, from (0.74, 0.73)
    // through (0.64, 0.815) to (0.54, 0.73). Closing the polygon draws the straight upper lip.
    std::vector<Vec2> mouth = Arc({0.64f, 0.73f}, 0.1f, 0.085f, 0.0f, kPi, 12);
    img.shapes.push_back(Outlined(Poly(mouth, kMouth), Hex(0x5a1a30), 0.008f));
    img.shapes.push_back(Oval(Around({0.645f, 0.785f}, 0.05f, 0.022f), Hex(0xff7a98)));
}

// Lids come down over the eyes: green caps with a dark lash line along their lower edge.
void AddClosedEye(VectorImage& img, Vec2 centre, float size) {
    img.shapes.push_back(
        Outlined(Oval(Around(centre, size, size * 1.15f), palette::kWyrmBody, kWyrmShade), palette::kWyrmEdge, 0.012f));
    AddStroke(img, Arc(centre + Vec2{0.0f, size * 0.1f}, size * 0.95f, size * 0.35f, 0.0f, kPi, 10), 0.022f, kPupil);
}

// The smiling head, its eyes open or shut.
VectorImage MakeHead(bool blinking) {
    VectorImage img;
    img.name = blinking ? "wyrm head blink" : "wyrm head";
    AddHeadShape(img);
    AddCheeks(img, palette::kWyrmCheek.WithAlpha(0.75f), 1.0f);
    for (const auto& [centre, size] : {std::pair{kLeftEye, kLeftEyeSize}, std::pair{kRightEye, kRightEyeSize}}) {
        if (blinking)
            AddClosedEye(img, centre, size);
        else
            AddOpenEye(img, centre, size);
    }
    AddSmile(img);
    return img;
}

// Brows raised where they meet, eyes looking down, the mouth turned down and a tear on its way.
VectorImage MakeSadHead() {
    VectorImage img;
    img.name = "wyrm head sad";
    AddHeadShape(img);
    AddCheeks(img, palette::kWyrmCheek.WithAlpha(0.35f), 0.9f);
    AddOpenEye(img, kLeftEye, kLeftEyeSize, {0.05f, 0.4f});
    AddOpenEye(img, kRightEye, kRightEyeSize, {0.05f, 0.4f});
    AddStroke(img, {{0.32f, 0.34f}, {0.39f, 0.32f}, {0.46f, 0.28f}}, 0.026f, palette::kWyrmEdge);
    AddStroke(img, {{0.6f, 0.27f}, {0.66f, 0.31f}, {0.73f, 0.33f}}, 0.026f, palette::kWyrmEdge);
    // Angles from 1.1 to 1.9 pi trace the oval's upper side: the middle is at 0.81 - 0.05 = 0.76
    // and the ends near 0.79, so the corners hang.
    AddStroke(img, Arc({0.64f, 0.81f}, 0.085f, 0.05f, kPi * 1.1f, kPi * 1.9f, 10), 0.024f, kMouth);
    // The arc runs 234 degrees around the bottom and leaves the top open. The point pushed after
    // it closes the drop, and must come last to lie between the arc's two ends.
    std::vector<Vec2> tear = Arc({0.36f, 0.64f}, 0.026f, 0.03f, -0.15f * kPi, 1.15f * kPi, 10);
    tear.push_back({0.36f, 0.57f});
    img.shapes.push_back(Outlined(Poly(tear, Hex(0xbfeaff), Hex(0x6cc4f0)), Hex(0x3a8cc8), 0.008f));
    return img;
}

// Eyes squeezed shut, drawn as ">" and "<".
void AddSqueezedEyes(VectorImage& img) {
    Color ink = kPupil;
    AddStroke(img, {{0.34f, 0.41f}, {0.44f, 0.47f}, {0.34f, 0.52f}}, 0.035f, ink);
    AddStroke(img, {{0.72f, 0.4f}, {0.62f, 0.46f}, {0.72f, 0.51f}}, 0.035f, ink);
}

void AddBlush(VectorImage& img) {
    AddCheeks(img, Hex(0xff4d6d, 0.85f), 1.45f);
    for (float x : {0.21f, 0.25f, 0.29f})
        AddStroke(img, {{x + 0.01f, 0.63f}, {x - 0.01f, 0.69f}}, 0.012f, Hex(0xffffff, 0.7f));
}

void AddWobblyMouth(VectorImage& img) {
    std::vector<Vec2> wave;
    // Three waves in 12 steps give 4 samples a wave, which land on crest, middle and trough and so
    // reach the full 0.018. Change the two together: with 6 steps the samples would all fall on
    // the middle line and the mouth would be flat.
    for (int i = 0; i <= 12; ++i) {
        float t = static_cast<float>(i) / 12.0f;
        wave.push_back({0.55f + 0.18f * t, 0.76f + 0.018f * std::sin(t * 3.0f * 2.0f * kPi)});
    }
    AddStroke(img, wave, 0.022f, kMouth);
}

void AddSweatDrop(VectorImage& img) {
    std::vector<Vec2> drop = Arc({0.86f, 0.31f}, 0.06f, 0.06f, -0.15f * kPi, 1.15f * kPi, 12);
    drop.push_back({0.86f, 0.16f});
    img.shapes.push_back(
        Outlined(Poly(RoundCorners(drop, 0.01f, 2), Hex(0xbfeaff), Hex(0x6cc4f0)), Hex(0x3a8cc8), 0.01f));
    img.shapes.push_back(Oval(Around({0.845f, 0.3f}, 0.014f, 0.025f), kWhite.WithAlpha(0.9f)));
}

VectorImage MakeEmbarrassedHead() {
    VectorImage img;
    img.name = "wyrm head embarrassed";
    AddHeadShape(img);
    AddBlush(img);
    AddSqueezedEyes(img);
    AddWobblyMouth(img);
    AddSweatDrop(img);
    return img;
}

// A leaf from `stem` to `tip`: two arcs meeting in points, with a midrib.
void AddLeaf(VectorImage& img, Vec2 stem, Vec2 tip, float width, float aspect) {
    Vec2 along = tip - stem, across = Normalised({-along.y, along.x}) * width;
    std::vector<Vec2> leaf;
    for (int i = 0; i <= 10; ++i) {
        float t = static_cast<float>(i) / 10.0f;
        // The sine is 0 at both ends, where the leaf comes to a point, and 1 halfway. At the
        // tail's width of 0.16 this side bulges by 0.16, the other by 0.8 of it, 0.128.
        leaf.push_back(stem + along * t + across * std::sin(t * kPi));
    }
    // The way back leaves out tip and stem, which the first loop has placed, so that no corner is
    // doubled.
    for (int i = 9; i >= 1; --i) {
        float t = static_cast<float>(i) / 10.0f;
        leaf.push_back(stem + along * t - across * std::sin(t * kPi) * 0.8f);
    }
    img.shapes.push_back(Outlined(Poly(Squeezed(leaf, aspect), Hex(0xfff0a0), Hex(0xf5b52a)), kHornEdge, 0.02f));
    AddStroke(img, {Lerp(stem, tip, 0.12f), Lerp(stem, tip, 0.8f)}, 0.022f, kHornEdge.WithAlpha(0.7f), aspect);
    AddStroke(img, {Lerp(stem, tip, 0.3f) + across * 0.45f, Lerp(stem, tip, 0.6f) + across * 0.5f}, 0.03f,
              kWhite.WithAlpha(0.5f), aspect);
}

// Drawn in square units across a box 4:3 wide: smaller and smaller round
// pieces like the body's, ending in the leaf, as on the menu's banner. `droop`
// bends the tail down from where it joins the body (negative: up); the leaf's
// tip moves by that much.
VectorImage MakeTail(float droop, std::string name) {
    constexpr float kAspect = 4.0f / 3.0f;
    struct Piece {
        Vec2 centre;
        float radius;
    };
    // The droop's share grows along the tail, while the ball at the body stays still so that the
    // joint holds. A droop of 0.12 lowers the balls by 0, 0.036 and 0.072, the leaf's stem by
    // 0.078 and its tip by 0.12.
    const std::array<Piece, 3> pieces{
        {{{0.32f, 0.56f}, 0.32f}, {{0.64f, 0.5f + droop * 0.3f}, 0.23f}, {{0.87f, 0.43f + droop * 0.6f}, 0.16f}}};
    VectorImage img;
    img.name = std::move(name);
    AddLeaf(img, {0.92f, 0.4f + droop * 0.65f}, {1.31f - droop * 0.4f, 0.05f + droop}, 0.16f, kAspect);
    // Goes from the smallest ball to the largest, so that a ball nearer the body overlaps the next
    // one out, and the leaf lies under them.
    for (auto it = pieces.rbegin(); it != pieces.rend(); ++it) {
        // Brings x from square units into the picture's 0 to 1: 0.87 becomes about 0.65. Circle
        // and Around take the aspect as well, or the balls would be stretched with the box.
        Vec2 c{it->centre.x / kAspect, it->centre.y};
        img.shapes.push_back(WyrmBall(Circle(c, it->radius, kAspect), 0.022f));
        img.shapes.push_back(
            Oval(Around(c + Vec2{-0.02f, -it->radius * 0.45f}, it->radius * 0.45f, it->radius * 0.2f, kAspect),
                 kWhite.WithAlpha(0.35f)));
    }
    return img;
}

VectorImage MakeSegment() {
    VectorImage img;
    img.name = "wyrm segment";
    img.shapes.push_back(Oval({0.1f, 0.84f, 0.8f, 0.14f}, palette::kShadow));
    img.shapes.push_back(WyrmBall({0.03f, 0.03f, 0.94f, 0.94f}, 0.03f));
    img.shapes.push_back(Oval({0.2f, 0.7f, 0.6f, 0.22f}, palette::kWyrmBelly.WithAlpha(0.55f)));
    img.shapes.push_back(Oval({0.2f, 0.1f, 0.44f, 0.2f}, kWhite.WithAlpha(0.35f), kWhite.WithAlpha(0.05f)));
    img.shapes.push_back(Oval(Around({0.3f, 0.2f}, 0.05f, 0.035f), kWhite.WithAlpha(0.6f)));
    return img;
}

// --- Results, timer, board ---------------------------------------------------

std::vector<Vec2> RoundStar(float scale, Vec2 shift = {0, 0}) {
    // The upper tip reaches 0.47 from the centre but the lower ones just 0.47 × cos 36 degrees,
    // about 0.38, down, so the centre sits below the picture's middle.
    Vec2 centre{0.5f, 0.53f};
    // Radii and rounding take the same scale, so a smaller star keeps its shape and nests evenly
    // in the full one.
    return Moved(RoundCorners(StarCorners(centre, 0.47f * scale, 0.225f * scale, 5), 0.09f * scale, 6), shift);
}

VectorImage MakeStarFull() {
    VectorImage img;
    img.name = "star full";
    img.shapes.push_back(Poly(RoundStar(1.0f, {0.0f, 0.03f}), Hex(0x7a3d00, 0.35f)));
    img.shapes.push_back(Outlined(Poly(RoundStar(1.0f), Hex(0xffb52a), Hex(0xf08a10)), Hex(0xb8600a), 0.035f));
    img.shapes.push_back(Poly(RoundStar(0.74f), Hex(0xfff27e), Hex(0xffc42a)));
    img.shapes.push_back(Poly(Scaled(RoundStar(0.44f), {0.5f, 0.4f}, 1.0f), Hex(0xffffff, 0.5f), Hex(0xffffff, 0.0f)));
    img.shapes.push_back(Oval(Around({0.4f, 0.37f}, 0.06f, 0.035f), kWhite.WithAlpha(0.85f)));
    return img;
}

VectorImage MakeStarEmpty() {
    VectorImage img;
    img.name = "star empty";
    // Outline and edge width are those of the full star, so either can take the other's place
    // without a jump.
    img.shapes.push_back(
        Outlined(Poly(RoundStar(1.0f), Hex(0x5a4a8a, 0.35f), Hex(0x3a2a6a, 0.35f)), Hex(0x8a78c0, 0.75f), 0.035f));
    img.shapes.push_back(Poly(RoundStar(0.74f, {0.0f, 0.01f}), Hex(0x1b1140, 0.16f), Hex(0x1b1140, 0.08f)));
    return img;
}

// Drawn for a box 1.9 times wider than tall.
VectorImage MakeSpeechBubble() {
    constexpr float kAspect = 1.9f, kEdge = 0.022f, kRadius = 0.3f;
    const Rect body{0.0f, 0.0f, 1.0f, 0.85f};
    // The box stretches x 1.9 times, so an even border needs less of it: 0.022 / 1.9 ≈ 0.012 at
    // the sides against 0.022 above and below.
    const Rect inner{kEdge / kAspect, kEdge, 1.0f - 2.0f * kEdge / kAspect, 0.85f - 2.0f * kEdge};
    // The tail starts at 0.7, inside the body that ends at 0.85, and hangs to 0.99. Its x values
    // are multiplied by kAspect so that rounding and inset work in square units; Squeezed turns
    // 0.361 back into 0.19.
    const std::vector<Vec2> corners{{0.19f * kAspect, 0.7f}, {0.34f * kAspect, 0.7f}, {0.03f * kAspect, 0.99f}};
    const std::vector<Vec2> tail = Squeezed(RoundCorners(corners, 0.03f), kAspect);
    const std::vector<Vec2> tailInside = Squeezed(RoundCorners(Inset(corners, kEdge), 0.02f), kAspect);
    VectorImage img;
    img.name = "speech bubble";
    img.shapes.push_back(Rounded({0.01f, 0.04f, 0.99f, 0.83f}, kRadius, palette::kShadow));
    img.shapes.push_back(Poly(Moved(tail, {0.01f, 0.03f}), palette::kShadow));
    img.shapes.push_back(Rounded(body, kRadius, palette::kPanelEdge));
    img.shapes.push_back(Poly(tail, palette::kPanelEdge));
    img.shapes.push_back(Rounded(inner, kRadius, Hex(0xfffaf0), palette::kPanel));
    // Has to follow the inner body: it covers the strip of edge from 0.828 to 0.85 where the tail
    // leaves, which joins the two. Its colour is the one the body's gradient ends in.
    img.shapes.push_back(Poly(tailInside, palette::kPanel));
    img.shapes.push_back(Rounded({0.05f, 0.06f, 0.9f, 0.22f}, 0.5f, kWhite.WithAlpha(0.7f), kWhite.WithAlpha(0.0f)));
    return img;
}

VectorImage MakeTimerBack() {
    VectorImage img;
    img.name = "timer back";
    img.shapes.push_back(Rounded({0, 0, 1, 1}, 0.5f, Hex(0x120a30, 0.75f), Hex(0x2b1b5e, 0.75f)));
    img.shapes.push_back(Rounded({0.004f, 0.06f, 0.992f, 0.4f}, 0.5f, Hex(0x000000, 0.3f), Hex(0x000000, 0.0f)));
    img.shapes.push_back(Outlined(Rounded({0, 0, 1, 1}, 0.5f, kClear), Hex(0xc9b3ff, 0.35f), 0.06f));
    return img;
}

VectorImage MakeTimerFill(const char* name, Color top, Color bottom, Color edge) {
    VectorImage img;
    img.name = name;
    img.shapes.push_back(Outlined(Rounded({0, 0, 1, 1}, 0.5f, top, bottom), edge, 0.06f));
    img.shapes.push_back(Rounded({0.01f, 0.12f, 0.98f, 0.34f}, 0.5f, kWhite.WithAlpha(0.6f), kWhite.WithAlpha(0.15f)));
    return img;
}

VectorImage MakeBoardFrame() {
    // In 38ths of the picture the margin is 1 and a cell (38 - 2) / 4 = 9. Tiles meet the wells if
    // they are laid out in the same proportions.
    constexpr float kMargin = 1.0f / 38.0f, kPitch = (1.0f - 2.0f * kMargin) / 4.0f;
    VectorImage img;
    img.name = "board frame";
    for (int i = 0; i < 3; ++i) {
        // Three faint layers, each 0.004 further in, pile up towards the panel at 0.012, so the
        // glow is weakest at its outer rim.
        float in = 0.004f * static_cast<float>(i);
        img.shapes.push_back(Rounded({in, in, 1 - 2 * in, 1 - 2 * in}, 0.075f, Hex(0xb58cff, 0.1f)));
    }
    img.shapes.push_back(Outlined(Rounded({0.012f, 0.012f, 0.976f, 0.976f}, 0.065f, Hex(0x1f1449), Hex(0x2e1d62)),
                                  Hex(0xd9c6ff, 0.55f), 0.005f));
    img.shapes.push_back(Rounded({0.016f, 0.016f, 0.968f, 0.05f}, 0.5f, Hex(0x000000, 0.25f), Hex(0x000000, 0.0f)));
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            // The first centre is at (1 + 4.5) / 38 ≈ 0.145. A well fills 0.9 of the pitch, which
            // leaves about 0.024 between neighbours.
            Vec2 c{kMargin + kPitch * (static_cast<float>(col) + 0.5f),
                   kMargin + kPitch * (static_cast<float>(row) + 0.5f)};
            float half = kPitch * 0.45f;
            img.shapes.push_back(Rounded({c.x - half, c.y - half, half * 2, half * 2}, kTileRadius, Hex(0x0e0828, 0.5f),
                                         Hex(0x3a2a78, 0.45f)));
        }
    }
    return img;
}

// A round dot fading out softly: many faint rings stacked towards a solid middle.
VectorImage MakeGlowDot(const char* name) {
    constexpr int kRings = 8;
    VectorImage img;
    img.name = name;
    for (int i = 0; i < kRings; ++i) {
        // The radius falls from 0.5 to about 0.24. Where the eight layers of 0.1 overlap they
        // cover 1 - 0.9 to the eighth, about 57%, and the dot brightens inwards step by step.
        float r = 0.5f - 0.3f * static_cast<float>(i) / kRings;
        img.shapes.push_back(Tinted(Oval(Circle({0.5f, 0.5f}, r), kWhite.WithAlpha(0.1f))));
    }
    img.shapes.push_back(Tinted(Oval(Circle({0.5f, 0.5f}, 0.19f), kWhite)));
    return img;
}

// The chain's dot has a white-hot middle, so it shows on a tile of its own colour.
VectorImage MakeChainLink() {
    VectorImage img = MakeGlowDot("chain link");
    // Unlike the dot's own ovals this one skips Tinted, so the middle stays white.
    img.shapes.push_back(Oval(Circle({0.5f, 0.5f}, 0.1f), kWhite.WithAlpha(0.85f)));
    return img;
}

VectorImage MakeParticleStar() {
    VectorImage img;
    img.name = "particle star";
    img.shapes.push_back(Tinted(Poly(RoundCorners(StarCorners({0.5f, 0.53f}, 0.5f, 0.24f, 5), 0.06f), kWhite)));
    return img;
}

VectorImage MakeGemSparkle() {
    VectorImage img;
    img.name = "gem sparkle";
    img.shapes.push_back(Oval(Circle({0.5f, 0.5f}, 0.28f), Hex(0xfff3a0, 0.35f)));
    img.shapes.push_back(Poly(Twinkle({0.5f, 0.5f}, 0.5f), Hex(0xffe27a), Hex(0xffb020)));
    img.shapes.push_back(Poly(Twinkle({0.5f, 0.5f}, 0.33f), kWhite));
    img.shapes.push_back(Poly(Twinkle({0.78f, 0.22f}, 0.14f), Hex(0xfff6c8)));
    return img;
}

}  // namespace

// As in the functions below, the static is built once, on the first call, even if threads race for
// it, and lasts until the program ends, so callers may keep its address.
const VectorImage& TileFace() {
    static const VectorImage image = MakeTileFace();
    return image;
}

const VectorImage& LetterGlyph(char c) {
    // The first call makes the whole alphabet. Entry 26, the blank, gets a name but no shapes, so
    // a character that is no letter draws nothing.
    static const std::array<VectorImage, 27> letters = [] {
        std::array<VectorImage, 27> made;
        // Half the line height of 1.09 is 0.545, which centres the box on the face; 0.11 + 0.78 /
        // 2 = 0.5 centres it sideways.
        for (char l = 'A'; l <= 'Z'; ++l)
            made[static_cast<std::size_t>(l - 'A')] = MakeLetter(l, {0.11f, kFaceCentre.y - 0.545f, 0.78f, 1.09f},
                                                                 palette::kInk, Hex(0x24123a), kClear, 0.0f, "letter");
        made.back().name = "letter blank";
        return made;
    }();
    return ForLetter(letters, c);
}

// The array is in level order, and levels outside it take the nearest gem: -1 the emerald, 7 the
// diamond. Clamping comes before the cast, which would make -1 a huge index.
const VectorImage& Gem(int level) {
    static const std::array<VectorImage, 4> gems{MakeEmerald(), MakeSapphire(), MakeAmethyst(), MakeDiamond()};
    return gems[static_cast<std::size_t>(std::clamp(level, 0, 3))];
}

const VectorImage& GemSparkle() {
    static const VectorImage image = MakeGemSparkle();
    return image;
}

const VectorImage& WyrmHead() {
    static const VectorImage image = MakeHead(false);
    return image;
}

const VectorImage& WyrmHeadEmbarrassed() {
    static const VectorImage image = MakeEmbarrassedHead();
    return image;
}

const VectorImage& WyrmHeadBlink() {
    static const VectorImage image = MakeHead(true);
    return image;
}

const VectorImage& WyrmHeadSad() {
    static const VectorImage image = MakeSadHead();
    return image;
}

// The resting tail is the sway's first frame, the very same object, so the loop below must keep
// starting with it.
const VectorImage& WyrmTail() { return *WyrmTailSway().front(); }

const std::vector<const VectorImage*>& WyrmTailSway() {
    static const VectorImage rest = MakeTail(0.0f, "wyrm tail"), down = MakeTail(0.12f, "wyrm tail down"),
                             low = MakeTail(0.24f, "wyrm tail low"), up = MakeTail(-0.04f, "wyrm tail up");
    // Six frames share four pictures, with droops of 0, 0.12, 0.24, 0.12, 0 and -0.04; starting
    // over is a small step from up to rest. An address alone does not tell the frame.
    static const std::vector<const VectorImage*> loop{&rest, &down, &low, &down, &rest, &up};
    return loop;
}

const VectorImage& WyrmSegment() {
    static const VectorImage image = MakeSegment();
    return image;
}

const VectorImage& SegmentLetter(char c) {
    static const std::array<VectorImage, 27> letters = [] {
        std::array<VectorImage, 27> made;
        // The box is larger than the picture but centred on it: -0.08 + 1.16 / 2 = 0.5. By the
        // font's 0.55 a capital stands about 0.64 of the picture tall.
        for (char l = 'A'; l <= 'Z'; ++l)
            made[static_cast<std::size_t>(l - 'A')] =
                MakeLetter(l, {-0.1f, -0.08f, 1.2f, 1.16f}, palette::kLightText, std::nullopt, palette::kWyrmEdge,
                           0.07f, "segment letter");
        made.back().name = "segment letter blank";
        return made;
    }();
    return ForLetter(letters, c);
}

const VectorImage& StarFull() {
    static const VectorImage image = MakeStarFull();
    return image;
}

const VectorImage& StarEmpty() {
    static const VectorImage image = MakeStarEmpty();
    return image;
}

const VectorImage& SpeechBubble() {
    static const VectorImage image = MakeSpeechBubble();
    return image;
}

const VectorImage& TimerBarBack() {
    static const VectorImage image = MakeTimerBack();
    return image;
}

const VectorImage& TimerBarFill() {
    static const VectorImage image = MakeTimerFill("timer fill", Hex(0xeaff5a), Hex(0x34c24a), Hex(0x1f8a3a, 0.8f));
    return image;
}

const VectorImage& TimerBarFillLow() {
    static const VectorImage image = MakeTimerFill("timer fill low", Hex(0xff9a7a), Hex(0xe0283c), Hex(0x9a1a2a, 0.8f));
    return image;
}

const VectorImage& BoardFrame() {
    static const VectorImage image = MakeBoardFrame();
    return image;
}

const VectorImage& ParticleDot() {
    static const VectorImage image = MakeGlowDot("particle dot");
    return image;
}

const VectorImage& ParticleStar() {
    static const VectorImage image = MakeParticleStar();
    return image;
}

const VectorImage& ChainLink() {
    static const VectorImage image = MakeChainLink();
    return image;
}

}  // namespace wordwyrm::pictures
