/*
 * Converts local areas to canvas rectangles and limits pointer hits to what the clip areas above
 * an object let through.
 */
#include "Layout.h"

#include <cmath>

#include "GameObject.h"

namespace engine {

Rect CanvasRect(const GameObject& object, Vec2 size, Vec2 offset) {
    Vec3 p = object.WorldPosition();
    Vec3 s = object.WorldScale();
    float cx = p.x + offset.x * s.x;
    float cy = p.y + offset.y * s.y;
    // A mirrored object has a negative scale; the size must stay positive. At x 100 with scale 2,
    // width 30 and offset 5, the centre is 110, the width 60 and the left edge 80.
    float w = std::fabs(size.x * s.x);
    float h = std::fabs(size.y * s.y);
    return {cx - w * 0.5f, cy - h * 0.5f, w, h};
}

Rect PointerTarget::CanvasBounds() const { return CanvasRect(Object(), size, offset); }

bool PointerTarget::Hit(Vec2 canvasPoint) const {
    if (!CanvasBounds().Contains(canvasPoint)) return false;
    std::optional<Rect> clip = ClipFor(Object());
    return !clip || clip->Contains(canvasPoint);
}

std::optional<Rect> ClipFor(const GameObject& object) {
    std::optional<Rect> clip;
    // Starts at the parent, so a clip area doesn't clip its own object.
    for (const GameObject* o = object.Parent(); o; o = o->Parent()) {
        for (const auto& c : o->Components()) {
            if (auto* area = dynamic_cast<const ClipArea*>(c.get())) {
                Rect r = area->ClipCanvasRect();
                clip = clip ? clip->Intersect(r) : r;
            }
        }
    }
    return clip;
}

}  // namespace engine
