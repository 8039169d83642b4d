#pragma once

#include "engine/Component.h"
#include "engine/DrawList.h"
#include "engine/VectorImage.h"

namespace wordwyrm {

class BoardController;

// Draws the path of the chain being selected: glowing dots from tile centre to
// tile centre, so the player sees the way the word runs. Board units.
class ChainLine : public engine::Component, public engine::Drawable {
public:
    ChainLine(const BoardController& board, const engine::VectorImage& dot, engine::Color colour)
        : board_(board), dot_(dot), colour_(colour) {}
    void Draw(engine::DrawList& list) const override;

private:
    const BoardController& board_;
    const engine::VectorImage& dot_;
    engine::Color colour_;
};

}  // namespace wordwyrm
