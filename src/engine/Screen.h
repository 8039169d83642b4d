#pragma once

#include <algorithm>

#include "Component.h"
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

    bool Landscape() const { return size.x > size.y; }
    // How much larger than designed a part must be drawn here to be as large as on that smallest
    // window; never less than as designed.
    float ReadableScale() const { return std::max(1.0f, kLeastPointsPerUnit / pointsPerUnit); }
    friend bool operator==(const Screen&, const Screen&) = default;
};

// The screen of a window of `window` device-independent pixels with those insets. A window with no
// area reads as the design box.
Screen FitScreen(Vec2 window, Insets insets = {});

// Keeps its object's position where a designer put it on the box, carried to the window's shape:
// `anchor` says which point of the safe area the design position is measured from, in fractions
// of it ({0.5, 0.5}: the centre, {0.5, 0}: the middle of the top edge). Set before the first frame;
// the position follows every change of the screen.
class Placement : public Component {
public:
    Placement(Vec2 designPosition, Vec2 anchor) : design_(designPosition), anchor_(anchor) {}
    void Awake() override;
    void OnScreenChanged() override;

private:
    Vec2 design_;
    Vec2 anchor_;
};

// The position on `screen` of a point designed at `design` on the box, measured from `anchor`.
Vec2 Place(const Screen& screen, Vec2 design, Vec2 anchor);

}  // namespace engine
