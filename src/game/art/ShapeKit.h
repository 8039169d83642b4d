/*
 * Builds the shapes and point lists the pictures are made of, keeping no state. Rounded fills in
 * the fields the shapes have in common, and Oval and Poly start from it and change the kind;
 * Outlined and Tinted take a shape by value and return the changed copy, so calls can be nested.
 * The geometry functions mostly return new point lists meant for Poly, with y growing downwards,
 * while AddStroke pushes finished shapes into a picture.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>
#include <vector>

#include "engine/VectorImage.h"

// Small makers of the shapes the game's pictures are drawn with.
namespace wordwyrm::pictures {

inline constexpr float kPi = 3.14159265f;
inline constexpr engine::Color kClear{0, 0, 0, 0};
inline constexpr engine::Color kWhite{1, 1, 1, 1};

inline engine::Shape Rounded(engine::Rect box, float radius, engine::Color fill,
                             std::optional<engine::Color> bottom = std::nullopt) {
    engine::Shape s;
    s.kind = engine::Shape::Kind::RoundedRect;
    s.box = box;
    s.radius = radius;
    s.fill = fill;
    s.fillBottom = bottom;
    s.tinted = false;
    return s;
}

inline engine::Shape Oval(engine::Rect box, engine::Color fill, std::optional<engine::Color> bottom = std::nullopt) {
    engine::Shape s = Rounded(box, 0.0f, fill, bottom);
    s.kind = engine::Shape::Kind::Ellipse;
    return s;
}

inline engine::Shape Poly(std::vector<engine::Vec2> points, engine::Color fill,
                          std::optional<engine::Color> bottom = std::nullopt) {
    engine::Shape s = Rounded({0, 0, 1, 1}, 0.0f, fill, bottom);
    s.kind = engine::Shape::Kind::Polygon;
    if (bottom && !points.empty()) {
        // A polygon's gradient runs over its own height, like the other shapes'.
        auto [top, low] =
            std::minmax_element(points.begin(), points.end(), [](engine::Vec2 a, engine::Vec2 b) { return a.y < b.y; });
        // Points from y 0.2 to 0.7 give a box with top 0.2 and height 0.5. This has to come before
        // the move below, since top and low point into the list.
        s.box = {0.0f, top->y, 1.0f, low->y - top->y};
    }
    s.points = std::move(points);
    return s;
}

inline engine::Shape Outlined(engine::Shape s, engine::Color edge, float width) {
    s.outline = edge;
    s.outlineWidth = width;
    return s;
}

inline engine::Shape Tinted(engine::Shape s) {
    s.tinted = true;
    return s;
}

// A box around a centre; `aspect` (width over height of the picture) keeps circles round.
inline engine::Rect Around(engine::Vec2 centre, float rx, float ry, float aspect = 1.0f) {
    // With aspect 2, a radius of 0.4 becomes a box 0.4 wide and 0.8 tall, which is a circle in a
    // picture twice as wide as tall.
    return {centre.x - rx / aspect, centre.y - ry, rx * 2.0f / aspect, ry * 2.0f};
}

inline engine::Rect Circle(engine::Vec2 centre, float r, float aspect = 1.0f) { return Around(centre, r, r, aspect); }

// --- Geometry for the polygons ----------------------------------------------

inline engine::Color Mix(engine::Color a, engine::Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

inline engine::Vec2 Lerp(engine::Vec2 a, engine::Vec2 b, float t) { return a + (b - a) * t; }

inline float Length(engine::Vec2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }

inline engine::Vec2 Normalised(engine::Vec2 v) {
    float length = Length(v);
    // A zero vector stays zero instead of dividing by zero; a path of one point in AddStroke
    // depends on this.
    return length > 0.0f ? v * (1.0f / length) : engine::Vec2{0, 0};
}

inline std::vector<engine::Vec2> Scaled(const std::vector<engine::Vec2>& points, engine::Vec2 centre, float scale) {
    std::vector<engine::Vec2> out;
    // Order and count are kept, so point i of the result belongs to point i of the input, as
    // AddStepFacets needs.
    for (engine::Vec2 p : points) out.push_back(Lerp(centre, p, scale));
    return out;
}

inline std::vector<engine::Vec2> Moved(std::vector<engine::Vec2> points, engine::Vec2 by) {
    for (engine::Vec2& p : points) p = p + by;
    return points;
}

// Squeezes points drawn in square units into a box `aspect` times wider than tall.
inline std::vector<engine::Vec2> Squeezed(std::vector<engine::Vec2> points, float aspect) {
    for (engine::Vec2& p : points) p.x /= aspect;
    return points;
}

// A convex polygon (corners clockwise on screen) with every edge moved inwards by `by`.
inline std::vector<engine::Vec2> Inset(const std::vector<engine::Vec2>& corners, float by) {
    const std::size_t n = corners.size();
    auto edgeLine = [&](std::size_t i) {
        engine::Vec2 a = corners[i], b = corners[(i + 1) % n];
        // With y growing downwards, a clockwise edge has its inside on this side: the top edge
        // runs along (1, 0) and inward is (0, 1), which is down. Corners listed the other way
        // round would move outwards.
        engine::Vec2 d = Normalised(b - a), inward{-d.y, d.x};
        return std::pair{a + inward * by, d};
    };
    std::vector<engine::Vec2> out;
    for (std::size_t i = 0; i < n; ++i) {
        auto [p, d] = edgeLine((i + n - 1) % n);
        auto [q, e] = edgeLine(i);
        float cross = d.x * e.y - d.y * e.x;
        // Finds where the moved edge before this corner meets the moved edge after it. A unit
        // square inset by 0.1 gives t = 0.9 at its top left corner, which lands on (0.1, 0.1).
        // Parallel edges have no single meeting point, so t falls back to 0.
        float t = cross != 0.0f ? ((q.x - p.x) * e.y - (q.y - p.y) * e.x) / cross : 0.0f;
        out.push_back(p + d * t);
    }
    return out;
}

// Replaces each corner by a curve starting `radius` before it, so hard
// polygons (stars, horns, leaves) get the game's soft, rounded feel.
inline std::vector<engine::Vec2> RoundCorners(const std::vector<engine::Vec2>& corners, float radius, int steps = 5) {
    std::vector<engine::Vec2> out;
    const std::size_t n = corners.size();
    for (std::size_t i = 0; i < n; ++i) {
        engine::Vec2 before = corners[(i + n - 1) % n], here = corners[i], after = corners[(i + 1) % n];
        // Each cut takes at most 45% of an edge, so the curves at its two ends cannot overlap: an
        // edge of 0.2 limits a radius of 0.15 to 0.09.
        float r = std::min({radius, Length(before - here) * 0.45f, Length(after - here) * 0.45f});
        engine::Vec2 from = here + Normalised(before - here) * r, to = here + Normalised(after - here) * r;
        for (int k = 0; k <= steps; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(steps);
            // Two lerps and a lerp between them trace a quadratic curve that leaves and arrives
            // along the edges. steps must be at least 1, as t divides by it; 5 gives six points a
            // corner.
            out.push_back(Lerp(Lerp(from, here, t), Lerp(here, to, t), t));
        }
    }
    return out;
}

inline std::vector<engine::Vec2> StarCorners(engine::Vec2 centre, float outer, float inner, int points) {
    std::vector<engine::Vec2> corners;
    for (int i = 0; i < points * 2; ++i) {
        // Starts straight up and alternates outer and inner corners: 5 points make 10 corners, 36
        // degrees apart.
        float angle = -kPi * 0.5f + static_cast<float>(i) * kPi / static_cast<float>(points);
        float r = i % 2 == 0 ? outer : inner;
        corners.push_back({centre.x + r * std::cos(angle), centre.y + r * std::sin(angle)});
    }
    return corners;
}

// A four-point twinkle whose arms curve inwards.
inline std::vector<engine::Vec2> Twinkle(engine::Vec2 centre, float radius) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i < 48; ++i) {
        float t = static_cast<float>(i) * 2.0f * kPi / 48.0f;
        float c = std::cos(t), s = std::sin(t);
        // pow gives no number for a negative base with a fractional exponent, so the sign is taken
        // off and put back. A power above 2 pulls the sides in: at 45 degrees x and y are both
        // about 0.41, below the 0.5 of a straight line between two tips.
        float x = std::copysign(std::pow(std::fabs(c), 2.6f), c), y = std::copysign(std::pow(std::fabs(s), 2.6f), s);
        points.push_back({centre.x + x * radius, centre.y + y * radius});
    }
    return points;
}

// A line of some width through `path`, with round ends; `aspect` as for Squeezed.
inline void AddStroke(engine::VectorImage& img, const std::vector<engine::Vec2>& path, float width,
                      engine::Color colour, float aspect = 1.0f) {
    std::vector<engine::Vec2> left, right;
    for (std::size_t i = 0; i < path.size(); ++i) {
        engine::Vec2 ahead = path[std::min(i + 1, path.size() - 1)] - path[i == 0 ? 0 : i - 1];
        engine::Vec2 side = Normalised({-ahead.y, ahead.x}) * (width * 0.5f);
        left.push_back(path[i] + side);
        right.push_back(path[i] - side);
    }
    left.insert(left.end(), right.rbegin(), right.rend());
    img.shapes.push_back(Poly(Squeezed(left, aspect), colour));
    // The path must hold at least one point, as both ends are read here. It is given in square
    // units, so the centres of the caps are squeezed to match the body.
    for (engine::Vec2 end : {path.front(), path.back()})
        img.shapes.push_back(Oval(Circle({end.x / aspect, end.y}, width * 0.5f, aspect), colour));
}

inline std::vector<engine::Vec2> Arc(engine::Vec2 centre, float rx, float ry, float from, float to, int steps) {
    std::vector<engine::Vec2> points;
    for (int i = 0; i <= steps; ++i) {
        // Both ends are included, giving steps + 1 points, and steps must be at least 1. From 0 to
        // pi the arc passes through the bottom.
        float a = from + (to - from) * static_cast<float>(i) / static_cast<float>(steps);
        points.push_back({centre.x + rx * std::cos(a), centre.y + ry * std::sin(a)});
    }
    return points;
}

}  // namespace wordwyrm::pictures
