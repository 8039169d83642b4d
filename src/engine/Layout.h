#pragma once

#include <optional>

#include "Component.h"
#include "Math.h"

namespace engine {

class GameObject;

// The canvas rectangle of an area of `size` local units centred on the object
// (shifted by `offset` local units).
Rect CanvasRect(const GameObject& object, Vec2 size, Vec2 offset = {});

// A component whose object receives pointer events inside an area.
class PointerTarget : public Component {
public:
    Vec2 size{1, 1};
    Vec2 offset{};
    Rect CanvasBounds() const;
    // Whether a pointer at this canvas point lands on the object.
    virtual bool Hit(Vec2 canvasPoint) const;
};

// An area that clips what its descendants draw and where they can be hit.
class ClipArea {
public:
    virtual ~ClipArea() = default;
    virtual Rect ClipCanvasRect() const = 0;
};

// Something a drag can scroll.
class Scrollable {
public:
    virtual ~Scrollable() = default;
    virtual void ScrollBy(Vec2 canvasDelta) = 0;
    virtual void EndScroll() {}
};

// The intersection of every clip area above the object, if any.
std::optional<Rect> ClipFor(const GameObject& object);

}  // namespace engine
