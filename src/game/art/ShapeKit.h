#pragma once

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "engine/VectorImage.h"

// Small makers of the shapes the game's pictures are drawn with.
namespace wordwyrm::pictures {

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
        auto [top, low] = std::minmax_element(points.begin(), points.end(),
                                              [](engine::Vec2 a, engine::Vec2 b) { return a.y < b.y; });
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
    return {centre.x - rx / aspect, centre.y - ry, rx * 2.0f / aspect, ry * 2.0f};
}

inline engine::Rect Circle(engine::Vec2 centre, float r, float aspect = 1.0f) { return Around(centre, r, r, aspect); }

}  // namespace wordwyrm::pictures
