#include "Screen.h"

#include <algorithm>

namespace engine {

Screen FitScreen(Vec2 window, Insets insets) {
    Screen screen;
    if (!(window.x > 0.0f) || !(window.y > 0.0f)) return screen;
    const float left = std::clamp(insets.left, 0.0f, window.x), right = std::clamp(insets.right, 0.0f, window.x);
    const float top = std::clamp(insets.top, 0.0f, window.y), bottom = std::clamp(insets.bottom, 0.0f, window.y);
    Vec2 clear{window.x - left - right, window.y - top - bottom};
    // Insets that leave nothing clear are not believed.
    const bool believed = clear.x > 0.0f && clear.y > 0.0f;
    if (!believed) clear = window;
    // The box fits the clear part; the canvas covers the whole window at the same scale.
    const float scale = std::min(clear.x / screen.box.x, clear.y / screen.box.y);
    screen.pointsPerUnit = scale;
    screen.size = {window.x / scale, window.y / scale};
    screen.safe = believed ? Rect{left / scale, top / scale, clear.x / scale, clear.y / scale}
                           : Rect{0, 0, screen.size.x, screen.size.y};
    return screen;
}

}  // namespace engine
