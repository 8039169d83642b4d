#pragma once

#include "engine/Component.h"
#include "engine/Layout.h"
#include "engine/Screen.h"

namespace wordwyrm {
class PraiseBanner;
class ScorePopups;
}  // namespace wordwyrm

// Where the parts of a board scene stand for the window's shape.
namespace wordwyrm::kit {

// Canvas units per board cell, as designed.
inline constexpr float kCell = 225.0f;

// The parts of a board scene that move with the window's shape. Positions are the canvas's: the
// scene's UI root stands at its origin.
struct BoardParts {
    engine::GameObject& frame;  // the board's frame, centred on the board
    engine::GameObject& view;   // board space: cell (0, 0) at its origin
    engine::GameObject& hud;    // the level, target, score, buttons, timer and goals, designed from y 0 down
    engine::GameObject& mascot;
    engine::GameObject& chain;  // the chain label
    engine::GameObject& pausePanel;
    engine::GameObject& timeUp;  // the banner over the board
    ScorePopups* popups;         // none where words score no points of their own
    PraiseBanner& praise;
    engine::GameObject& score;  // the HUD's score label, where the points rise to
};

// Lays a board scene out for the window. A portrait window keeps the HUD at the top of its safe
// area and the board low, near its bottom, with the mascot and the chain between them; a wide one
// puts the board on the left, as large as the height allows, and the rest beside it in a column.
class BoardLayout final : public engine::Component {
public:
    explicit BoardLayout(BoardParts parts) : parts_(parts) {}
    void Awake() override { OnScreenChanged(); }
    void OnScreenChanged() override;

private:
    struct Plan;
    Plan Portrait(const engine::Screen& screen) const;
    Plan Wide(const engine::Screen& screen) const;
    void Apply(const Plan& plan);

    BoardParts parts_;
};

// Keeps a panel centred on the safe area, as large as it fits and never smaller than readable
// (`least` times the readable scale, for panels whose buttons were designed small). A panel too
// tall for the window at that size stands at the top and scrolls, clipped to the safe area.
// `content` is what the panel shows, in its own units, around its origin. The keyboard's focus
// scrolls such a panel to the button it moves to.
class CentredPanel final : public engine::Component,
                           public engine::ClipArea,
                           public engine::Scrollable,
                           public engine::Revealer {
public:
    explicit CentredPanel(engine::Rect content, float least = 1.0f) : content_(content), least_(least) {}
    void Awake() override { OnScreenChanged(); }
    void OnDisable() override;
    void OnScreenChanged() override;

    engine::Rect ClipCanvasRect() const override;
    void ScrollBy(engine::Vec2 canvasDelta) override;
    void GlideBy(engine::Vec2 canvasDelta) override { ScrollBy(canvasDelta); }
    void Reveal(engine::Rect canvasRect) override;

private:
    void Place();

    engine::Rect content_;
    float least_;
    float scale_ = 1.0f;
    float scrolled_ = 0.0f;  // canvas units the panel is moved up, while it scrolls
};

}  // namespace wordwyrm::kit
