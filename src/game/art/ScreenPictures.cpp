/*
 * Builds the switches, badges, cards and small plates by pushing ShapeKit shapes back to front
 * into a VectorImage. The makers in the unnamed namespace do most of the drawing; the public
 * functions give them fixed colours and keep the result in a function-local static, so the work is
 * done on the first call and the returned reference stays valid until the program ends. Icon
 * outlines are worked out in square units around a centre and only then squeezed by PlaceAt to
 * suit a picture that is wider than tall.
 */
#include "ScreenPictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "Palette.h"
#include "ShapeKit.h"

namespace wordwyrm::pictures {

using engine::Color;
using engine::Hex;
using engine::Shape;
using engine::Vec2;
using engine::VectorImage;

namespace {

// Inside this unnamed namespace these hide ShapeKit's constants of the same names. Past its
// closing brace both would be in view and a plain kPi or kWhite would be ambiguous, so use them
// only in here.
constexpr float kPi = 3.14159265f;
constexpr Color kWhite{1, 1, 1, 1};

// Points given in square units around `centre`, squeezed into a box `aspect` times wider than tall.
std::vector<Vec2> PlaceAt(Vec2 centre, const std::vector<Vec2>& offsets, float aspect) {
    std::vector<Vec2> out;
    // Only x is divided: with aspect 2 an offset of 0.17 becomes 0.085 of the width, as long on
    // screen as 0.17 of the height.
    for (Vec2 d : offsets) out.push_back({centre.x + d.x / aspect, centre.y + d.y});
    return out;
}

// A thick arc from angle `from` to `to` (radians, 0 pointing right, growing clockwise on screen).
std::vector<Vec2> ArcBand(float inner, float outer, float from, float to) {
    constexpr int kSteps = 12;
    std::vector<Vec2> points;
    for (int i = 0; i <= kSteps; ++i) {
        float a = from + (to - from) * static_cast<float>(i) / kSteps;
        points.push_back({outer * std::cos(a), outer * std::sin(a)});
    }
    // Back along the inner edge in the opposite direction, so the outline closes without crossing
    // itself. With 13 points on each edge the band has 26.
    for (int i = kSteps; i >= 0; --i) {
        float a = from + (to - from) * static_cast<float>(i) / kSteps;
        points.push_back({inner * std::cos(a), inner * std::sin(a)});
    }
    return points;
}

// A bar of `length` and `thickness` through the origin, turned by `angle`.
std::vector<Vec2> Bar(float length, float thickness, float angle) {
    // Corners are laid out at full length and thickness to either side of the origin, then halved
    // as they are turned: a length of 0.2 runs from -0.1 to 0.1 along the bar.
    const float c = std::cos(angle), s = std::sin(angle);
    std::vector<Vec2> points;
    for (Vec2 p :
         {Vec2{-length, -thickness}, Vec2{length, -thickness}, Vec2{length, thickness}, Vec2{-length, thickness}})
        points.push_back({(p.x * c - p.y * s) * 0.5f, (p.x * s + p.y * c) * 0.5f});
    return points;
}

Shape Caption(engine::Rect box, const char* text, Color colour) {
    Shape s = Rounded(box, 0.0f, colour);
    s.kind = Shape::Kind::Text;
    s.text = text;
    return s;
}

// The sound switch draws a speaker on its knob; the other switches keep the knob plain.
VectorImage MakeSwitch(bool on, bool withSpeaker) {
    constexpr float kAspect = 2.0f;
    const Color top = on ? palette::kTealTop : Hex(0x9a8cbc);
    const Color bottom = on ? palette::kTealBottom : Hex(0x6f6294);
    const Color icon = on ? palette::kInk : Hex(0x8a7fa6);
    VectorImage img;
    img.name = std::string(withSpeaker ? "sounds" : "switch") + (on ? " on" : " off");
    img.shapes.push_back(Rounded({0.0f, 0.06f, 1.0f, 0.94f}, 0.5f, palette::kShadow));
    img.shapes.push_back(Outlined(Rounded({0.0f, 0.0f, 1.0f, 0.92f}, 0.5f, top, bottom), palette::kButtonEdge, 0.03f));
    img.shapes.push_back(Rounded({0.06f, 0.08f, 0.88f, 0.26f}, 0.5f, kWhite.WithAlpha(0.2f)));
    // The caption takes the side the knob leaves free: ON spans 0.10 to 0.44 with the knob from
    // 0.53 to 0.93, OFF spans 0.54 to 0.92 with the knob from 0.07 to 0.47.
    img.shapes.push_back(on ? Caption({0.1f, 0.28f, 0.34f, 0.36f}, "ON", palette::kLightText)
                            : Caption({0.54f, 0.28f, 0.38f, 0.36f}, "OFF", palette::kLightText));

    const Vec2 knob{on ? 0.73f : 0.27f, 0.46f};
    img.shapes.push_back(Oval(Circle({knob.x, knob.y + 0.04f}, 0.4f, kAspect), palette::kShadow));
    img.shapes.push_back(
        Outlined(Oval(Circle(knob, 0.4f, kAspect), kWhite, Hex(0xf1e6d4)), palette::kButtonEdge, 0.02f));
    if (!withSpeaker) return img;

    // The speaker, a little left of the knob's centre so its sound waves fit beside it.
    const Vec2 speaker{knob.x - 0.05f / kAspect, knob.y};
    img.shapes.push_back(Poly(
        PlaceAt(speaker,
                {{-0.17f, -0.07f}, {-0.07f, -0.07f}, {0.05f, -0.17f}, {0.05f, 0.17f}, {-0.07f, 0.07f}, {-0.17f, 0.07f}},
                kAspect),
        icon));
    if (on) {
        // Two waves open to the right, 0.9 radians (about 52 degrees) up and down from level. The
        // farther one reaches 0.23 from the speaker, which is 0.18 from the knob's centre and well
        // inside its radius of 0.4.
        img.shapes.push_back(Poly(PlaceAt(speaker, ArcBand(0.1f, 0.14f, -0.9f, 0.9f), kAspect), icon));
        img.shapes.push_back(Poly(PlaceAt(speaker, ArcBand(0.19f, 0.23f, -0.9f, 0.9f), kAspect), icon));
    } else {
        const Vec2 cross{speaker.x + 0.17f / kAspect, speaker.y};
        const Color red = palette::kPinkBottom;
        // Two bars a quarter turn apart make the cross, centred 0.17 to the right of the speaker
        // in square units, where the waves would be.
        img.shapes.push_back(Poly(PlaceAt(cross, Bar(0.2f, 0.05f, kPi / 4), kAspect), red));
        img.shapes.push_back(Poly(PlaceAt(cross, Bar(0.2f, 0.05f, -kPi / 4), kAspect), red));
    }
    return img;
}

// The colours that differ from badge to badge; the gold is shared. StatisticsBadge fills this by
// position, so the order of the fields matters.
struct BadgeColours {
    Color ribbon, ribbonBack, gem, gemLight, gemDark;
};

VectorImage MakeBadge(const BadgeColours& c) {
    const Color gold = palette::kGold, deepGold = Hex(0xd98a14), paleGold = Hex(0xffe7a0);
    VectorImage img;
    img.name = "statistics badge";
    // The ribbon: two straps crossing behind the medal, each with a light stripe.
    img.shapes.push_back(Poly({{0.56f, 0.0f}, {0.78f, 0.0f}, {0.6f, 0.5f}, {0.4f, 0.46f}}, c.ribbonBack));
    img.shapes.push_back(Poly({{0.22f, 0.0f}, {0.44f, 0.0f}, {0.6f, 0.46f}, {0.4f, 0.5f}}, c.ribbon));
    img.shapes.push_back(Poly({{0.3f, 0.0f}, {0.36f, 0.0f}, {0.5f, 0.4f}, {0.46f, 0.42f}}, kWhite.WithAlpha(0.35f)));

    // Sits low to leave room for the ribbon: the disc of radius 0.33 ends at 0.97 and its shadow
    // at 0.995, just inside the box.
    const Vec2 centre{0.5f, 0.64f};
    img.shapes.push_back(Oval(Circle({centre.x, centre.y + 0.025f}, 0.33f), palette::kShadow));
    img.shapes.push_back(Outlined(Oval(Circle(centre, 0.33f), gold, deepGold), Hex(0xa8610a), 0.018f));
    // A ring of little notches around the rim, like a struck coin.
    for (int i = 0; i < 20; ++i) {
        // One notch every 18 degrees, 0.29 from the centre, which is between the inner disc's edge
        // at 0.24 and the rim at 0.33.
        float a = static_cast<float>(i) * 2.0f * kPi / 20.0f;
        Vec2 at{centre.x + 0.29f * std::cos(a), centre.y + 0.29f * std::sin(a)};
        img.shapes.push_back(Oval(Circle(at, 0.014f), paleGold.WithAlpha(0.8f)));
    }
    img.shapes.push_back(Outlined(Oval(Circle(centre, 0.24f), paleGold, gold), deepGold, 0.012f));

    // The gem at its heart: a cut stone, crown above and pavilion below.
    const float gx = centre.x, gy = centre.y - 0.02f;
    // The whole stone comes first in the middle colour. The facets pushed after it leave the
    // crown's two corners and the left of the pavilion uncovered, and those keep this colour.
    img.shapes.push_back(Poly({{gx - 0.15f, gy - 0.03f},
                               {gx - 0.08f, gy - 0.11f},
                               {gx + 0.08f, gy - 0.11f},
                               {gx + 0.15f, gy - 0.03f},
                               {gx, gy + 0.15f}},
                              c.gem));
    img.shapes.push_back(
        Poly({{gx - 0.08f, gy - 0.11f}, {gx + 0.08f, gy - 0.11f}, {gx + 0.04f, gy - 0.03f}, {gx - 0.04f, gy - 0.03f}},
             c.gemLight));
    img.shapes.push_back(Poly({{gx - 0.04f, gy - 0.03f}, {gx + 0.04f, gy - 0.03f}, {gx, gy + 0.15f}}, c.gemLight));
    img.shapes.push_back(Poly({{gx + 0.04f, gy - 0.03f}, {gx + 0.15f, gy - 0.03f}, {gx, gy + 0.15f}}, c.gemDark));
    img.shapes.push_back(
        Poly({{gx - 0.06f, gy - 0.09f}, {gx - 0.02f, gy - 0.09f}, {gx - 0.05f, gy - 0.05f}}, kWhite.WithAlpha(0.8f)));
    // The shine on the gold.
    img.shapes.push_back(Oval(Around({centre.x - 0.13f, centre.y - 0.19f}, 0.07f, 0.035f), kWhite.WithAlpha(0.55f)));
    return img;
}

VectorImage MakeCard(Color top, Color bottom) {
    VectorImage img;
    img.name = "statistics card";
    img.shapes.push_back(Rounded({0.0f, 0.03f, 1.0f, 0.97f}, 0.14f, palette::kShadow));
    img.shapes.push_back(
        Outlined(Rounded({0.0f, 0.0f, 1.0f, 0.96f}, 0.14f, top, bottom), palette::kButtonEdge, 0.012f));
    // Fades from 0.16 to fully transparent, so the gloss has no hard lower edge.
    img.shapes.push_back(Rounded({0.04f, 0.04f, 0.92f, 0.22f}, 0.5f, kWhite.WithAlpha(0.16f), kWhite.WithAlpha(0.0f)));
    return img;
}

VectorImage MakePill(const char* name, Color top, Color bottom, Color edge) {
    VectorImage img;
    img.name = name;
    img.shapes.push_back(Outlined(Rounded({0.0f, 0.0f, 1.0f, 1.0f}, 0.5f, top, bottom), edge, 0.03f));
    return img;
}

}  // namespace

const VectorImage& SoundsOnSwitch() {
    static const VectorImage image = MakeSwitch(true, true);
    return image;
}

const VectorImage& SoundsOffSwitch() {
    static const VectorImage image = MakeSwitch(false, true);
    return image;
}

const VectorImage& SwitchOn() {
    static const VectorImage image = MakeSwitch(true, false);
    return image;
}

const VectorImage& SwitchOff() {
    static const VectorImage image = MakeSwitch(false, false);
    return image;
}

const VectorImage& StatisticsBadge(int i) {
    // Sized by kStatisticsBadgeCount: an extra colour set without raising the count does not
    // compile, and a raised count without a new set leaves an empty picture at the end.
    static const std::array<VectorImage, kStatisticsBadgeCount> badges = {
        MakeBadge({palette::kTealTop, palette::kTealBottom, Hex(0x2fbf71), Hex(0x7be8a8), Hex(0x1a8a4f)}),
        MakeBadge({palette::kPinkTop, palette::kPinkBottom, Hex(0x4a7bf0), Hex(0x9ab8ff), Hex(0x2d4fb8)}),
        MakeBadge({palette::kBlueTop, palette::kBlueBottom, Hex(0xa35be0), Hex(0xd2a6ff), Hex(0x6f2fae)}),
    };
    // Clamping comes before the cast, as a negative index would turn into a huge unsigned one: -1
    // gives badge 0 and 5 gives badge 2.
    return badges[static_cast<std::size_t>(std::clamp(i, 0, kStatisticsBadgeCount - 1))];
}

const VectorImage& StatisticsCard(ButtonStyle style) {
    static const VectorImage orange = MakeCard(palette::kOrangeTop, palette::kOrangeBottom);
    static const VectorImage teal = MakeCard(palette::kTealTop, palette::kTealBottom);
    static const VectorImage pink = MakeCard(palette::kPinkTop, palette::kPinkBottom);
    static const VectorImage blue = MakeCard(palette::kBlueTop, palette::kBlueBottom);
    switch (style) {
        case ButtonStyle::Teal:
            return teal;
        case ButtonStyle::Pink:
            return pink;
        case ButtonStyle::Blue:
            return blue;
        // Orange leaves the switch for the return below it, which also answers a value outside the
        // enum.
        case ButtonStyle::Orange:
            break;
    }
    return orange;
}

const VectorImage& RowPlate() {
    static const VectorImage image = MakePill("row plate", palette::kPanel, Hex(0xf6e6c6), palette::kPanelEdge);
    return image;
}

const VectorImage& CountPill() {
    static const VectorImage image =
        MakePill("count pill", palette::kPinkTop, palette::kPinkBottom, palette::kButtonEdge);
    return image;
}

const VectorImage& Divider() {
    static const VectorImage image = [] {
        VectorImage img;
        img.name = "divider";
        img.shapes.push_back(Rounded({0, 0, 1, 1}, 0.5f, palette::kPanelEdge));
        return img;
    }();
    return image;
}

const VectorImage& Shade() {
    static const VectorImage image = [] {
        VectorImage img;
        img.name = "shade";
        img.shapes.push_back(Rounded({0, 0, 1, 1}, 0.0f, Hex(0x140a30, 0.7f)));
        return img;
    }();
    return image;
}

}  // namespace wordwyrm::pictures
