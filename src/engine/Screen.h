#pragma once

#include <algorithm>

#include "Math.h"

namespace engine {

// How far the system's own bars and cut-outs reach into a window, in device-independent pixels.
struct Insets {
    float top = 0.0f;
    float right = 0.0f;
    float bottom = 0.0f;
    float left = 0.0f;
    friend bool operator==(const Insets&, const Insets&) = default;
};

// What the window shows, in canvas units. A scene is designed on a box of canvas units (the portrait
// phone screen of kCanvasWidth × kCanvasHeight); the window shows that box whole, as large as it
// fits in the safe area, and the canvas grows past it where the window has room to spare, so that
// it covers the window exactly.
struct Screen {
    Vec2 size{kCanvasWidth, kCanvasHeight};
    // The part of the canvas clear of the system's bars and cut-outs.
    Rect safe{0, 0, kCanvasWidth, kCanvasHeight};
    // Device-independent pixels (CSS pixels in a browser) per canvas unit.
    float pointsPerUnit = 1.0f;
    // The box the scenes are designed on.
    Vec2 box{kCanvasWidth, kCanvasHeight};

    // The smallest window laid out for (320×568 device-independent pixels) shows the box at this
    // many points per unit; what is designed on the box is pressable and readable there.
    static constexpr float kLeastPointsPerUnit = 568.0f / kCanvasHeight;

    // How much larger than designed a part must be drawn here to be as large as on that smallest
    // window; never less than as designed.
    float ReadableScale() const { return std::max(1.0f, kLeastPointsPerUnit / pointsPerUnit); }
    friend bool operator==(const Screen&, const Screen&) = default;
};

// The screen of a window of `window` device-independent pixels with those insets. A window with no
// area reads as the design box.
Screen FitScreen(Vec2 window, Insets insets = {});

}  // namespace engine
