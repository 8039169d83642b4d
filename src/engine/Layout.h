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

// Something a drag or a mouse wheel can scroll. Deltas are in canvas pixels and
// move what scrolls the way a finger would: negative y carries it up.
class Scrollable {
public:
    virtual ~Scrollable() = default;
    // A press landed on it: whatever it was doing by itself stops.
    virtual void Hold() {}
    // Follows a drag at once.
    virtual void ScrollBy(Vec2 canvasDelta) = 0;
    // The drag is over.
    virtual void EndScroll() {}
    // Glides smoothly by a distance over the next frames (wheel, keys).
    virtual void GlideBy(Vec2 /*canvasDelta*/) {}
};

// Something that scrolls as a whole (a screen too low for what it shows): it brings a canvas
// rectangle of it into view, for the keyboard's focus. Buttons under it count as in sight.
class Revealer {
public:
    virtual ~Revealer() = default;
    virtual void Reveal(Rect canvasRect) = 0;
};

// Keeps the offsets of the scroll container on the same object within limits.
// The container applies it after every move it makes, before anything is drawn.
class ScrollConstraint {
public:
    virtual ~ScrollConstraint() = default;
    virtual void Constrain(Vec2& offsetMin, Vec2& offsetMax) const = 0;
};

// The intersection of every clip area above the object, if any.
std::optional<Rect> ClipFor(const GameObject& object);

}  // namespace engine
