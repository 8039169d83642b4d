#pragma once

#include <functional>
#include <memory>
#include <string>

#include "SceneKit.h"
#include "board/BoardController.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm {
class BoardController;
class BoardMode;
class LetterTile;
class TimerScript;
class ZibbolineScript;
}  // namespace wordwyrm

// The parts that every scene with a board shares: the board with its tiles and chain line, and
// the playing panel above it with the level, target and score labels, the timer, the chain label
// and the mascot.
namespace wordwyrm::kit {

// The tile template: face, letter, gem sparkle, removal particles and a collider; a gem shows
// the picture of its gem level.
LetterTile& MakeTile(engine::GameObject& board, engine::Vec3 position);

// A burst of star particles in the given colours; none with "Reduce motion" on.
engine::ParticleEffect::Settings Burst(const engine::World& world, int count, std::vector<engine::Color> colours,
                                       float speed, float size);

// The backdrop, the board's frame and the board object (clipped to the 4 by 4 square) with the
// board of `mode` on it, the tile template and colours, and the chain line.
BoardController& BuildBoardArea(engine::World& world, std::unique_ptr<BoardMode> mode);

// What the playing panel shows.
struct PlayPanelStyle {
    const char* levelFormat;              // the level label, a format with "{0}"
    engine::Color accent;                 // the level label's colour
    const char* targetName;               // the target label's object name
    const char* targetFormat;             // the target label, a format with "{0}"
    const char* scoreText;                // the score label's scene text
    const engine::VectorImage* goalMark;  // the goal track's mark of a goal reached
    const engine::VectorImage* goalOpen;  // and of one still to reach, drawn in this tint:
    engine::Color goalOpenTint;
    const char* menuHandler;  // the menu button's handler
    std::function<void()> menu;
    std::function<void()> restart;  // the pause panel's "Restart level"
};

// The playing panel's parts.
struct PlayPanel {
    engine::GameObject& GameScoresPanel;
    engine::Label& LevelText;
    engine::Label& target;
    engine::Label& ScoreText;
    TimerScript& timer;
    engine::Label& MouseDrag;  // the chain label
    ZibbolineScript& Zibboline;
    engine::GameObject& pausePanel;

    // The board's view: this panel, and the panel that ends the round.
    BoardView With(engine::GameObject& gameOverPanel) const;
};

// The playing panel under `ui`, with its pause button and the track of the mode's goals, and the
// pause panel that covers `board`. Its "Menu" buttons and "Restart level" ask before they throw away
// a round with a score.
PlayPanel BuildPlayPanel(engine::GameObject& ui, BoardController& board, PlayPanelStyle style);

// The "+N" of each scoring word of `board`, rising under `ui` to the panel's score label.
void AddScorePopups(engine::GameObject& ui, BoardController& board, const PlayPanel& panel);

// The praise banner of each long word of `board`, over the middle of the board, under `ui`, and
// the callout of each word that `challengeWord` holds to be one.
void AddPraiseBanner(engine::GameObject& ui, BoardController& board,
                     std::function<bool(const std::string& word)> challengeWord = {});

// "Time's up!" over the board and whatever covers it (add it after the panel that ends the round),
// shown by the panel's timer as the time runs out.
void AddTimeUpBanner(engine::GameObject& ui, const PlayPanel& panel);

// Lays the board, the playing panel and what shows over the board out for the window's shape, and
// again whenever it changes. Call it once the scene has its banners and popups.
void FollowTheWindow(engine::GameObject& ui, BoardController& board, const PlayPanel& panel);

}  // namespace wordwyrm::kit
