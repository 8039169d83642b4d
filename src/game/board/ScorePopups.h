#pragma once

#include "engine/Component.h"
#include "engine/Math.h"

namespace wordwyrm {

class BoardController;

// Shows each scoring word's points as "+N": the label rises from the word's tiles towards the
// score label and fades as it gets there. With reduced motion it stays where it appeared and fades.
class ScorePopups final : public engine::Component {
public:
    // Board cells and the score label, in the coordinates of this component's object.
    struct Layout {
        engine::Vec2 cellZero;  // the centre of cell (0, 0)
        float cell = 0.0f;      // the distance between two cells' centres; lines rise upwards
        engine::Vec2 score;     // where the points go
    };

    ScorePopups(BoardController& board, Layout layout) : board_(board), layout_(layout) {}

    void Start() override;
    // The board or the score label moved: the next points rise from and to the new places.
    void Place(Layout layout) { layout_ = layout; }

private:
    BoardController& board_;
    Layout layout_;
};

}  // namespace wordwyrm
