#include "ScrollScript.h"

#include "engine/ui/ScrollContainer.h"

namespace wordwyrm {

void ScrollScript::Update(float) {
    if (!cont) return;
    engine::Vec2 lowerLeft = cont->offsetMin, upperRight = cont->offsetMax;
    Constrain(lowerLeft, upperRight);
    if (lowerLeft != cont->offsetMin || upperRight != cont->offsetMax) cont->SetOffsets(lowerLeft, upperRight);
}

void ScrollScript::Constrain(engine::Vec2& offsetMin, engine::Vec2& offsetMax) const {
    if (offsetMax.y < 0.0f) {
        offsetMax = {0.0f, 0.0f};
        offsetMin = {0.0f, 0.0f};
    }
    if (offsetMax.y > static_cast<float>(MaxScrollSize)) {
        offsetMax = {0.0f, static_cast<float>(MaxScrollSize)};
        offsetMin = {0.0f, 0.0f};
    }
}

}  // namespace wordwyrm
