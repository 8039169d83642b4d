#pragma once

#include <cstdint>
#include <string>

#include "engine/Component.h"

namespace engine {
class Label;
}

namespace wordwyrm {

class BoardController;

// Counts the score label's drawn number up to each new score over a fraction of a second. The
// label's text has the new score at once; only what is drawn counts. With reduced motion it jumps.
class ScoreCountUp final : public engine::Component {
public:
    using Line = std::string (*)(std::int32_t score);

    // `label` is the score label, on this component's object; `line` words a score as it does.
    ScoreCountUp(BoardController& board, engine::Label& label, Line line) : board_(board), label_(label), line_(line) {}

    void Start() override;
    void OnDisable() override;

private:
    void CountTo(std::int32_t score);
    engine::Sequence Count(std::int32_t from, std::int32_t to);

    BoardController& board_;
    engine::Label& label_;
    Line line_;
    std::int32_t target_ = 0;  // the score the label says
    std::int32_t shown_ = 0;   // the number drawn while counting
    engine::SequenceId counting_ = 0;
};

}  // namespace wordwyrm
