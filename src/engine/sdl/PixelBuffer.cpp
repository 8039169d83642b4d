#include "PixelBuffer.h"

#include <algorithm>

namespace engine::sdl {

namespace {
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }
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
    for (std::size_t i = 0; i < pixels_.size(); ++i) {
        const Premultiplied& p = pixels_[i];
        float inverse = p.a > 0.0f ? 1.0f / p.a : 0.0f;
        bytes[i * 4 + 0] = ToByte(p.r * inverse);
        bytes[i * 4 + 1] = ToByte(p.g * inverse);
        bytes[i * 4 + 2] = ToByte(p.b * inverse);
        bytes[i * 4 + 3] = ToByte(p.a);
    }
    return bytes;
}

}  // namespace engine::sdl
