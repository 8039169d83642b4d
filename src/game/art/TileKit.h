#pragma once

#include <vector>

#include "engine/VectorImage.h"

// The parts every tile picture is built from, and the gem tiles' facets and shine, shared by the
// board's gems and the challenge gem. Coordinates are fractions of a square tile's box.
namespace wordwyrm::pictures {

inline constexpr float kTileRadius = 0.22f;
inline constexpr float kFaceBottom = 0.88f;  // the tile's face ends here; below is its thickness
inline constexpr engine::Vec2 kFaceCentre{0.5f, kFaceBottom * 0.5f};

// The tile's body under its face: a soft shadow and the thickness, lit from above.
void AddTileBody(engine::VectorImage& img, engine::Color side, engine::Color sideBottom, bool tinted);
void AddTileFace(engine::VectorImage& img, engine::Color top, engine::Color bottom, bool tinted);
// The darker rim around the whole tile and the glossy light across the face's top.
void AddTileFinish(engine::VectorImage& img, engine::Color rim, float gloss);

struct GemColours {
    engine::Color tileTop, tileBottom, tileSide;  // the tile the gem sits on
    engine::Color dark, light;                    // facets turned from and towards the light
    engine::Color tableTop, tableBottom;          // the flat top facet
    engine::Color edge;
};

// How much a facet facing `direction` (from the gem's centre) catches the light from the top left.
float Lit(engine::Vec2 direction);
// The untinted tile a gem sits on, in the gem's colours.
void AddGemTile(engine::VectorImage& img, const GemColours& colours);
// A soft round glow behind the gem; brighter for rarer gems.
void AddHalo(engine::VectorImage& img, engine::Color colour, float strength);
// Step-cut facets between an outline and the same outline shrunk towards its centre.
void AddStepFacets(engine::VectorImage& img, const std::vector<engine::Vec2>& outer, engine::Vec2 centre,
                   float tableScale, const GemColours& colours);
// The white glint that makes a gem shine: a twinkle and a small bright dot.
void AddGlint(engine::VectorImage& img, engine::Vec2 at, float size);

}  // namespace wordwyrm::pictures
