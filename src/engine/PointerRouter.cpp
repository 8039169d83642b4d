/*
 * Turns pointer positions into events for the topmost hit object, or into scrolling. Down fixes
 * the pressed object and the scroll container above it; Move then either updates hover or, once
 * the pointer has travelled far enough, feeds that container; Up settles whether it was a click.
 * The objects are remembered as raw pointers between calls, so Forget has to drop an object before
 * it is freed.
 */
#include "PointerRouter.h"

#include <cmath>

#include "GameObject.h"
#include "Layout.h"
#include "World.h"

namespace engine {

GameObject* PointerRouter::HitTest(Vec2 canvasPoint) const {
    GameObject* hit = nullptr;
    world_.VisitActive([&](const GameObject& object) {
        for (const auto& c : object.Components()) {
            auto* target = dynamic_cast<const PointerTarget*>(c.get());
            if (target && target->Hit(canvasPoint)) {
                // Later visits overwrite earlier ones, so the last drawn object wins. The return
                // leaves only the lambda, and the walk goes on.
                hit = const_cast<GameObject*>(&object);
                return;
            }
        }
    });
    return hit;
}

void PointerRouter::Send(GameObject* object, void (PointerHandler::*event)()) {
    if (!object) return;
    // Handlers may change the tree; take the list first.
    std::vector<PointerHandler*> handlers;
    for (const auto& c : object->Components())
        if (auto* h = dynamic_cast<PointerHandler*>(c.get())) handlers.push_back(h);
    for (PointerHandler* h : handlers) (h->*event)();
}

void PointerRouter::UpdateHover(Vec2 canvasPoint) {
    GameObject* hit = HitTest(canvasPoint);
    if (hit == hovered_) return;
    GameObject* previous = hovered_;
    // Set before any event goes out, because the exit handler may change the tree or clear
    // hovered_ through Forget; the check below then withholds the enter event.
    hovered_ = hit;
    Send(previous, &PointerHandler::OnPointerExited);
    if (hovered_ == hit) Send(hit, &PointerHandler::OnPointerEntered);
}

void PointerRouter::Down(Vec2 canvasPoint) {
    world_.Keys().PointerUsed();  // a pointer player sees no focus ring
    position_ = canvasPoint;
    UpdateHover(canvasPoint);
    pressed_ = true;
    scrolling_ = false;
    pressPoint_ = canvasPoint;
    pressedObject_ = hovered_;
    scrollTarget_ = ScrollableAbove(pressedObject_);
    if (scrollTarget_) ForEachScrollable(*scrollTarget_, [](Scrollable& s) { s.Hold(); });
    Send(pressedObject_, &PointerHandler::OnPointerPressed);
}

void PointerRouter::Move(Vec2 canvasPoint) {
    Vec2 last = position_;
    position_ = canvasPoint;
    if (pressed_ && scrollTarget_) {
        Vec2 travel = canvasPoint - pressPoint_;
        if (!scrolling_ && std::hypot(travel.x, travel.y) >= kScrollThreshold) {
            scrolling_ = true;
            // The first step covers the whole travel since the press. Pressed at y 100 and moved
            // to 110, then 120, the travel of 20 passes 16 and the content moves by 20, not 10.
            last = pressPoint_;
        }
        if (scrolling_) {
            ForEachScrollable(*scrollTarget_, [&](Scrollable& s) { s.ScrollBy(canvasPoint - last); });
            return;
        }
    }
    UpdateHover(canvasPoint);
}

void PointerRouter::Up(Vec2 canvasPoint) {
    if (!pressed_) return;
    // Applied while still pressed, so a long jump that arrives only with the release becomes a
    // scroll instead of a click.
    Move(canvasPoint);
    pressed_ = false;
    // Decided before the release handlers run, since they may move or hide what lies under the
    // pointer.
    bool clicked = !scrolling_ && pressedObject_ && HitTest(canvasPoint) == pressedObject_;
    if (scrolling_ && scrollTarget_) ForEachScrollable(*scrollTarget_, [](Scrollable& s) { s.EndScroll(); });
    scrolling_ = false;
    scrollTarget_ = nullptr;
    Send(pressedObject_, &PointerHandler::OnPointerReleased);
    // The release may have hidden or destroyed the object, which clears pressedObject_.
    if (clicked && pressedObject_) Send(pressedObject_, &PointerHandler::OnPointerClicked);
    pressedObject_ = nullptr;
}

void PointerRouter::Wheel(Vec2 canvasPoint, float notches) {
    world_.Keys().PointerUsed();
    GameObject* target = ScrollableAbove(HitTest(canvasPoint));
    if (!target || notches == 0.0f) return;
    ForEachScrollable(*target, [&](Scrollable& s) { s.GlideBy({0.0f, notches * kWheelStep}); });
}

GameObject* PointerRouter::ScrollableAbove(GameObject* object) {
    for (GameObject* o = object; o; o = o->Parent())
        for (const auto& c : o->Components())
            if (dynamic_cast<Scrollable*>(c.get())) return o;
    return nullptr;
}

void PointerRouter::ForEachScrollable(GameObject& object, const std::function<void(Scrollable&)>& action) {
    for (const auto& c : object.Components())
        if (auto* s = dynamic_cast<Scrollable*>(c.get())) action(*s);
}

// pressed_ is left set, so a later Up still ends the press, with no object to notify.
void PointerRouter::Forget(const GameObject& object) {
    if (hovered_ == &object) hovered_ = nullptr;
    if (pressedObject_ == &object) pressedObject_ = nullptr;
    if (scrollTarget_ == &object) scrollTarget_ = nullptr;
}

}  // namespace engine
