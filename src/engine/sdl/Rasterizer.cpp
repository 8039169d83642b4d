#include "Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::sdl {

namespace {

using Premultiplied = PixelBuffer::Premultiplied;

float Length(float x, float y) { return std::sqrt(x * x + y * y); }

float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

float RoundedRectDistance(Vec2 p, const Rect& box, float radius) {
    Vec2 c = box.Centre();
    float hx = box.w * 0.5f, hy = box.h * 0.5f;
    float r = std::clamp(radius, 0.0f, std::min(hx, hy));
    float qx = std::fabs(p.x - c.x) - (hx - r);
    float qy = std::fabs(p.y - c.y) - (hy - r);
    float outside = Length(std::max(qx, 0.0f), std::max(qy, 0.0f));
    float inside = std::min(std::max(qx, qy), 0.0f);
    return outside + inside - r;
}

// Distance to an ellipse's edge, from the implicit equation scaled by its
// gradient: exact on the edge, which is where anti-aliasing needs it.
float EllipseDistance(Vec2 p, const Rect& box) {
    Vec2 c = box.Centre();
    float a = box.w * 0.5f, b = box.h * 0.5f;
    float x = p.x - c.x, y = p.y - c.y;
    float k0 = Length(x / a, y / b);
    float k1 = Length(x / (a * a), y / (b * b));
    if (k1 <= 0.0f) return -std::min(a, b);
    return k0 * (k0 - 1.0f) / k1;
}

// Distance to the nearest edge, negative inside (even-odd rule).
float PolygonDistance(Vec2 p, const std::vector<Vec2>& corners) {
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

Rect PixelBox(const Shape& shape, const PixelBuffer& buffer) {
    float w = static_cast<float>(buffer.Width()), h = static_cast<float>(buffer.Height());
    return {shape.box.x * w, shape.box.y * h, shape.box.w * w, shape.box.h * h};
}

Premultiplied FillAt(const Shape& shape, const Rect& box, float y) {
    Premultiplied top = Premultiplied::From(shape.fill);
    if (!shape.fillBottom || box.h <= 0.0f) return top;
    float t = std::clamp((y - box.y) / box.h, 0.0f, 1.0f);
    return top * (1.0f - t) + Premultiplied::From(*shape.fillBottom) * t;
}

float OutlineWidth(const Shape& shape, const PixelBuffer& buffer) {
    if (shape.outline.a <= 0.0f) return 0.0f;
    return std::max(0.0f, shape.outlineWidth) * static_cast<float>(std::min(buffer.Width(), buffer.Height()));
}

}  // namespace

std::vector<ShapeRun> SplitIntoRuns(const VectorImage& image) {
    std::vector<ShapeRun> runs;
    for (std::size_t i = 0; i < image.shapes.size(); ++i) {
        bool tinted = image.shapes[i].tinted;
        if (runs.empty() || runs.back().tinted != tinted) runs.push_back({i, 0, tinted});
        ++runs.back().count;
    }
    return runs;
}

PixelBuffer Rasterizer::Paint(const VectorImage& image, const ShapeRun& run, int width, int height) {
    PixelBuffer buffer(width, height);
    for (std::size_t i = run.first; i < run.first + run.count && i < image.shapes.size(); ++i)
        PaintShape(buffer, image.shapes[i]);
    return buffer;
}

void Rasterizer::PaintShape(PixelBuffer& buffer, const Shape& shape) {
    Rect box = PixelBox(shape, buffer);
    switch (shape.kind) {
        case Shape::Kind::RoundedRect: {
            if (box.w <= 0.0f || box.h <= 0.0f) return;
            float radius = shape.radius * std::min(box.w, box.h);
            PaintArea(buffer, shape, box, [&](Vec2 p) { return RoundedRectDistance(p, box, radius); });
            return;
        }
        case Shape::Kind::Ellipse:
            if (box.w <= 0.0f || box.h <= 0.0f) return;
            PaintArea(buffer, shape, box, [&](Vec2 p) { return EllipseDistance(p, box); });
            return;
        case Shape::Kind::Polygon: {
            if (shape.points.size() < 3) return;
            std::vector<Vec2> corners;
            float w = static_cast<float>(buffer.Width()), h = static_cast<float>(buffer.Height());
            for (Vec2 p : shape.points) corners.push_back({p.x * w, p.y * h});
            auto [minX, maxX] =
                std::minmax_element(corners.begin(), corners.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
            auto [minY, maxY] =
                std::minmax_element(corners.begin(), corners.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
            Rect bounds{minX->x, minY->y, maxX->x - minX->x, maxY->y - minY->y};
            PaintArea(buffer, shape, bounds, [&](Vec2 p) { return PolygonDistance(p, corners); });
            return;
        }
        case Shape::Kind::Text:
            PaintText(buffer, shape, box);
            return;
    }
}

// The outline lies inside the shape's edge, so a shape that fills its picture
// keeps all of its outline.
template <class Distance>
void Rasterizer::PaintArea(PixelBuffer& buffer, const Shape& shape, const Rect& bounds, Distance distance) {
    float outlineWidth = OutlineWidth(shape, buffer);
    Premultiplied outline = Premultiplied::From(shape.outline);
    Rect box = PixelBox(shape, buffer);
    int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
    int x1 = std::min(buffer.Width(), static_cast<int>(std::ceil(bounds.x + bounds.w)) + 1);
    int y0 = std::max(0, static_cast<int>(std::floor(bounds.y)) - 1);
    int y1 = std::min(buffer.Height(), static_cast<int>(std::ceil(bounds.y + bounds.h)) + 1);
    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        Premultiplied fill = FillAt(shape, box, py);
        Premultiplied ring = outline.Over(fill);
        for (int x = x0; x < x1; ++x) {
            float d = distance(Vec2{static_cast<float>(x) + 0.5f, py});
            if (d >= 0.5f) continue;
            float covered = Coverage(d);
            if (outlineWidth > 0.0f) {
                float inner = Coverage(d + outlineWidth);
                buffer.Blend(x, y, fill * inner + ring * (covered - inner));
            } else {
                buffer.Blend(x, y, fill * covered);
            }
        }
    }
}

void Rasterizer::PaintText(PixelBuffer& buffer, const Shape& shape, const Rect& box) {
    if (shape.text.empty() || box.w <= 0.0f || box.h <= 0.0f) return;
    AlphaMask mask = masks_.Render(shape.text, box.w, box.h, OutlineWidth(shape, buffer));
    if (mask.width <= 0 || mask.height <= 0) return;
    int left = static_cast<int>(std::lround(box.x + (box.w - static_cast<float>(mask.width)) * 0.5f));
    int top = static_cast<int>(std::lround(box.y + box.h * 0.5f - mask.centreY));
    Premultiplied outline = Premultiplied::From(shape.outline);
    for (int my = 0; my < mask.height; ++my) {
        int y = top + my;
        if (y < 0 || y >= buffer.Height()) continue;
        Premultiplied fill = FillAt(shape, box, static_cast<float>(y) + 0.5f);
        for (int mx = 0; mx < mask.width; ++mx) {
            int x = left + mx;
            if (x < 0 || x >= buffer.Width()) continue;
            std::size_t i =
                static_cast<std::size_t>(my) * static_cast<std::size_t>(mask.width) + static_cast<std::size_t>(mx);
            if (!mask.outline.empty() && mask.outline[i]) buffer.Blend(x, y, outline * (mask.outline[i] / 255.0f));
            if (mask.fill[i]) buffer.Blend(x, y, fill * (mask.fill[i] / 255.0f));
        }
    }
}

}  // namespace engine::sdl
