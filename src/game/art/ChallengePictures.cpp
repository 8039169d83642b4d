/*
 * Builds each picture as a list of shapes in a unit box, x to the right and y downwards, pushed
 * from back to front so that shadows lie beneath what casts them. The helpers in the unnamed
 * namespace do the drawing, and the public functions at the end keep each result in a
 * function-local static and return a reference to it. One gem routine and one set of gem colours
 * serve both the tile and the badge, so a change to them shows in both. Lengths are shares of the
 * box, except in the ribbon, which is laid out in square units and then squeezed.
 */
#include "ChallengePictures.h"

#include <cmath>
#include <vector>

#include "Palette.h"
#include "ShapeKit.h"
#include "TileKit.h"

namespace wordwyrm::pictures {

using engine::Color;
using engine::Hex;
using engine::Rect;
using engine::Vec2;
using engine::VectorImage;

namespace {

// The challenge gem's colours: a ruby tile, an amber stone with a golden table.
const GemColours kGemColours{Hex(0xe0475a), Hex(0xa3203f), Hex(0x7a1631), Hex(0xc2570a),
                             Hex(0xfff0a0), Hex(0xfff6c0), Hex(0xffc43d), Hex(0x6a2400)};

// The points as drawn (`side` 1) or mirrored about the line x = `axis` (`side` -1).
std::vector<Vec2> Sided(std::vector<Vec2> points, float axis, float side) {
    // Side 1 gives x back and side -1 gives 2 * axis - x: about axis 0.5, a point at 0.3 lands on
    // 0.7. The mirrored outline runs the other way round.
    for (Vec2& p : points) p.x = axis + side * (p.x - axis);
    return points;
}

// A hexagon standing on a point, corners clockwise from the top.
std::vector<Vec2> HexagonCut(Vec2 centre, float radius) {
    std::vector<Vec2> corners;
    for (int i = 0; i < 6; ++i) {
        // y grows downwards, so minus a quarter turn points up and growing angles run clockwise,
        // 60 degrees a step.
        float a = -kPi * 0.5f + static_cast<float>(i) * kPi / 3.0f;
        corners.push_back({centre.x + radius * std::cos(a), centre.y + radius * std::sin(a)});
    }
    return corners;
}

// The cut stone itself, as the tile and the badge both show it, with a white star set in its
// middle: the challenge's own mark, which tells it from the board's gems by shape alone.
void AddHexGem(VectorImage& img, Vec2 centre, float radius) {
    // Lengths follow radius, so the tile (0.33) and the badge (0.17) get the same stone; the
    // outline's 0.012 is the one that stays fixed.
    std::vector<Vec2> outline = HexagonCut(centre, radius);
    img.shapes.push_back(Poly(Moved(outline, {0.0f, radius * 0.075f}), Hex(0x000000, 0.3f)));
    img.shapes.push_back(Outlined(Poly(outline, kGemColours.dark), kGemColours.edge, 0.012f));
    AddStepFacets(img, Scaled(outline, centre, 0.95f), centre, 0.6f, kGemColours);
    // 0.57 is the first call's 0.95 times its 0.6, so a change to either of those needs a new
    // value here to keep the relation.
    AddStepFacets(img, Scaled(outline, centre, 0.57f), centre, 0.62f, kGemColours);
    // The tips reach 0.42 radii, which keeps the star within the inner hexagon: its flat sides lie
    // 0.57 * 0.866, about 0.49 radii, from the centre.
    std::vector<Vec2> star = RoundCorners(StarCorners(centre, radius * 0.42f, radius * 0.19f, 5), radius * 0.04f, 3);
    img.shapes.push_back(Poly(Moved(star, {0.0f, radius * 0.04f}), kGemColours.edge.WithAlpha(0.6f)));
    img.shapes.push_back(Outlined(Poly(star, kWhite, Hex(0xfff0c0)), kGemColours.edge, radius * 0.035f));
}

// The halo has to precede the stone to glow from behind it, and the glint and twinkle have to
// follow the stone to be seen on top.
VectorImage MakeChallengeGem() {
    VectorImage img;
    img.name = "gem challenge";
    AddGemTile(img, kGemColours);
    AddHalo(img, Hex(0xffd88a), 0.5f);
    AddHexGem(img, kFaceCentre, 0.33f);
    AddGlint(img, {0.37f, 0.24f}, 0.085f);
    img.shapes.push_back(Poly(Twinkle({0.66f, 0.6f}, 0.045f), kWhite.WithAlpha(0.9f)));
    return img;
}

// --- The level buttons ---------------------------------------------------------

// A silver tile under a tinted white one that lets it show through, so that a dark tint
// (the completed face) reads as soft silver rather than as a dull grey.
VectorImage MakeLevelButtonFace() {
    constexpr float kTintShare = 0.6f;
    VectorImage img;
    img.name = "level button face";
    // Silver and tint alternate twice, first for the tile's body, then for its face. Each tinted
    // layer has an alpha of 0.6, so 0.4 of the silver beneath shows through whatever colour the
    // image is given. The face pair must come second, since it lies over the body.
    AddTileBody(img, Hex(0xbdb4cc), Hex(0x9d93b0), false);
    img.shapes.push_back(
        Tinted(Rounded({0.0f, 0.02f, 1.0f, 0.95f}, kTileRadius, Hex(0xe2d2bc, kTintShare), Hex(0xc8b296, kTintShare))));
    AddTileFace(img, Hex(0xf6f4fa), Hex(0xdcd8e6), false);
    img.shapes.push_back(Tinted(Rounded({0.0f, 0.0f, 1.0f, kFaceBottom}, kTileRadius, kWhite.WithAlpha(kTintShare),
                                        Hex(0xefe6da, kTintShare))));
    AddTileFinish(img, palette::kInk.WithAlpha(0.3f), 0.5f);
    return img;
}

// Only the inner disc is tinted; the ring, rim and gloss keep their own colours. The ring is what
// shows of the 0.47 disc around the 0.37 one, a band of 0.1. The shadow ends exactly at the bottom
// of the box: 0.5 + 0.03 + 0.47 = 1.
VectorImage MakeLevelBadge() {
    const Vec2 centre{0.5f, 0.5f};
    VectorImage img;
    img.name = "level badge";
    img.shapes.push_back(Oval(Circle(centre + Vec2{0.0f, 0.03f}, 0.47f), palette::kShadow));
    img.shapes.push_back(Outlined(Oval(Circle(centre, 0.47f), Hex(0xffe27a), Hex(0xe8961a)), Hex(0x9a5a10), 0.02f));
    img.shapes.push_back(Tinted(Oval(Circle(centre, 0.37f), kWhite, Hex(0xd6d6d6))));
    img.shapes.push_back(Outlined(Oval(Circle(centre, 0.37f), kClear), Hex(0x000000, 0.22f), 0.025f));
    img.shapes.push_back(Oval(Around({0.5f, 0.29f}, 0.25f, 0.1f), kWhite.WithAlpha(0.32f), kWhite.WithAlpha(0.04f)));
    return img;
}

// The bottom at 0.97 matches the tinted body layer in MakeLevelButtonFace (0.02 + 0.95), and the
// corner radius is the same, so the veil covers the face and its thickness together. Change them
// in step.
VectorImage MakeLockedVeil() {
    VectorImage img;
    img.name = "locked veil";
    img.shapes.push_back(Rounded({0.0f, 0.0f, 1.0f, 0.97f}, kTileRadius, Hex(0x2b1b5e, 0.42f), Hex(0x1b1140, 0.55f)));
    return img;
}

VectorImage MakePadlock() {
    VectorImage img;
    img.name = "padlock";
    // One open path: the left leg, a half ellipse from (0.31, 0.4) over the top at y 0.2 to (0.69,
    // 0.4), and the right leg. The feet end at y 0.55, below the body's top at 0.45, so the body
    // has to be drawn later to hide them.
    std::vector<Vec2> shackle{{0.31f, 0.55f}};
    for (Vec2 p : Arc({0.5f, 0.4f}, 0.19f, 0.2f, kPi, 2.0f * kPi, 16)) shackle.push_back(p);
    shackle.push_back({0.69f, 0.55f});
    // Stroking the same path wide and dark, then narrow and light, leaves a dark border of (0.15 -
    // 0.09) / 2 = 0.03 on each side.
    AddStroke(img, shackle, 0.15f, Hex(0x3a2356));
    AddStroke(img, shackle, 0.09f, Hex(0xe4e0ee));
    img.shapes.push_back(Rounded({0.15f, 0.49f, 0.7f, 0.5f}, 0.22f, palette::kShadow));
    img.shapes.push_back(
        Outlined(Rounded({0.15f, 0.45f, 0.7f, 0.5f}, 0.22f, Hex(0xffd24a), Hex(0xe8901a)), Hex(0x6a3a08), 0.03f));
    img.shapes.push_back(Rounded({0.22f, 0.49f, 0.56f, 0.11f}, 0.5f, kWhite.WithAlpha(0.5f), kWhite.WithAlpha(0.1f)));
    // The keyhole is a circle and a flared slot in one colour. The slot starts at 0.68, inside the
    // circle, which reaches down to 0.725, so no gap shows.
    img.shapes.push_back(Oval(Circle({0.5f, 0.66f}, 0.065f), Hex(0x5a3208)));
    img.shapes.push_back(Poly({{0.47f, 0.68f}, {0.53f, 0.68f}, {0.555f, 0.83f}, {0.445f, 0.83f}}, Hex(0x5a3208)));
    return img;
}

VectorImage MakeTick(const char* name, Color top, Color bottom, Color deep) {
    const Vec2 centre{0.5f, 0.5f};
    VectorImage img;
    img.name = name;
    img.shapes.push_back(Oval(Circle(centre + Vec2{0.0f, 0.03f}, 0.46f), palette::kShadow));
    img.shapes.push_back(Outlined(Oval(Circle(centre, 0.46f), top, bottom), deep, 0.035f));
    img.shapes.push_back(Oval(Around({0.5f, 0.27f}, 0.27f, 0.12f), kWhite.WithAlpha(0.38f), kWhite.WithAlpha(0.05f)));
    const Vec2 start{0.28f, 0.51f}, bend{0.43f, 0.67f}, end{0.73f, 0.34f};
    // The dark pass covers both arms before the white one starts. Finishing one arm at a time
    // would lay the second arm's dark edge across the first arm's white at the bend.
    for (auto [width, colour] : {std::pair{0.17f, deep}, std::pair{0.11f, kWhite}}) {
        AddStroke(img, {start, bend}, width, colour);
        AddStroke(img, {bend, end}, width, colour);
    }
    return img;
}

// --- The word list -------------------------------------------------------------

VectorImage MakeWordPlate(const char* name, Color top, Color bottom, Color edge) {
    VectorImage img;
    img.name = name;
    // The shadow runs down to 1 and the plate stops at 0.9, so a strip of 0.1 shows below it. The
    // gloss fades to alpha 0 and so leaves no lower edge across the plate.
    img.shapes.push_back(Rounded({0.0f, 0.08f, 1.0f, 0.92f}, 0.5f, palette::kInk.WithAlpha(0.16f)));
    img.shapes.push_back(Outlined(Rounded({0.0f, 0.0f, 1.0f, 0.9f}, 0.5f, top, bottom), edge, 0.04f));
    img.shapes.push_back(Rounded({0.04f, 0.1f, 0.92f, 0.28f}, 0.5f, kWhite.WithAlpha(0.5f), kWhite.WithAlpha(0.0f)));
    return img;
}

// Both ends of the gradient are the panel's cream and differ in alpha alone, so the strip thins
// out without passing through another hue.
VectorImage MakeFade(const char* name, bool solidAtTop) {
    const Color solid = palette::kPanel, clear = palette::kPanel.WithAlpha(0.0f);
    VectorImage img;
    img.name = name;
    img.shapes.push_back(Rounded({0, 0, 1, 1}, 0.0f, solidAtTop ? solid : clear, solidAtTop ? clear : solid));
    return img;
}

// --- The badge -------------------------------------------------------------------

// A ribbon tail hanging from under the rosette to a swallowtail notch; drawn on the left, mirrored
// for `side` -1.
void AddRibbonTail(VectorImage& img, float side) {
    // The point at (0.29, 0.89) lies higher than its neighbours at y 0.97 and 0.93, which cuts the
    // notch; side -1 sends it to x 0.71. The rosette hides the upper end, so the tails have to be
    // added before it.
    std::vector<Vec2> tail =
        Sided({{0.3f, 0.5f}, {0.5f, 0.56f}, {0.37f, 0.97f}, {0.29f, 0.89f}, {0.18f, 0.93f}}, 0.5f, side);
    img.shapes.push_back(Poly(Moved(tail, {0.0f, 0.02f}), palette::kShadow));
    img.shapes.push_back(Outlined(Poly(tail, palette::kPinkTop, palette::kPinkBottom), Hex(0x8a1f4a), 0.014f));
    AddStroke(img, Sided({{0.4f, 0.55f}, {0.28f, 0.9f}}, 0.5f, side), 0.035f, palette::kGold.WithAlpha(0.9f));
}

// The round layers shrink from back to front, 0.39, 0.29, 0.235 and 0.17, each leaving a ring of
// the one behind. The rosette is a star of 18 shallow points whose rounded corners read as
// scallops. Its centre sits at y 0.4 to leave room for the tails.
VectorImage MakeBadge() {
    const Vec2 centre{0.5f, 0.4f};
    VectorImage img;
    img.name = "challenge badge";
    AddRibbonTail(img, -1.0f);
    AddRibbonTail(img, 1.0f);
    std::vector<Vec2> rosette = RoundCorners(StarCorners(centre, 0.39f, 0.345f, 18), 0.03f, 3);
    img.shapes.push_back(Poly(Moved(rosette, {0.0f, 0.025f}), Hex(0x7a3d00, 0.35f)));
    img.shapes.push_back(Outlined(Poly(rosette, Hex(0xffe27a), Hex(0xf0a020)), Hex(0xa8580a), 0.016f));
    img.shapes.push_back(Outlined(Oval(Circle(centre, 0.29f), Hex(0xffd04a), Hex(0xe88a12)), Hex(0xfff3b0), 0.014f));
    img.shapes.push_back(
        Outlined(Oval(Circle(centre, 0.235f), kGemColours.tileTop, kGemColours.tileBottom), Hex(0xb8600a), 0.014f));
    AddHexGem(img, centre, 0.17f);
    img.shapes.push_back(Oval(Around({0.5f, 0.16f}, 0.2f, 0.05f), kWhite.WithAlpha(0.35f)));
    AddGlint(img, {0.4f, 0.3f}, 0.06f);
    img.shapes.push_back(Poly(Twinkle({0.78f, 0.12f}, 0.05f), kWhite.WithAlpha(0.9f)));
    return img;
}

VectorImage MakeRays() {
    const Vec2 centre{0.5f, 0.5f};
    constexpr int kRays = 16;
    VectorImage img;
    img.name = "badge rays";
    // Six faint discs, radius 0.5 down to 0.2, add up to a glow: one layer of alpha 0.07 at the
    // rim, all six in the middle, about 1 - 0.93^6 = 0.35 together.
    for (int i = 0; i < 6; ++i)
        img.shapes.push_back(Oval(Circle(centre, 0.5f - 0.06f * static_cast<float>(i)), Hex(0xffd66b, 0.07f)));
    for (int i = 0; i < kRays; ++i) {
        // A ray fills 42% of its 22.5 degree share: half is about 4.7 degrees, so the ray spans
        // about 9.5 and the gap 13. Strong and weak rays alternate, which needs an even kRays to
        // hold where the last meets the first.
        float a = static_cast<float>(i) * 2.0f * kPi / kRays, half = kPi / kRays * 0.42f;
        auto at = [&](float angle) {
            return Vec2{centre.x + 0.5f * std::cos(angle), centre.y + 0.5f * std::sin(angle)};
        };
        img.shapes.push_back(Poly({centre, at(a - half), at(a + half)}, Hex(0xffc940, i % 2 == 0 ? 0.32f : 0.18f)));
    }
    return img;
}

// Drawn in square units across a box 4.5 times wider than tall.
VectorImage MakeRibbon() {
    constexpr float kAspect = 4.5f;
    // Only x is divided, since the drawn box stretches sideways: 0.9 across becomes 0.2 here and
    // looks as long as 0.9 down.
    auto box = [](float left, float top, float width, float height) {
        return Rect{left / kAspect, top, width / kAspect, height};
    };
    const std::vector<Vec2> end{{0.0f, 0.3f}, {0.8f, 0.3f}, {0.8f, 0.97f}, {0.0f, 0.97f}, {0.28f, 0.635f}};
    const std::vector<Vec2> fold{{0.55f, 0.8f}, {0.8f, 0.8f}, {0.8f, 0.97f}};
    VectorImage img;
    img.name = "ribbon";
    // Mirroring comes before squeezing because the axis, 2.25, is in square units; the end from 0
    // to 0.8 is repeated from 4.5 to 3.7. The band follows, spanning 0.55 to 3.95, and covers the
    // inner parts of both ends. The dark fold starts at the band's bottom edge, y 0.8, and reads
    // as its underside.
    for (float side : {-1.0f, 1.0f}) {
        img.shapes.push_back(
            Outlined(Poly(Squeezed(Sided(end, kAspect * 0.5f, side), kAspect), Hex(0xe8a020), Hex(0xb8680c)),
                     Hex(0x7a4a0a), 0.02f));
        img.shapes.push_back(Poly(Squeezed(Sided(fold, kAspect * 0.5f, side), kAspect), Hex(0x6a3a08)));
    }
    img.shapes.push_back(Rounded(box(0.55f, 0.11f, 3.4f, 0.72f), 0.14f, Hex(0x7a3d00, 0.35f)));
    img.shapes.push_back(
        Outlined(Rounded(box(0.55f, 0.06f, 3.4f, 0.74f), 0.14f, Hex(0xffe27a), Hex(0xf0a020)), Hex(0xa8580a), 0.025f));
    img.shapes.push_back(Outlined(Rounded(box(0.64f, 0.14f, 3.22f, 0.58f), 0.1f, kClear), Hex(0xfff3b0, 0.8f), 0.012f));
    img.shapes.push_back(Rounded(box(0.7f, 0.1f, 3.1f, 0.22f), 0.5f, kWhite.WithAlpha(0.4f), kWhite.WithAlpha(0.05f)));
    return img;
}

}  // namespace

// This function and those below build their picture on the first call. The language runs that
// initialisation once, even with several threads, and later calls return the same object, so a
// caller may hold on to the reference.
const VectorImage& ChallengeGem() {
    static const VectorImage image = MakeChallengeGem();
    return image;
}

const VectorImage& LevelButtonFace() {
    static const VectorImage image = MakeLevelButtonFace();
    return image;
}

const VectorImage& LevelBadge() {
    static const VectorImage image = MakeLevelBadge();
    return image;
}

const VectorImage& LockedVeil() {
    static const VectorImage image = MakeLockedVeil();
    return image;
}

const VectorImage& Padlock() {
    static const VectorImage image = MakePadlock();
    return image;
}

const VectorImage& Tick() {
    static const VectorImage image = MakeTick("tick", Hex(0x86ec9f), Hex(0x2fa552), Hex(0x1f7a3c));
    return image;
}

// These golds repeat the ring and rim values in MakeLevelBadge, so change both together.
const VectorImage& GoldTick() {
    static const VectorImage image = MakeTick("gold tick", Hex(0xffe27a), Hex(0xe8961a), Hex(0x9a5a10));
    return image;
}

const VectorImage& WordPlate() {
    static const VectorImage image = MakeWordPlate("word plate", kWhite, Hex(0xfbf0da), palette::kPanelEdge);
    return image;
}

const VectorImage& WordPlateFound() {
    static const VectorImage image = MakeWordPlate("word plate found", Hex(0xe6fbdd), Hex(0xbdefb2), Hex(0x5cc07a));
    return image;
}

const VectorImage& PanelFadeTop() {
    static const VectorImage image = MakeFade("panel fade top", true);
    return image;
}

const VectorImage& PanelFadeBottom() {
    static const VectorImage image = MakeFade("panel fade bottom", false);
    return image;
}

const VectorImage& ScreenShade() {
    static const VectorImage image = [] {
        VectorImage img;
        img.name = "screen shade";
        img.shapes.push_back(Rounded({0, 0, 1, 1}, 0.0f, Hex(0x140a30, 0.62f)));
        return img;
    }();
    return image;
}

const VectorImage& ChallengeBadge() {
    static const VectorImage image = MakeBadge();
    return image;
}

const VectorImage& BadgeRays() {
    static const VectorImage image = MakeRays();
    return image;
}

const VectorImage& Ribbon() {
    static const VectorImage image = MakeRibbon();
    return image;
}

}  // namespace wordwyrm::pictures
