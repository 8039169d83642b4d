#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "../Math.h"

// The geometry of the rasteriser's shapes, in pixels: signed distances from a
// point to a shape's edge (negative inside), worked out for every pixel near an
// edge and so kept inline, and which pixels of a row the distance cannot
// matter for.
namespace engine::sdl {

inline float Length(float x, float y) { return std::sqrt(x * x + y * y); }

inline float RoundedRectDistance(Vec2 p, const Rect& box, float radius) {
    Vec2 c = box.Centre();
    float hx = box.w * 0.5f, hy = box.h * 0.5f;
    float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    float qx = std::fabs(p.x - c.x) - (hx - r);
    float qy = std::fabs(p.y - c.y) - (hy - r);
    float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - r;
}

// From the implicit equation scaled by its gradient: exact on the edge, which
// is where anti-aliasing needs it.
inline float EllipseDistance(Vec2 p, const Rect& box) {
    Vec2 c = box.Centre();
    float a = box.w * 0.5f, b = box.h * 0.5f;
    float x = p.x - c.x, y = p.y - c.y;
    float k0 = Length(x / a, y / b);
    float k1 = Length(x / (a * a), y / (b * b));
    if (k1 <= 0.0f) return -std::min(a, b);
    return k0 * (k0 - 1.0f) / k1;
}

// Inside by the even-odd rule.
inline float PolygonDistance(Vec2 p, const std::vector<Vec2>& corners) {
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    for (std::size_t i = 0, j = corners.size() - 1; i < corners.size(); j = i++) {
        Vec2 a = corners[j], b = corners[i];
        Vec2 e = b - a, w = p - a;
        float lengthSq = e.x * e.x + e.y * e.y;
        float t = lengthSq > 0.0f ? std::clamp((w.x * e.x + w.y * e.y) / lengthSq, 0.0f, 1.0f) : 0.0f;
        Vec2 away = w - e * t;
        best = std::min(best, Length(away.x, away.y));
        if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * e.x / e.y) inside = !inside;
    }
    return inside ? -best : best;
}

// Where along a row of pixel centres a shape needs its distance worked out.
// Centres outside `reach` lie at least half a pixel outside the shape, so they
// are not covered; centres inside `deep` lie so far inside that they are fully
// covered by the fill, outline and all. Both stop short of the edge by a
// margin, so a pixel gets exactly the colour the distance would have given it.
struct RowSpans {
    float reachFrom = -std::numeric_limits<float>::infinity();
    float reachTo = std::numeric_limits<float>::infinity();
    float deepFrom = 0.0f;
    float deepTo = -1.0f;  // empty
};

// The distance at or below which a pixel is fully covered by the fill, inside
// an outline this wide.
inline float DeepDistance(float outlineWidth) { return -0.5f - outlineWidth; }
// The spans of the row of centres at height `py`, for pixels fully covered
// at distance `deep` or below.
RowSpans RoundedRectSpans(float py, const Rect& box, float radius, float deep);
RowSpans EllipseSpans(float py, const Rect& box, float deep);

}  // namespace engine::sdl
