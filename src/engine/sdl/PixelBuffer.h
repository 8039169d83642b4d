#pragma once

#include <cstdint>
#include <vector>

#include "../Math.h"

namespace engine::sdl {

// A picture being painted: premultiplied floating-point RGBA, so layers of
// partial coverage blend without dark fringes. It may hold only a band of the
// picture's rows, so a large picture can be painted a band at a time; its
// coordinates are always the whole picture's.
class PixelBuffer {
public:
    struct Premultiplied {
        float r = 0, g = 0, b = 0, a = 0;
        static Premultiplied From(Color c) { return {c.r * c.a, c.g * c.a, c.b * c.a, c.a}; }
        Premultiplied operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
        Premultiplied operator+(const Premultiplied& o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
        // This colour laid over `below`.
        Premultiplied Over(const Premultiplied& below) const { return *this + below * (1.0f - a); }
    };

    // The whole picture.
    PixelBuffer(int width, int height);
    // Rows [firstRow, firstRow + rows) of a picture `height` rows high.
    PixelBuffer(int width, int height, int firstRow, int rows);

    // The picture's size.
    int Width() const { return width_; }
    int Height() const { return height_; }
    // The rows held, from FirstRow() up to (not including) EndRow().
    int FirstRow() const { return firstRow_; }
    int EndRow() const { return endRow_; }
    // Becomes rows [firstRow, firstRow + rows) of a picture of the given size,
    // all transparent, keeping the memory it has.
    void Reset(int width, int height, int firstRow, int rows);

    // Lays `source` over the pixel at (x, y), which must be held.
    void Blend(int x, int y, const Premultiplied& source) {
        Premultiplied& p = pixels_[Index(x, y)];
        p = source.Over(p);
    }
    // Lays `source` over the pixels from x0 up to (not including) x1 of row y.
    void BlendRow(int x0, int x1, int y, const Premultiplied& source);
    // The pixel as a straight-alpha colour.
    Color At(int x, int y) const;
    // Straight-alpha bytes R, G, B, A per pixel of the rows held, top to bottom.
    std::vector<std::uint8_t> ToRgba8() const;
    void ToRgba8(std::vector<std::uint8_t>& bytes) const;

private:
    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y - firstRow_) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x);
    }

    int width_ = 0;
    int height_ = 0;
    int firstRow_ = 0;
    int endRow_ = 0;
    std::vector<Premultiplied> pixels_;
};

}  // namespace engine::sdl
