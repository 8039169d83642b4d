/*
 * Draws the backdrop, buttons, panel and sparkle from simple shapes in a unit box, with y
 * downwards and later shapes over earlier ones. The buttons, panel and sparkle are function-local
 * statics built on first use. The backdrop depends on the canvas size, so a map keeps one per size
 * and fills it when that size is first asked for.
 */
#include "Pictures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "Palette.h"
#include "ShapeKit.h"

namespace wordwyrm::pictures {

using engine::Color;
using engine::Rect;
using engine::Shape;
using engine::Vec2;
using engine::VectorImage;

namespace {

// The shadow reaches down to 1 and the face stops at 0.9, so a strip of 0.1 shows beneath the
// button.
VectorImage MakeButton(Color top, Color bottom) {
    VectorImage img;
    img.name = "button";
    img.shapes.push_back(Rounded({0.0f, 0.08f, 1.0f, 0.92f}, 0.45f, palette::kShadow));
    img.shapes.push_back(Outlined(Rounded({0.0f, 0.0f, 1.0f, 0.9f}, 0.45f, top, bottom), palette::kButtonEdge, 0.03f));
    img.shapes.push_back(Rounded({0.06f, 0.07f, 0.88f, 0.3f}, 0.5f, Color{1, 1, 1, 0.22f}));
    return img;
}

}  // namespace

const VectorImage& Background(Vec2 size) {
    // One picture per shape of window met; a session meets a handful.
    static std::map<std::pair<int, int>, VectorImage> made;
    // Rounding lets sizes such as 719.8 and 720.2 share one entry, and the minimum of 1 keeps the
    // divisions below from dividing by zero.
    const int width = std::max(1, static_cast<int>(std::lround(size.x)));
    const int height = std::max(1, static_cast<int>(std::lround(size.y)));
    // A known size comes back as it stands; a new entry starts empty and is filled in place. Map
    // entries do not move when others are added, so references handed out earlier stay valid.
    auto [at, isNew] = made.try_emplace({width, height});
    VectorImage& img = at->second;
    if (!isNew) return img;
    img.name = "background";
    img.shapes.push_back(Rounded({0, 0, 1, 1}, 0.0f, palette::kSkyTop, palette::kSkyBottom));
    // The design's pattern, a portrait screen wide and high, repeats across the canvas from its
    // bottom left, so that the dots stay round and the hills their height at any shape.
    const float tileW = engine::kCanvasWidth / static_cast<float>(width);
    const float tileH = engine::kCanvasHeight / static_cast<float>(height);
    // Rounding up covers the remainder: a canvas 1.5 times the design's width has tileW 0.67 and
    // gets 2 columns, the second running past the right edge.
    const int across = static_cast<int>(std::ceil(1.0f / tileW));
    const int down = static_cast<int>(std::ceil(1.0f / tileH));
    // Soft glowing dots, like fireflies over a meadow at dusk.
    const float dots[][3] = {{0.12f, 0.08f, 0.05f}, {0.85f, 0.14f, 0.08f}, {0.7f, 0.42f, 0.04f},
                             {0.1f, 0.55f, 0.07f},  {0.92f, 0.7f, 0.05f},  {0.3f, 0.86f, 0.09f},
                             {0.55f, 0.22f, 0.03f}, {0.25f, 0.33f, 0.025f}};
    for (int i = 0; i < across; ++i)
        for (int j = 0; j < down; ++j) {
            // Row 0 stands on the bottom edge and later rows go up, so the top row may start above
            // the box.
            const Vec2 origin{i * tileW, 1.0f - (j + 1) * tileH};
            for (const auto& d : dots) {
                const Vec2 centre{origin.x + d[0] * tileW, origin.y + d[1] * tileH};
                const float r = d[2] * tileW;
                // In canvas units the half width is d[2] * kCanvasWidth and the half height d[2] *
                // kCanvasHeight * 0.5625, so the dots are round when 0.5625 is the design's width
                // over its height.
                img.shapes.push_back(Oval({centre.x - r, centre.y - r * tileH / tileW * 0.5625f, r * 2.0f,
                                           r * 2.0f * tileH / tileW * 0.5625f},
                                          Color{1, 0.95f, 0.8f, 0.07f}));
            }
        }
    // Rolling hills along the bottom.
    for (int i = 0; i < across; ++i) {
        const float x = i * tileW;
        // Each hill is an oval 0.3 of a tile high with just its top 0.14 or 0.12 above the bottom
        // edge. Hills come after the dots in order to cover them.
        img.shapes.push_back(Oval({x - 0.3f * tileW, 1.0f - 0.14f * tileH, tileW, 0.3f * tileH}, engine::Hex(0x4b2f86)));
        img.shapes.push_back(Oval({x + 0.35f * tileW, 1.0f - 0.12f * tileH, tileW, 0.3f * tileH}, engine::Hex(0x3e2775)));
    }
    return img;
}

// Goes through the same map, so asking for the design's size explicitly gives the same picture.
const VectorImage& Background() { return Background({engine::kCanvasWidth, engine::kCanvasHeight}); }

// The first call builds all four colours, whichever style is asked for. Orange leaves the switch
// and shares the final return with any value outside the enum.
const VectorImage& Button(ButtonStyle style) {
    static const VectorImage orange = MakeButton(palette::kOrangeTop, palette::kOrangeBottom);
    static const VectorImage teal = MakeButton(palette::kTealTop, palette::kTealBottom);
    static const VectorImage pink = MakeButton(palette::kPinkTop, palette::kPinkBottom);
    static const VectorImage blue = MakeButton(palette::kBlueTop, palette::kBlueBottom);
    switch (style) {
        case ButtonStyle::Teal:
            return teal;
        case ButtonStyle::Pink:
            return pink;
        case ButtonStyle::Blue:
            return blue;
        case ButtonStyle::Orange:
            break;
    }
    return orange;
}

const VectorImage& Panel() {
    static const VectorImage image = [] {
        VectorImage img;
        img.name = "panel";
        img.shapes.push_back(Rounded({0.0f, 0.015f, 1.0f, 0.985f}, 0.08f, palette::kShadow));
        img.shapes.push_back(
            Outlined(Rounded({0.0f, 0.0f, 1.0f, 0.97f}, 0.08f, palette::kPanel), palette::kPanelEdge, 0.012f));
        return img;
    }();
    return image;
}

const VectorImage& Sparkle() {
    static const VectorImage image = [] {
        VectorImage img;
        img.name = "sparkle";
        Shape star;
        star.kind = Shape::Kind::Polygon;
        // Corners alternate between radius 0.5 and 0.16, clockwise from the top, making four
        // points: corner 1, at 45 degrees, lands on about (0.61, 0.39).
        for (int i = 0; i < 8; ++i) {
            float angle = static_cast<float>(i) * 3.14159265f / 4.0f;
            float r = i % 2 == 0 ? 0.5f : 0.16f;
            star.points.push_back({0.5f + r * std::sin(angle), 0.5f - r * std::cos(angle)});
        }
        star.fill = {1, 1, 1, 1};
        star.tinted = true;
        img.shapes.push_back(star);
        return img;
    }();
    return image;
}

}  // namespace wordwyrm::pictures
