#pragma once

#include <cstddef>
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

// Paints the shapes of pictures with anti-aliased edges: each pixel is covered
// by how far its centre lies inside the shape's outline, within one pixel.
class Rasterizer {
public:
    explicit Rasterizer(TextMasks& masks) : masks_(masks) {}

    PixelBuffer Paint(const VectorImage& image, const ShapeRun& run, int width, int height);
    void PaintShape(PixelBuffer& buffer, const Shape& shape);

private:
    template <class Distance>
    void PaintArea(PixelBuffer& buffer, const Shape& shape, const Rect& bounds, Distance distance);
    void PaintText(PixelBuffer& buffer, const Shape& shape, const Rect& box);

    TextMasks& masks_;
};

}  // namespace engine::sdl
