#include "ShapeDistance.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// How much further in (or out) than needed the spans stop: far more than the
// rounding of the sums, far less than a pixel.
constexpr float kSpanMargin = 1.0f / 64.0f;

}  // namespace

// The distance has a closed form, so the deep part of a row can be solved for.
RowSpans RoundedRectSpans(float py, const Rect& box, float radius, float deep) {
    RowSpans spans;
    Vec2 c = box.Centre();
    float hx = box.w * 0.5f, hy = box.h * 0.5f;
    float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    float s = deep + r - kSpanMargin;
    float qy = std::fabs(py - c.y) - (hy - r);
    if (qy > s) return spans;
    float half = hx - r + (qy <= 0.0f ? s : std::sqrt(s * s - qy * qy));
    if (half < 0.0f) return spans;
    spans.deepFrom = c.x - half;
    spans.deepTo = c.x + half;
    return spans;
}

// Outside the ellipse EllipseDistance is at least, and inside it at most, k - 1
// times the shorter half axis, where k is the point's radius in the ellipse's
// scale (1 on the edge): so the pixels whose distance matters lie in a ring
// between two scaled copies of the ellipse.
RowSpans EllipseSpans(float py, const Rect& box, float deep) {
    RowSpans spans;
    Vec2 c = box.Centre();
    float a = box.w * 0.5f, b = box.h * 0.5f;
    float shorter = std::min(a, b);
    float v = (py - c.y) / b;
    auto halfWidth = [&](float k) { return k * k - v * v < 0.0f ? -1.0f : a * std::sqrt(k * k - v * v); };
    float outer = halfWidth(1.0f + (0.5f + kSpanMargin) / shorter);
    if (outer < 0.0f) {
        spans.reachFrom = std::numeric_limits<float>::infinity();
        spans.reachTo = -spans.reachFrom;
        return spans;
    }
    spans.reachFrom = c.x - outer;
    spans.reachTo = c.x + outer;
    float innerScale = 1.0f - (kSpanMargin - deep) / shorter;
    float inner = innerScale > 0.0f ? halfWidth(innerScale) : -1.0f;
    if (inner >= 0.0f) {
        spans.deepFrom = c.x - inner;
        spans.deepTo = c.x + inner;
    }
    return spans;
}

}  // namespace engine::sdl
