#pragma once

#include <functional>
#include <vector>

#include "Math.h"

namespace engine {

class GameObject;
class World;
class Scrollable;

// Implemented by components that want pointer events on their object.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerPressed() {}
    virtual void OnPointerEntered() {}
    virtual void OnPointerExited() {}
    // Goes to the object on which the press began, wherever the pointer is.
    virtual void OnPointerReleased() {}
    // The release happened over the object on which the press began.
    virtual void OnPointerClicked() {}
};

// Turns raw pointer positions (canvas pixels) into pressed, entered, exited,
// released and clicked events on the topmost hit object. A drag that starts
// inside a scroll container and moves far enough scrolls it instead of clicking;
// a mouse wheel glides the scroll container under the pointer.
class PointerRouter {
public:
    explicit PointerRouter(World& world) : world_(world) {}

    void Down(Vec2 canvasPoint);
    void Move(Vec2 canvasPoint);
    void Up(Vec2 canvasPoint);
    // The wheel turned by `notches` at a canvas point: positive away from the
    // player, which brings the top of a list into view. Fractions are allowed.
    void Wheel(Vec2 canvasPoint, float notches);
    // Forgets pressed and hovered objects (after a scene change, or when the
    // object is destroyed).
    void Forget(const GameObject& object);

    bool IsPressed() const { return pressed_; }
    Vec2 Position() const { return position_; }
    // The topmost object under a canvas point that takes pointer events, if any.
    GameObject* HitTest(Vec2 canvasPoint) const;

    // Pixels a press may travel before it becomes a scroll.
    static constexpr float kScrollThreshold = 16.0f;
    // Canvas pixels one wheel notch scrolls.
    static constexpr float kWheelStep = 200.0f;

private:
    void Send(GameObject* object, void (PointerHandler::*event)());
    void UpdateHover(Vec2 canvasPoint);
    // The nearest object from `object` up that something can scroll, if any.
    static GameObject* ScrollableAbove(GameObject* object);
    static void ForEachScrollable(GameObject& object, const std::function<void(Scrollable&)>& action);

    World& world_;
    GameObject* hovered_ = nullptr;
    GameObject* pressedObject_ = nullptr;
    GameObject* scrollTarget_ = nullptr;
    Vec2 pressPoint_;
    Vec2 position_;
    bool pressed_ = false;
    bool scrolling_ = false;
};

}  // namespace engine
