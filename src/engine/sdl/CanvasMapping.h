#pragma once

#include "../Math.h"

namespace engine::sdl {

// Where the logical canvas sits in the window: scaled uniformly into the
// renderer's output pixels and centred. A canvas of the window's own shape
// (see FitScreen) covers it whole; another one leaves bars at two sides.
// Window coordinates (what mouse events carry) may differ from output pixels
// on high-DPI screens.
class CanvasMapping {
public:
    CanvasMapping() : CanvasMapping(static_cast<int>(kCanvasWidth), static_cast<int>(kCanvasHeight)) {}
    CanvasMapping(int outputWidth, int outputHeight)
        : CanvasMapping(outputWidth, outputHeight, outputWidth, outputHeight) {}
    CanvasMapping(int outputWidth, int outputHeight, int windowWidth, int windowHeight,
                  Vec2 canvas = {kCanvasWidth, kCanvasHeight});

    int OutputWidth() const { return outputWidth_; }
    int OutputHeight() const { return outputHeight_; }
    // Output pixels per canvas pixel.
    float Scale() const { return scale_; }
    // The canvas in output pixels.
    Rect CanvasArea() const { return ToOutput({0, 0, canvas_.x, canvas_.y}); }

    Rect ToOutput(const Rect& canvasRect) const;
    Vec2 OutputToCanvas(Vec2 outputPoint) const;
    Vec2 WindowToCanvas(Vec2 windowPoint) const;

private:
    int outputWidth_;
    int outputHeight_;
    float windowToOutputX_;
    float windowToOutputY_;
    Vec2 canvas_;
    float scale_;
    Vec2 offset_;
};

}  // namespace engine::sdl
