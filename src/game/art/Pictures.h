#pragma once

#include "engine/VectorImage.h"

// The game's pictures, drawn from shapes. Each is made once and kept.
namespace wordwyrm::pictures {

enum class ButtonStyle { Orange, Teal, Pink, Blue };

// The background of a canvas of `size` units; the plain one is the design's portrait screen.
const engine::VectorImage& Background(engine::Vec2 size);
const engine::VectorImage& Background();
const engine::VectorImage& Button(ButtonStyle style);
const engine::VectorImage& Panel();
const engine::VectorImage& Sparkle();

}  // namespace wordwyrm::pictures
