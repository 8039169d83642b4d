#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/VectorImage.h"

// The game's icon as files: PNG pictures painted by the game's own rasterizer, and an SVG drawn
// from the same shapes. Text shapes need a font, so an icon must have none (both throw).
namespace icon_files {

// Straight-alpha RGBA bytes, `size` by `size` pixels.
std::vector<std::uint8_t> Paint(const engine::VectorImage& image, int size);

// Throws std::runtime_error when the file cannot be written.
void WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, int size);

// An SVG document `size` units square that draws what Paint does.
std::string Svg(const engine::VectorImage& image, int size);

}  // namespace icon_files
