#pragma once

#include "../Component.h"
#include "../Layout.h"

namespace engine {

// Clips what the object's descendants draw, and where they can be hit, to an
// area of `size` local units around the object (shifted by `offset`).
class ClipRect : public Component, public ClipArea {
public:
    ClipRect(Vec2 areaSize, Vec2 areaOffset = {}) : size(areaSize), offset(areaOffset) {}
    Vec2 size;
    Vec2 offset;
    Rect ClipCanvasRect() const override { return CanvasRect(Object(), size, offset); }
};

}  // namespace engine
