#include "PixelBuffer.h"

#include <algorithm>

namespace engine::sdl {

namespace {
// From 0..255 as a float, rounded to the nearest byte.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::min(std::max(v, 0.0f), 255.0f) + 0.5f); }
}  // namespace

PixelBuffer::PixelBuffer(int width, int height)
    : width_(std::max(0, width)),
      height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

Color PixelBuffer::At(int x, int y) const {
    const Premultiplied& p =
        pixels_[static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) + static_cast<std::size_t>(x)];
    if (p.a <= 0.0f) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<std::uint8_t> PixelBuffer::ToRgba8() const {
    std::vector<std::uint8_t> bytes(pixels_.size() * 4);
    std::uint8_t* out = bytes.data();
    for (const Premultiplied& p : pixels_) {
        float toByte = 255.0f / std::max(p.a, 1e-6f);
        out[0] = ToByte(p.r * toByte);
        out[1] = ToByte(p.g * toByte);
        out[2] = ToByte(p.b * toByte);
        out[3] = ToByte(p.a * 255.0f);
        out += 4;
    }
    return bytes;
}

}  // namespace engine::sdl
