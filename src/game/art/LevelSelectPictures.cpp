/*
 * Draws the cards, number badges, padlock and scroll bar of a scrolling list of levels. The normal
 * and locked versions of a card or badge come from one builder with different colours, so they
 * line up exactly. As shapes are painted in order, shadows are pushed first and shine late. Each
 * accessor builds its picture on the first call and returns the same one from then on.
 */
#include "LevelSelectPictures.h"

#include "Palette.h"
#include "ShapeKit.h"

namespace wordwyrm::pictures {

using engine::Color;
using engine::Hex;
using engine::VectorImage;

namespace {

constexpr Color kClear{0, 0, 0, 0};
constexpr Color kShine{1, 1, 1, 0.35f};

// The card stops at 0.92 while its shadow runs from 0.06 to 1.0, so a strip of 0.08 shows beneath
// it and nothing leaves the box.
VectorImage MakeCard(Color top, Color bottom, Color edge) {
    VectorImage img;
    img.name = "level card";
    img.shapes.push_back(Rounded({0.0f, 0.06f, 1.0f, 0.94f}, 0.32f, palette::kShadow));
    img.shapes.push_back(Outlined(Rounded({0.0f, 0.0f, 1.0f, 0.92f}, 0.32f, top, bottom), edge, 0.03f));
    return img;
}

VectorImage MakeBadge(Color top, Color bottom, Color edge) {
    VectorImage img;
    img.name = "level badge";
    img.shapes.push_back(Oval({0.02f, 0.07f, 0.96f, 0.93f}, palette::kShadow));
    img.shapes.push_back(Outlined(Oval({0.02f, 0.02f, 0.96f, 0.92f}, top, bottom), edge, 0.05f));
    // The shine fades to the same white at zero alpha, so it has no visible lower edge.
    img.shapes.push_back(Oval({0.22f, 0.1f, 0.56f, 0.3f}, kShine, kShine.WithAlpha(0.0f)));
    return img;
}

VectorImage MakePadlock() {
    constexpr float kAspect = 0.8f;
    VectorImage img;
    img.name = "padlock";
    // The shackle is a whole rounded loop with a clear fill. Its lower part, down to 0.64, is
    // hidden by the body, which starts at 0.4 and must therefore be drawn after it.
    img.shapes.push_back(Outlined(Rounded({0.2f, 0.02f, 0.6f, 0.62f}, 0.5f, kClear), Hex(0xa597cf), 0.13f));
    img.shapes.push_back(Rounded({0.04f, 0.44f, 0.92f, 0.56f}, 0.22f, palette::kShadow));
    img.shapes.push_back(
        Outlined(Rounded({0.04f, 0.4f, 0.92f, 0.55f}, 0.22f, Hex(0x9d8fcc), Hex(0x6e5fa8)), Hex(0x4a3a7a), 0.05f));
    img.shapes.push_back(Rounded({0.12f, 0.45f, 0.76f, 0.12f}, 0.5f, kShine));
    // The aspect is the box's width over its height, given so that the keyhole stays round in a
    // box that is not square.
    img.shapes.push_back(Oval(Circle({0.5f, 0.62f}, 0.075f, kAspect), Hex(0x2e1f56)));
    img.shapes.push_back(Poly({{0.45f, 0.64f}, {0.55f, 0.64f}, {0.58f, 0.8f}, {0.42f, 0.8f}}, Hex(0x2e1f56)));
    return img;
}

}  // namespace

const VectorImage& LevelCard() {
    static const VectorImage image = MakeCard(Hex(0xfffaf0), palette::kPanel, palette::kPanelEdge);
    return image;
}

const VectorImage& LevelCardLocked() {
    static const VectorImage image = MakeCard(Hex(0xe4dcf2), Hex(0xd2c6ea), Hex(0xb3a4d6));
    return image;
}

const VectorImage& LevelNumberBadge() {
    static const VectorImage image = MakeBadge(palette::kOrangeTop, palette::kOrangeBottom, Hex(0xb8600a));
    return image;
}

const VectorImage& LevelNumberBadgeLocked() {
    static const VectorImage image = MakeBadge(Hex(0xb3a6dc), Hex(0x8a7bbf), Hex(0x6a5a9e));
    return image;
}

const VectorImage& ScrollTrack() {
    static const VectorImage image = [] {
        VectorImage img;
        img.name = "scroll track";
        img.shapes.push_back(Rounded({0, 0, 1, 1}, 0.5f, Hex(0x140a30, 0.3f)));
        return img;
    }();
    return image;
}

const VectorImage& ScrollThumb() {
    static const VectorImage image = [] {
        VectorImage img;
        img.name = "scroll thumb";
        img.shapes.push_back(Rounded({0, 0, 1, 1}, 0.5f, Hex(0xfff7e8, 0.85f), Hex(0xe8d9f5, 0.85f)));
        return img;
    }();
    return image;
}

const VectorImage& LockedLevelPadlock() {
    static const VectorImage image = MakePadlock();
    return image;
}

}  // namespace wordwyrm::pictures
