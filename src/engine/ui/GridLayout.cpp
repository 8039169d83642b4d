/*
 * Places the shown children in a grid, then passes the resulting height to the parent's scroll
 * container if this object is its content.
 */
#include "GridLayout.h"

#include <algorithm>

#include "../GameObject.h"
#include "ScrollContainer.h"

namespace engine {

void GridLayout::Arrange() {
    const int perRow = std::max(1, columns);
    const Vec2 pitch = cellSize + spacing;
    // The column centres lie evenly about 0: 3 columns at a pitch of 110 start at -110.
    const float left = -pitch.x * static_cast<float>(perRow - 1) * 0.5f;
    int placed = 0;
    for (const auto& child : Object().Children()) {
        if (!child->ActiveSelf()) continue;
        const int column = placed % perRow, row = placed / perRow;
        child->position.x = left + pitch.x * static_cast<float>(column);
        child->position.y = padding + cellSize.y * 0.5f + pitch.y * static_cast<float>(row);
        ++placed;
    }
    // Rounds up: 7 children in 3 columns take 3 rows.
    const int rows = (placed + perRow - 1) / perRow;
    height_ = rows == 0 ? 0.0f : 2.0f * padding + pitch.y * static_cast<float>(rows) - spacing.y;
    if (GameObject* parent = Object().Parent())
        if (auto* scroll = parent->GetComponent<ScrollContainer>(); scroll && &scroll->Content() == &Object())
            scroll->contentHeight = height_;
}

}  // namespace engine
