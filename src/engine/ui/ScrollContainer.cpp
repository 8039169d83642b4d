#include "ScrollContainer.h"

#include <algorithm>
#include <cmath>

#include "../GameObject.h"

namespace engine {

void ScrollContainer::Awake() {
    content_ = &Object().CreateChild("Content");
    PlaceContent();
}

GameObject& ScrollContainer::Content() { return *content_; }

void ScrollContainer::Update(float) { PlaceContent(); }

void ScrollContainer::ScrollBy(Vec2 canvasDelta) {
    float scaleY = Object().WorldScale().y;
    if (scaleY == 0.0f) return;
    // Dragging up (negative canvas y) raises the offsets.
    float d = -canvasDelta.y / scaleY;
    if (contentHeight) {
        const float furthest = std::max(0.0f, *contentHeight - size.y);
        d = std::clamp(offsetMax.y + d, 0.0f, furthest) - offsetMax.y;
    }
    offsetMin.y += d;
    offsetMax.y += d;
    PlaceContent();
}

void ScrollContainer::PlaceContent() {
    if (!content_) return;
    content_->position = {0.0f, -size.y * 0.5f - offsetMax.y, 0.0f};
}

}  // namespace engine
