/*
 * Fixes one scale and offset at construction; canvas rectangles go through them forwards, points
 * backwards.
 */
#include "CanvasMapping.h"

#include <algorithm>

namespace engine::sdl {

// Sizes below 1 count as 1, which keeps the divisors here above zero; the canvas sides must be
// positive already.
CanvasMapping::CanvasMapping(int outputWidth, int outputHeight, int windowWidth, int windowHeight, Vec2 canvas)
    : outputWidth_(std::max(1, outputWidth)), outputHeight_(std::max(1, outputHeight)), canvas_(canvas) {
    windowToOutputX_ = static_cast<float>(outputWidth_) / static_cast<float>(std::max(1, windowWidth));
    windowToOutputY_ = static_cast<float>(outputHeight_) / static_cast<float>(std::max(1, windowHeight));
    float w = static_cast<float>(outputWidth_);
    float h = static_cast<float>(outputHeight_);
    // The tighter axis wins: a 500x500 canvas in 1000x500 output gets min(2, 1) = 1, and offset
    // 250, 0.
    scale_ = std::min(w / canvas_.x, h / canvas_.y);
    offset_ = {(w - canvas_.x * scale_) * 0.5f, (h - canvas_.y * scale_) * 0.5f};
}

Rect CanvasMapping::ToOutput(const Rect& r) const {
    return {offset_.x + r.x * scale_, offset_.y + r.y * scale_, r.w * scale_, r.h * scale_};
}

// Nothing is clamped: a point over the bars lands below zero or past the canvas size.
Vec2 CanvasMapping::OutputToCanvas(Vec2 p) const { return {(p.x - offset_.x) / scale_, (p.y - offset_.y) / scale_}; }

Vec2 CanvasMapping::WindowToCanvas(Vec2 p) const {
    return OutputToCanvas({p.x * windowToOutputX_, p.y * windowToOutputY_});
}

}  // namespace engine::sdl
