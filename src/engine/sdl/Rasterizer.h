#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "../VectorImage.h"
#include "PixelBuffer.h"
#include "TextMasks.h"

namespace engine::sdl {

// Consecutive shapes of a picture that are either all tinted or all not.
struct ShapeRun {
    std::size_t first = 0;
    std::size_t count = 0;
    bool tinted = true;
};

std::vector<ShapeRun> SplitIntoRuns(const VectorImage& image);

// Takes a painted band of a picture: straight-alpha RGBA bytes of rows
// [firstRow, firstRow + rows), whole rows top to bottom.
using BandSink = std::function<void(int firstRow, int rows, const std::uint8_t* rgba)>;

// Paints the shapes of pictures with anti-aliased edges: each pixel is covered
// by how far its centre lies inside the shape's outline, within one pixel.
class Rasterizer {
public:
    explicit Rasterizer(TextMasks& masks) : masks_(masks), band_(0, 0) {}

    // The whole picture in one buffer.
    PixelBuffer Paint(const VectorImage& image, const ShapeRun& run, int width, int height);
    // The same pixels, a band of rows at a time, so that a large picture never
    // needs a floating-point buffer of its full size. The band's memory is kept
    // for the next picture.
    void PaintInBands(const VectorImage& image, const ShapeRun& run, int width, int height, const BandSink& take);
    // Paints one shape into the rows `buffer` holds.
    void PaintShape(PixelBuffer& buffer, const Shape& shape);

private:
    void PaintShape(PixelBuffer& buffer, const Shape& shape, const AlphaMask& mask);
    AlphaMask TextMask(const Shape& shape, const PixelBuffer& buffer);
    template <class Distance, class Spans>
    void PaintArea(PixelBuffer& buffer, const Shape& shape, const Rect& bounds, Distance distance, Spans spans);
    void PaintText(PixelBuffer& buffer, const Shape& shape, const Rect& box, const AlphaMask& mask);

    TextMasks& masks_;
    PixelBuffer band_;
    std::vector<std::uint8_t> bandBytes_;
};

}  // namespace engine::sdl
