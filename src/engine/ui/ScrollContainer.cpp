#include "ScrollContainer.h"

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
    offsetMin.y += d;
    offsetMax.y += d;
    PlaceContent();
}

void ScrollContainer::PlaceContent() {
    if (!content_) return;
    content_->position = {0.0f, -size.y * 0.5f - offsetMax.y, 0.0f};
}

}  // namespace engine
