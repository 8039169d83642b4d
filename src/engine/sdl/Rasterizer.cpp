/*
 * Paints runs of shapes into premultiplied pixel buffers, either whole or a band of rows at a
 * time. The two public painting calls both end in the PaintShape overload that takes a mask, which
 * sends geometric shapes to PaintArea and text to PaintText. PaintArea measures signed distances,
 * negative inside the shape, and turns them into pixel coverage, while row spans let it fill the
 * inner part of a row without measuring. Text is rendered to a mask first, and in bands that mask
 * is made once and shared by them all. Shapes are blended in list order, so later ones lie over
 * earlier ones.
 */
#include "Rasterizer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ShapeDistance.h"

namespace engine::sdl {

namespace {

using Premultiplied = PixelBuffer::Premultiplied;

// A band of rows painted at a time holds about this many pixels.
constexpr int kBandPixels = 1 << 14;

// The edge is one pixel wide and centred on the outline: a distance of -0.5 or less gives 1, 0
// gives 0.5, and 0.5 or more gives 0.
float Coverage(float distance) { return std::clamp(0.5f - distance, 0.0f, 1.0f); }

// Stands in where a shape has no span function, as for polygons, so that PaintArea can be called
// the same way.
RowSpans NoSpans(float) { return {}; }

// The first pixel whose centre is at or after `from`, clamped to [lo, hi].
int FirstCentreFrom(float from, int lo, int hi) {
    // Written as a negated comparison so that NaN also lands here. This test and the next keep
    // values far out of range, infinities included, from reaching the cast to int, which would be
    // undefined for them.
    if (!(from > static_cast<float>(lo) + 0.5f)) return lo;
    if (from > static_cast<float>(hi)) return hi;
    // Pixel x has its centre at x + 0.5, so 3.2 gives ceil(2.7) = 3, whose centre is 3.5, and 3.6
    // gives ceil(3.1) = 4.
    return std::clamp(static_cast<int>(std::ceil(from - 0.5f)), lo, hi);
}

// One past the last pixel whose centre is at or before `to`, clamped to [lo, hi].
int EndCentreTo(float to, int lo, int hi) {
    // NaN gives `hi` here and `lo` in FirstCentreFrom, so an unusable span widens to the full
    // range instead of dropping pixels.
    if (!(to < static_cast<float>(hi) - 0.5f)) return hi;
    if (to < static_cast<float>(lo)) return lo;
    // The end is exclusive: 7.2 gives floor(6.7) + 1 = 7, so the last pixel is 6 with its centre
    // at 6.5.
    return std::clamp(static_cast<int>(std::floor(to - 0.5f)) + 1, lo, hi);
}

// Shape boxes are fractions of the picture: x = 0.25 in a picture 200 pixels wide becomes 50.
Rect PixelBox(const Shape& shape, const PixelBuffer& buffer) {
    float w = static_cast<float>(buffer.Width()), h = static_cast<float>(buffer.Height());
    return {shape.box.x * w, shape.box.y * h, shape.box.w * w, shape.box.h * h};
}

// The gradient runs down the shape's box and is held at its end colours beyond it. For a box at y
// = 10 with height 20, y = 15 gives t = 0.25, so three quarters of the top colour. A box without
// height returns early, which also avoids dividing by zero.
Premultiplied FillAt(const Shape& shape, const Rect& box, float y) {
    Premultiplied top = Premultiplied::From(shape.fill);
    if (!shape.fillBottom || box.h <= 0.0f) return top;
    float t = std::clamp((y - box.y) / box.h, 0.0f, 1.0f);
    return top * (1.0f - t) + Premultiplied::From(*shape.fillBottom) * t;
}

// The width is a fraction of the picture's shorter side, not of the shape: 0.02 in a 300 by 200
// picture is 4 pixels. An outline with no alpha counts as width 0, so PaintArea takes its plain
// fill path.
float OutlineWidth(const Shape& shape, const PixelBuffer& buffer) {
    if (shape.outline.a <= 0.0f) return 0.0f;
    return std::max(0.0f, shape.outlineWidth) * static_cast<float>(std::min(buffer.Width(), buffer.Height()));
}

}  // namespace

// Starts a new run whenever the tint flag changes and never reorders shapes, since their order
// decides what covers what. Flags yes, yes, no, yes give runs of 2, 1 and 1 shapes starting at 0,
// 2 and 3. An empty picture gives no runs.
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

void Rasterizer::PaintInBands(const VectorImage& image, const ShapeRun& run, int width, int height,
                              const BandSink& take) {
    if (width <= 0 || height <= 0) return;
    // A picture 1000 pixels wide gets 16384 / 1000 = 16 rows a band. One wider than 16384 would
    // get 0, and the loop below would never advance, hence the minimum of 1.
    const int bandRows = std::max(1, kBandPixels / width);
    const std::size_t end = std::min(run.first + run.count, image.shapes.size());
    // This must come before the text masks are made, because TextMask takes the picture's size
    // from the band.
    band_.Reset(width, height, 0, bandRows);
    // Text is laid out once for the picture, not once a band.
    std::vector<AlphaMask> masks(end > run.first ? end - run.first : 0);
    // Masks are indexed from the start of the run, and shapes that are not text keep an empty one
    // that PaintShape does not look at.
    for (std::size_t i = run.first; i < end; ++i)
        if (image.shapes[i].kind == Shape::Kind::Text) masks[i - run.first] = TextMask(image.shapes[i], band_);
    for (int firstRow = 0; firstRow < height; firstRow += bandRows) {
        if (firstRow > 0) band_.Reset(width, height, firstRow, bandRows);
        for (std::size_t i = run.first; i < end; ++i) PaintShape(band_, image.shapes[i], masks[i - run.first]);
        // The same byte buffer is refilled for each band, so the sink has to use or copy the bytes
        // before it returns.
        band_.ToRgba8(bandBytes_);
        take(band_.FirstRow(), band_.EndRow() - band_.FirstRow(), bandBytes_.data());
    }
}

void Rasterizer::PaintShape(PixelBuffer& buffer, const Shape& shape) {
    AlphaMask mask;
    if (shape.kind == Shape::Kind::Text) mask = TextMask(shape, buffer);
    PaintShape(buffer, shape, mask);
}

void Rasterizer::PaintShape(PixelBuffer& buffer, const Shape& shape, const AlphaMask& mask) {
    Rect box = PixelBox(shape, buffer);
    // Passed to the span functions so that the part of a row they call deep allows for the
    // outline's width, as PaintArea fills that part with no outline.
    float deep = DeepDistance(OutlineWidth(shape, buffer));
    switch (shape.kind) {
        case Shape::Kind::RoundedRect: {
            if (box.w <= 0.0f || box.h <= 0.0f) return;
            // The radius is a fraction of the box's shorter side, so corners stay round in a box
            // that is not square.
            float radius = shape.radius * std::min(box.w, box.h);
            PaintArea(
                buffer, shape, box, [&](Vec2 p) { return RoundedRectDistance(p, box, radius); },
                [&](float py) { return RoundedRectSpans(py, box, radius, deep); });
            return;
        }
        case Shape::Kind::Ellipse:
            if (box.w <= 0.0f || box.h <= 0.0f) return;
            PaintArea(
                buffer, shape, box, [&](Vec2 p) { return EllipseDistance(p, box); },
                [&](float py) { return EllipseSpans(py, box, deep); });
            return;
        case Shape::Kind::Polygon: {
            // Fewer than three corners enclose no area.
            if (shape.points.size() < 3) return;
            std::vector<Vec2> corners;
            float w = static_cast<float>(buffer.Width()), h = static_cast<float>(buffer.Height());
            for (Vec2 p : shape.points) corners.push_back({p.x * w, p.y * h});
            auto [minX, maxX] =
                std::minmax_element(corners.begin(), corners.end(), [](Vec2 a, Vec2 b) { return a.x < b.x; });
            auto [minY, maxY] =
                std::minmax_element(corners.begin(), corners.end(), [](Vec2 a, Vec2 b) { return a.y < b.y; });
            // The bounds come from the corners, so the polygon's box does not limit where it is
            // painted. A gradient still runs along shape.box, which PaintArea works out for
            // itself.
            Rect bounds{minX->x, minY->y, maxX->x - minX->x, maxY->y - minY->y};
            PaintArea(
                buffer, shape, bounds, [&](Vec2 p) { return PolygonDistance(p, corners); }, NoSpans);
            return;
        }
        case Shape::Kind::Text:
            PaintText(buffer, shape, box, mask);
            return;
    }
}

// Only the picture's size is read from the buffer, not which rows it holds, so one mask fits every
// band.
AlphaMask Rasterizer::TextMask(const Shape& shape, const PixelBuffer& buffer) {
    Rect box = PixelBox(shape, buffer);
    if (shape.text.empty() || box.w <= 0.0f || box.h <= 0.0f) return {};
    return masks_.Render(shape.text, box.w, box.h, OutlineWidth(shape, buffer));
}

// The outline lies inside the shape's edge, so a shape that fills its picture
// keeps all of its outline.
template <class Distance, class Spans>
void Rasterizer::PaintArea(PixelBuffer& buffer, const Shape& shape, const Rect& bounds, Distance distance,
                           Spans spans) {
    float outlineWidth = OutlineWidth(shape, buffer);
    Premultiplied outline = Premultiplied::From(shape.outline);
    Rect box = PixelBox(shape, buffer);
    // The soft edge reaches half a pixel past the shape, so the range is widened by one pixel on
    // each side before it is cut to the rows and columns that exist.
    int x0 = std::max(0, static_cast<int>(std::floor(bounds.x)) - 1);
    int x1 = std::min(buffer.Width(), static_cast<int>(std::ceil(bounds.x + bounds.w)) + 1);
    int y0 = std::max(buffer.FirstRow(), static_cast<int>(std::floor(bounds.y)) - 1);
    int y1 = std::min(buffer.EndRow(), static_cast<int>(std::ceil(bounds.y + bounds.h)) + 1);
    // Beyond being empty, such a range would hand std::clamp a lower bound above its upper one,
    // which is undefined.
    if (x0 >= x1) return;
    for (int y = y0; y < y1; ++y) {
        float py = static_cast<float>(y) + 0.5f;
        Premultiplied fill = FillAt(shape, box, py);
        // The outline is laid over the fill, so a translucent outline shows the fill beneath it.
        Premultiplied ring = outline.Over(fill);
        auto paint = [&](int from, int to) {
            for (int x = from; x < to; ++x) {
                float d = distance(Vec2{static_cast<float>(x) + 0.5f, py});
                if (d >= 0.5f) continue;
                float covered = Coverage(d);
                if (outlineWidth > 0.0f) {
                    // Adding the outline's width measures against the shape shrunk by it. With d =
                    // -1 and a width of 1.2, covered is 1 and inner is Coverage(0.2) = 0.3, so the
                    // pixel is 30% fill and 70% ring. The two weights add up to `covered`, and a
                    // single blend keeps the background from showing through the seam.
                    float inner = Coverage(d + outlineWidth);
                    buffer.Blend(x, y, fill * inner + ring * (covered - inner));
                } else {
                    buffer.Blend(x, y, fill * covered);
                }
            }
        };
        RowSpans row = spans(py);
        int reachFrom = FirstCentreFrom(row.reachFrom, x0, x1), reachTo = EndCentreTo(row.reachTo, reachFrom, x1);
        // With no deep part, both ends sit at reachTo: the first paint call takes the whole reach
        // and the other two steps are empty.
        int deepFrom = reachTo, deepTo = reachTo;
        if (row.deepFrom <= row.deepTo) {
            deepFrom = FirstCentreFrom(row.deepFrom, reachFrom, reachTo);
            deepTo = EndCentreTo(row.deepTo, deepFrom, reachTo);
        }
        // The three ranges meet without overlapping, so no pixel is blended twice, which would
        // show as a darker or denser spot in a translucent shape. Only the outer two measure
        // distances.
        paint(reachFrom, deepFrom);
        buffer.BlendRow(deepFrom, deepTo, y, fill);
        paint(deepTo, reachTo);
    }
}

void Rasterizer::PaintText(PixelBuffer& buffer, const Shape& shape, const Rect& box, const AlphaMask& mask) {
    if (mask.width <= 0 || mask.height <= 0) return;
    int left = static_cast<int>(std::lround(box.x + (box.w - static_cast<float>(mask.width)) * 0.5f));
    // The mask's own centre line, not half its height, is set on the middle of the box.
    int top = static_cast<int>(std::lround(box.y + box.h * 0.5f - mask.centreY));
    Premultiplied outline = Premultiplied::From(shape.outline);
    for (int my = 0; my < mask.height; ++my) {
        int y = top + my;
        // The mask covers the whole text, so rows outside the current band are passed over here
        // and painted with the band that holds them.
        if (y < buffer.FirstRow() || y >= buffer.EndRow()) continue;
        Premultiplied fill = FillAt(shape, box, static_cast<float>(y) + 0.5f);
        for (int mx = 0; mx < mask.width; ++mx) {
            int x = left + mx;
            if (x < 0 || x >= buffer.Width()) continue;
            std::size_t i =
                static_cast<std::size_t>(my) * static_cast<std::size_t>(mask.width) + static_cast<std::size_t>(mx);
            // The outline goes down first and the fill over it. The outline mask may be empty, so
            // it is checked before it is indexed.
            if (!mask.outline.empty() && mask.outline[i]) buffer.Blend(x, y, outline * (mask.outline[i] / 255.0f));
            if (mask.fill[i]) buffer.Blend(x, y, fill * (mask.fill[i] / 255.0f));
        }
    }
}

}  // namespace engine::sdl
