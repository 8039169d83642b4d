#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/VectorImage.h"

namespace engine {
class GameObject;
}

namespace wordwyrm {

class BoardController;

// The round's goals in sight while playing: a thin track with a mark at each of the mode's goals,
// evenly spaced and numbered, that fills with the score. A mark fills once the score reaches it.
class GoalTrack final : public engine::Component {
public:
    struct Look {
        float width = 0.0f;     // the track's length
        float markSize = 0.0f;  // one mark's
        float fontSize = 0.0f;  // the goals' numbers
        const engine::VectorImage* empty = nullptr;
        engine::Color emptyTint{1, 1, 1, 1};
        const engine::VectorImage* full = nullptr;
    };

    GoalTrack(BoardController& board, Look look) : board_(board), look_(look) {}

    void Start() override;

private:
    void Show();
    BoardController& board_;
    Look look_;
    std::vector<std::int32_t> goals_;
    engine::GameObject* fill_ = nullptr;
    std::vector<engine::GameObject*> full_;
};

}  // namespace wordwyrm
