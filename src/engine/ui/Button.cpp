/*
 * Shows a press by shrinking the button, runs the bound action on a click, and draws the focus
 * ring. held_ survives the pointer sliding off, so sliding back on shrinks the button again until
 * the release clears it.
 */
#include "Button.h"

#include "../GameObject.h"
#include "../World.h"
#include "KeyboardFocus.h"

namespace engine {

// The focus keeps raw pointers to buttons, so it has to drop this one here.
Button::~Button() { KeyboardFocus::Of(GetWorld()).Forget(*this); }

void Button::Awake() { KeyboardFocus::Of(GetWorld()); }

void Button::Click() {
    if (!interactable || !onClick) return;
    // The action may destroy this button; keep the callable alive while it runs.
    std::function<void()> action = onClick;
    action();
}

void Button::SetPressedLook(bool pressed) {
    // Without this a second press would save the shrunken scale as the rest scale: 1, 0.94, then
    // 0.8836.
    if (pressed == lookPressed_) return;
    lookPressed_ = pressed;
    if (pressed) {
        restScale_ = Object().scale;
        Object().scale = restScale_ * 0.94f;
    } else {
        Object().scale = restScale_;
    }
}

void Button::OnPointerPressed() {
    held_ = true;
    SetPressedLook(true);
}

void Button::OnPointerEntered() {
    if (held_) SetPressedLook(true);
}

void Button::OnPointerExited() { SetPressedLook(false); }

void Button::OnPointerReleased() {
    held_ = false;
    SetPressedLook(false);
}

void Button::Draw(DrawList& list) const {
    const KeyboardFocus& focus = KeyboardFocus::Of(GetWorld());
    const VectorImage* ring = focusRing ? focusRing : focus.ring;
    if (!ring || !focus.RingAround(*this)) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Picture;
    item.rect = KeyboardFocus::RingRect(CanvasBounds());
    item.image = ring;
    list.items.push_back(std::move(item));
}

}  // namespace engine
