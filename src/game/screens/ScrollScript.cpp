/*
 * On each update, checks the container's upper offset and sets it to zero or MaxScrollSize when it
 * lies beyond that end.
 */
#include "ScrollScript.h"

#include "engine/ui/ScrollContainer.h"

namespace wordwyrm {

void ScrollScript::Update(float) {
    if (!cont) return;
    if (cont->offsetMax.y < 0.0f) {
        cont->offsetMax = {0, 0};
        cont->offsetMin = {0, 0};
    }
    if (cont->offsetMax.y > static_cast<float>(MaxScrollSize)) {
        cont->offsetMax = {0, static_cast<float>(MaxScrollSize)};
        cont->offsetMin = {0, 0};
    }
}

}  // namespace wordwyrm
