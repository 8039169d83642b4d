#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine::sdl {

// The coverage of a piece of text, ready to be painted in any colour.
struct AlphaMask {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> fill;     // glyph coverage, one byte a pixel
    std::vector<std::uint8_t> outline;  // coverage of the widened glyphs; empty without an outline
    float centreY = 0.0f;               // the row that belongs at the middle of the box
};

// Renders text for pictures: the largest size whose line fits the box.
class TextMasks {
public:
    virtual ~TextMasks() = default;
    virtual AlphaMask Render(const std::string& text, float boxWidth, float boxHeight, float outlineWidth) = 0;
};

}  // namespace engine::sdl
