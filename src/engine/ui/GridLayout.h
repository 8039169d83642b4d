#pragma once

#include "../Component.h"
#include "../Math.h"

namespace engine {

// Marks a child of a GridLayout as a heading: it takes a row of its own, `height` tall and centred
// on x = 0, and the cells after it start a new row.
class GridHeading : public Component {
public:
    explicit GridHeading(float rowHeight) : height(rowHeight) {}
    float height;
};

// Lays the object's shown children out in rows of `columns` cells of `cellSize` local units,
// `spacing` apart, centred on x = 0 and going down from y = 0 after a margin of `padding` (which
// also follows the last row); a heading (GridHeading) has a row to itself. The children are placed
// on every frame, so entries added at any time fall into place. As the content of a scroll area it
// also tells the area how tall it is.
class GridLayout : public Component {
public:
    GridLayout(int columnCount, Vec2 cell, Vec2 gap = {}, float margin = 0.0f)
        : columns(columnCount), cellSize(cell), spacing(gap), padding(margin) {}

    int columns;
    Vec2 cellSize;
    Vec2 spacing;
    float padding;

    void Arrange();
    // The height of the grid as last arranged, margins included.
    float Height() const { return height_; }

    void Start() override { Arrange(); }
    void Update(float) override { Arrange(); }

private:
    float height_ = 0.0f;
};

}  // namespace engine
