/*
 * Turns SDL mouse, touch and wheel events into calls on a PointerRouter, with every point first
 * mapped to the canvas. A finger press and a mouse press shut each other out through finger_ and
 * mouseHeld_, so the router gets one press at a time. Each accepted press ends with its own
 * release or with Cancel.
 */
#include "PointerInput.h"

namespace engine::sdl {

namespace {
Vec2 MousePoint(int x, int y, const CanvasMapping& mapping) {
    return mapping.WindowToCanvas({static_cast<float>(x), static_cast<float>(y)});
}

// Finger positions are fractions of the window.
Vec2 FingerPoint(const SDL_TouchFingerEvent& finger, const CanvasMapping& mapping) {
    // Scaled by the output's size, not the window's: 0.5 across an output 1600 wide is 800.
    return mapping.OutputToCanvas(
        {finger.x * static_cast<float>(mapping.OutputWidth()), finger.y * static_cast<float>(mapping.OutputHeight())});
}
}  // namespace

bool PointerInput::Handle(const SDL_Event& event, PointerRouter& pointer, const CanvasMapping& mapping) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
            return HandleMouse(event, pointer, mapping);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION:
            return HandleFinger(event, pointer, mapping);
        case SDL_MOUSEWHEEL:
            HandleWheel(event.wheel, pointer, mapping);
            return true;
        default:
            return false;
    }
}

bool PointerInput::HandleMouse(const SDL_Event& event, PointerRouter& pointer, const CanvasMapping& mapping) {
    if (event.type == SDL_MOUSEMOTION) {
        // Motion passes with no button held too, but not while a finger drives the pointer.
        if (event.motion.which == SDL_TOUCH_MOUSEID || finger_) return true;
        pointer.Move(MousePoint(event.motion.x, event.motion.y, mapping));
        return true;
    }
    const SDL_MouseButtonEvent& button = event.button;
    if (button.which == SDL_TOUCH_MOUSEID || button.button != SDL_BUTTON_LEFT || finger_) return true;
    Vec2 point = MousePoint(button.x, button.y, mapping);
    // A second press, or a release whose press was never taken or was cancelled, changes nothing,
    // yet still counts as handled.
    if (event.type == SDL_MOUSEBUTTONDOWN && !mouseHeld_) {
        mouseHeld_ = true;
        pointer.Down(point);
    } else if (event.type == SDL_MOUSEBUTTONUP && mouseHeld_) {
        mouseHeld_ = false;
        pointer.Up(point);
    }
    return true;
}

bool PointerInput::HandleFinger(const SDL_Event& event, PointerRouter& pointer, const CanvasMapping& mapping) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    Vec2 point = FingerPoint(finger, mapping);
    if (event.type == SDL_FINGERDOWN) {
        if (finger_ || mouseHeld_) return true;
        finger_ = finger.fingerId;
        pointer.Down(point);
        return true;
    }
    // Drops other fingers, and the rest of a touch that Cancel has ended.
    if (!finger_ || *finger_ != finger.fingerId) return true;
    if (event.type == SDL_FINGERMOTION) {
        pointer.Move(point);
    } else {
        finger_.reset();
        pointer.Up(point);
    }
    return true;
}

void PointerInput::HandleWheel(const SDL_MouseWheelEvent& wheel, PointerRouter& pointer, const CanvasMapping& mapping) {
    if (wheel.which == SDL_TOUCH_MOUSEID) return;
    float notches = wheel.preciseY;
    // A flipped wheel reports its turn negated, so -1.5 becomes 1.5.
    if (wheel.direction == SDL_MOUSEWHEEL_FLIPPED) notches = -notches;
#if SDL_VERSION_ATLEAST(2, 26, 0)
    Vec2 point = MousePoint(wheel.mouseX, wheel.mouseY, mapping);
#else
    // Before SDL 2.26 wheel events carry no mouse position.
    Vec2 point = pointer.Position();
#endif
    pointer.Wheel(point, notches);
}

void PointerInput::Cancel(PointerRouter& pointer) {
    // Forgetting both first makes the late real release fall through, so Up is not sent twice.
    finger_.reset();
    mouseHeld_ = false;
    if (pointer.IsPressed()) pointer.Up(pointer.Position());
}

}  // namespace engine::sdl
