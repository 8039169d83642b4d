#pragma once

#include <cstdint>
#include <vector>

#include "../Math.h"

namespace engine::sdl {

// A picture being painted: premultiplied floating-point RGBA, so layers of
// partial coverage blend without dark fringes.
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

    PixelBuffer(int width, int height);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // Lays `source` over the pixel at (x, y), which must lie inside.
    void Blend(int x, int y, const Premultiplied& source) {
        Premultiplied& p =
            pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
        p = source.Over(p);
    }
    // The pixel as a straight-alpha colour.
    Color At(int x, int y) const;
    // Straight-alpha bytes R, G, B, A per pixel, rows top to bottom.
    std::vector<std::uint8_t> ToRgba8() const;

private:
    int width_;
    int height_;
    std::vector<Premultiplied> pixels_;
};

}  // namespace engine::sdl
