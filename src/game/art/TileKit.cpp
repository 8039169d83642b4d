/*
 * Draws tiles as layers pushed back to front into a picture the caller owns. The order of calls
 * matters: body, face and finish first, as AddGemTile does, then halo, step facets and glint on
 * top. The Add functions only append, so calling one twice draws its part twice. Lit turns a
 * facet's direction into the blend between a gem's dark and light colours.
 */
#include "TileKit.h"

#include <algorithm>

#include "Palette.h"
#include "ShapeKit.h"

namespace wordwyrm::pictures {

using engine::Color;
using engine::Hex;
using engine::Shape;
using engine::Vec2;
using engine::VectorImage;

void AddTileBody(VectorImage& img, Color side, Color sideBottom, bool tinted) {
    // The shadow ends at 1.0, the thickness at 0.97 and the face at 0.88, so 0.09 of the side and
    // 0.03 of the shadow show below the face. The shadow stays untinted even when the rest is
    // tinted.
    img.shapes.push_back(Rounded({0.03f, 0.07f, 0.94f, 0.93f}, kTileRadius, palette::kShadow));
    Shape thickness = Rounded({0.0f, 0.02f, 1.0f, 0.95f}, kTileRadius, side, sideBottom);
    img.shapes.push_back(tinted ? Tinted(thickness) : thickness);
}

void AddTileFace(VectorImage& img, Color top, Color bottom, bool tinted) {
    Shape face = Rounded({0.0f, 0.0f, 1.0f, kFaceBottom}, kTileRadius, top, bottom);
    img.shapes.push_back(tinted ? Tinted(face) : face);
}

void AddTileFinish(VectorImage& img, Color rim, float gloss) {
    img.shapes.push_back(Outlined(Rounded({0.0f, 0.0f, 1.0f, 0.97f}, kTileRadius, kClear), rim, 0.014f));
    img.shapes.push_back(Outlined(Rounded({0.012f, 0.012f, 0.976f, kFaceBottom - 0.02f}, kTileRadius, kClear),
                                  kWhite.WithAlpha(gloss * 0.6f), 0.012f));
    img.shapes.push_back(
        Rounded({0.07f, 0.045f, 0.86f, 0.32f}, 0.5f, kWhite.WithAlpha(gloss), kWhite.WithAlpha(gloss * 0.05f)));
    img.shapes.push_back(Oval(Around({0.19f, 0.14f}, 0.045f, 0.026f), kWhite.WithAlpha(std::min(1.0f, gloss * 1.5f))));
}

float Lit(Vec2 direction) {
    Vec2 towardsLight = Normalised({-0.55f, -0.85f});
    Vec2 d = Normalised(direction);
    // Maps the cosine between the two directions from -1..1 to 0..1: straight up gives about 0.92,
    // straight down about 0.08, and a zero direction 0.5.
    return 0.5f + 0.5f * (d.x * towardsLight.x + d.y * towardsLight.y);
}

void AddGemTile(VectorImage& img, const GemColours& colours) {
    AddTileBody(img, colours.tileSide, Mix(colours.tileSide, Hex(0x000000), 0.35f), false);
    AddTileFace(img, colours.tileTop, colours.tileBottom, false);
    AddTileFinish(img, Hex(0x000000, 0.35f), 0.22f);
}

void AddHalo(VectorImage& img, Color colour, float strength) {
    constexpr int kRings = 7;
    for (int i = 0; i < kRings; ++i) {
        // Radii shrink from 0.41 to about 0.22 and the discs overlap, so the glow builds up
        // towards the middle, where all seven lie on each other.
        float r = 0.41f - 0.22f * static_cast<float>(i) / kRings;
        img.shapes.push_back(Oval(Circle(kFaceCentre, r), colour.WithAlpha(strength * 0.14f)));
    }
}

void AddStepFacets(VectorImage& img, const std::vector<Vec2>& outer, Vec2 centre, float tableScale,
                   const GemColours& colours) {
    std::vector<Vec2> inner = Scaled(outer, centre, tableScale);
    const std::size_t n = outer.size();
    for (std::size_t i = 0; i < n; ++i) {
        std::size_t j = (i + 1) % n;
        Vec2 facing = Lerp(outer[i], outer[j], 0.5f) - centre;
        Color shade = Mix(colours.dark, colours.light, Lit(facing));
        // Runs along the outer edge and back along the inner one; swapping the last two corners
        // would make the facet cross itself.
        img.shapes.push_back(
            Outlined(Poly({outer[i], outer[j], inner[j], inner[i]}, shade), colours.light.WithAlpha(0.35f), 0.004f));
    }
    img.shapes.push_back(
        Outlined(Poly(inner, colours.tableTop, colours.tableBottom), colours.light.WithAlpha(0.5f), 0.005f));
}

void AddGlint(VectorImage& img, Vec2 at, float size) {
    img.shapes.push_back(Poly(Twinkle(at, size), kWhite.WithAlpha(0.95f)));
    img.shapes.push_back(Oval(Circle(at, size * 0.22f), kWhite));
}

}  // namespace wordwyrm::pictures
