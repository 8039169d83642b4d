/*
 * Recomputes the y of each shown section on every update, so changed heights or visibility take
 * effect without a separate relayout request.
 */
#include "ColumnLayout.h"

#include "engine/GameObject.h"

namespace wordwyrm {

void ColumnLayout::Update(float) {
    float y = top;
    bool first = true;
    for (const Section& section : sections) {
        if (!section.object || !section.object->ActiveSelf()) continue;
        if (!first) y += spacing;
        first = false;
        section.object->position.y = y;
        y += section.height ? section.height() : 0.0f;
    }
}

}  // namespace wordwyrm
