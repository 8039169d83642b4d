#pragma once

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace wordwyrm {

class TimerScript;
class ZibbolineScript;

// What a board scene shows around the board, as its kit built it: the playing panel with the
// level and score labels and the timer, the chain label, the mascot and the panel at the end.
struct BoardView {
    engine::GameObject& GameScoresPanel;
    engine::Label& LevelText;
    engine::Label& ScoreText;
    TimerScript& timerScript;
    engine::Label& MouseDrag;  // the chain label
    ZibbolineScript& Zibboline;
    engine::GameObject& gameOverPanel;
};

}  // namespace wordwyrm
