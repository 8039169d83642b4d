#include "ScrollContainer.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

#include "../GameObject.h"
#include "../World.h"
#include "Button.h"
#include "KeyboardFocus.h"

namespace engine {

namespace {
// Slower than this (local units a second) a coasting list stops.
constexpr float kStopSpeed = 5.0f;
// Closer than this to its target a glide ends there.
constexpr float kGlideSnap = 0.5f;
// Slower than this (local units a second) a finger that lets go does not fling the list.
constexpr float kMinFlingSpeed = 60.0f;
// The share of the area's height one arrow key press scrolls, and one page key.
constexpr float kKeyStep = 0.2f;
constexpr float kPageStep = 0.8f;
}  // namespace

void ScrollContainer::Awake() {
    content_ = &Object().CreateChild("Content");
    PlaceContent();
}

GameObject& ScrollContainer::Content() { return *content_; }

void ScrollContainer::SetOffsets(Vec2 lowerLeft, Vec2 upperRight) {
    offsetMin = lowerLeft;
    offsetMax = upperRight;
    PlaceContent();
}

void ScrollContainer::Update(float dt) {
    if (dragging_) {
        recentDrag_.push_back({dt, draggedThisFrame_});
        draggedThisFrame_ = 0.0f;
        float seconds = 0.0f;
        for (const DragStep& step : recentDrag_) seconds += step.seconds;
        while (!recentDrag_.empty() && seconds - recentDrag_.front().seconds >= kFlingWindow) {
            seconds -= recentDrag_.front().seconds;
            recentDrag_.erase(recentDrag_.begin());
        }
    } else if (glideTarget_) {
        float left = *glideTarget_ - offsetMax.y;
        float step = std::fabs(left) < kGlideSnap ? left : left * (1.0f - std::exp(-kGlideRate * dt));
        if (!MoveBy(step) || step == left) glideTarget_.reset();
        GetWorld().KeepAwake();
    } else if (velocity_ != 0.0f) {
        if (!MoveBy(velocity_ * dt)) velocity_ = 0.0f;
        velocity_ *= std::pow(kDecelerationRate, dt);
        if (std::fabs(velocity_) < kStopSpeed) velocity_ = 0.0f;
        GetWorld().KeepAwake();
    }
    PlaceContent();
}

void ScrollContainer::ScrollBy(Vec2 canvasDelta) {
    float scaleY = Object().WorldScale().y;
    if (scaleY == 0.0f) return;
    if (!dragging_) StopMoving();
    dragging_ = true;
    // Dragging up (negative canvas y) raises the offsets.
    float d = -canvasDelta.y / scaleY;
    draggedThisFrame_ += d;
    MoveBy(d);
}

void ScrollContainer::Hold() { StopMoving(); }

void ScrollContainer::EndScroll() {
    float seconds = 0.0f, distance = draggedThisFrame_;
    for (const DragStep& step : recentDrag_) {
        seconds += step.seconds;
        distance += step.distance;
    }
    StopMoving();
    // A finger that had come to rest before it lifted leaves the list where it is.
    if (seconds > 0.0f && std::fabs(distance / seconds) >= kMinFlingSpeed) velocity_ = distance / seconds;
}

void ScrollContainer::GlideBy(Vec2 canvasDelta) {
    float scaleY = Object().WorldScale().y;
    if (scaleY == 0.0f || dragging_) return;
    GlideTo(glideTarget_.value_or(offsetMax.y) - canvasDelta.y / scaleY);
}

bool ScrollContainer::OnKeyPressed(Key key) {
    const bool scrollKey = key == Key::Up || key == Key::Down || key == Key::PageUp || key == Key::PageDown ||
                           key == Key::Home || key == Key::End;
    if (!scrollKey) return false;
    if ((key == Key::Up || key == Key::Down) && KeyboardFocus::Of(GetWorld()).Shown() && HoldsButtons()) return false;
    if (dragging_) return true;
    float from = glideTarget_.value_or(offsetMax.y);
    switch (key) {
        case Key::Up:
            GlideTo(from - size.y * kKeyStep);
            break;
        case Key::Down:
            GlideTo(from + size.y * kKeyStep);
            break;
        case Key::PageUp:
            GlideTo(from - size.y * kPageStep);
            break;
        case Key::PageDown:
            GlideTo(from + size.y * kPageStep);
            break;
        case Key::Home:
            GlideTo(0.0f);
            break;
        case Key::End:
            // Only the content's height or the limits know where the content ends; a known height is
            // glided to exactly, for so far a target would lose the offsets' difference in rounding.
            if (contentHeight)
                GlideTo(std::max(0.0f, *contentHeight - size.y));
            else if (Constrained())
                GlideTo(std::numeric_limits<float>::max());
            break;
        default:
            break;
    }
    return true;
}

void ScrollContainer::Reveal(Rect canvasRect) {
    const float scaleY = Object().WorldScale().y;
    if (scaleY == 0.0f || dragging_) return;
    const Rect area = CanvasBounds();
    const Rect settled = Settled(canvasRect);
    // A little of what lies around it shows too, where there is room.
    const float margin = std::clamp((area.h - settled.h) * 0.5f, 0.0f, settled.h * 0.5f);
    float rise = 0.0f;  // canvas pixels the content is to move up
    if (settled.y < area.y + margin)
        rise = settled.y - (area.y + margin);
    else if (settled.y + settled.h > area.y + area.h - margin)
        rise = settled.y + settled.h - (area.y + area.h - margin);
    if (rise != 0.0f) GlideTo(glideTarget_.value_or(offsetMax.y) + rise / scaleY);
}

Rect ScrollContainer::Settled(Rect canvasRect) const {
    if (glideTarget_) canvasRect.y -= (*glideTarget_ - offsetMax.y) * Object().WorldScale().y;
    return canvasRect;
}

bool ScrollContainer::HoldsButtons() const {
    std::function<bool(const GameObject&)> holds = [&](const GameObject& object) {
        if (auto* button = object.GetComponent<Button>(); button && button->interactable && button->focusable)
            return true;
        return std::any_of(object.Children().begin(), object.Children().end(),
                           [&](const auto& child) { return child->ActiveSelf() && holds(*child); });
    };
    return content_ && holds(*content_);
}

// The target is held within the limits too, so the glide slows into them rather than stopping short.
void ScrollContainer::GlideTo(float offset) {
    Vec2 lowerLeft{offsetMin.x, offsetMin.y + (offset - offsetMax.y)};
    Vec2 upperRight{offsetMax.x, offset};
    Limit(lowerLeft, upperRight);
    velocity_ = 0.0f;
    glideTarget_ = upperRight.y;
    GetWorld().KeepAwake();
}

bool ScrollContainer::MoveBy(float distance) {
    const Vec2 wanted{offsetMax.x, offsetMax.y + distance};
    offsetMin.y += distance;
    offsetMax.y += distance;
    Limit(offsetMin, offsetMax);
    PlaceContent();
    return offsetMax == wanted;
}

void ScrollContainer::StopMoving() {
    glideTarget_.reset();
    velocity_ = 0.0f;
    draggedThisFrame_ = 0.0f;
    recentDrag_.clear();
    dragging_ = false;
}

void ScrollContainer::Limit(Vec2& lowerLeft, Vec2& upperRight) const {
    if (contentHeight) {
        const float furthest = std::max(0.0f, *contentHeight - size.y);
        const float d = std::clamp(upperRight.y, 0.0f, furthest) - upperRight.y;
        lowerLeft.y += d;
        upperRight.y += d;
    }
    for (const auto& c : Object().Components())
        if (auto* limit = dynamic_cast<const ScrollConstraint*>(c.get())) limit->Constrain(lowerLeft, upperRight);
}

bool ScrollContainer::Constrained() const {
    if (contentHeight) return true;
    return std::any_of(Object().Components().begin(), Object().Components().end(),
                       [](const auto& c) { return dynamic_cast<const ScrollConstraint*>(c.get()) != nullptr; });
}

void ScrollContainer::PlaceContent() {
    if (!content_) return;
    content_->position = {0.0f, -size.y * 0.5f - offsetMax.y, 0.0f};
}

}  // namespace engine
