/*
 * Stack walks the sections both to place them, for Update, and to measure them, for Height, so
 * both follow one rule.
 */
#include "ColumnLayout.h"

#include "engine/GameObject.h"

namespace wordwyrm {

void ColumnLayout::Update(float) {
    Stack([](engine::GameObject& section, float y) { section.position.y = y; });
}

float ColumnLayout::Height() const { return Stack({}) + bottom; }

float ColumnLayout::Stack(const std::function<void(engine::GameObject&, float)>& place) const {
    float y = top;
    bool first = true;
    for (const Section& section : sections) {
        if (!section.object || !section.object->ActiveSelf()) continue;
        // Heights 10 and 20 with spacing 5 end at top + 35, with no gap after the last.
        if (!first) y += spacing;
        first = false;
        if (place) place(*section.object, y);
        y += section.height ? section.height() : 0.0f;
    }
    return y;
}

}  // namespace wordwyrm
