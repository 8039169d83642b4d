/*
 * Derives the thumb's length and place each frame from the container's offset and the limit held
 * by `clamp`.
 */
#include "ScrollBarScript.h"

#include <algorithm>

#include "ScrollScript.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollContainer.h"

namespace wordwyrm {

void ScrollBarScript::Update(float) {
    if (!cont || !clamp || !Track || !Thumb) return;
    const float most = static_cast<float>(clamp->MaxScrollSize);
    Track->SetActive(most > 0.0f);
    if (most <= 0.0f) return;
    const float shown = cont->size.y;
    // A 300 track with 400 in view and 200 to scroll gives a thumb of 300 * 400 / 600 = 200.
    const float length = TrackLength * shown / (shown + most);
    const float along = std::clamp(cont->offsetMax.y / most, 0.0f, 1.0f);
    Thumb->size.y = length;
    Thumb->Object().position.y = -TrackLength * 0.5f + length * 0.5f + along * (TrackLength - length);
}

void ScrollBarScript::SetTrackLength(float length) {
    TrackLength = length;
    if (auto* track = Track ? Track->GetComponent<engine::Image>() : nullptr) track->size.y = length;
}

}  // namespace wordwyrm
