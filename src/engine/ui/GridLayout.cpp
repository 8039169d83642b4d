/*
 * Places the active children in one pass, with `top` and `column` as the running position, then
 * hands the total height to the parent scroll area if this object is its content.
 */
#include "GridLayout.h"

#include <algorithm>

#include "../GameObject.h"
#include "ScrollContainer.h"

namespace engine {

void GridLayout::Arrange() {
    const int perRow = std::max(1, columns);
    const Vec2 pitch = cellSize + spacing;
    // Centre of the first column: three columns at a pitch of 100 give -100, 0 and 100.
    const float left = -pitch.x * static_cast<float>(perRow - 1) * 0.5f;
    float top = padding;  // of the row being filled
    int column = 0;
    bool placed = false;
    for (const auto& child : Object().Children()) {
        if (!child->ActiveSelf()) continue;
        placed = true;
        if (const auto* heading = child->GetComponent<GridHeading>()) {
            if (column > 0) top += pitch.y;
            column = 0;
            child->position.x = 0.0f;
            child->position.y = top + heading->height * 0.5f;
            top += heading->height + spacing.y;
            continue;
        }
        child->position.x = left + pitch.x * static_cast<float>(column);
        child->position.y = top + cellSize.y * 0.5f;
        if (++column == perRow) {
            column = 0;
            top += pitch.y;
        }
    }
    if (column > 0) top += pitch.y;
    // Each row added a gap below it, so the last is taken off: two rows of 50, gap 10, padding 5
    // give 125 - 10 + 5 = 120.
    height_ = placed ? top - spacing.y + padding : 0.0f;
    if (GameObject* parent = Object().Parent())
        if (auto* scroll = parent->GetComponent<ScrollContainer>(); scroll && &scroll->Content() == &Object())
            scroll->contentHeight = height_;
}

}  // namespace engine
