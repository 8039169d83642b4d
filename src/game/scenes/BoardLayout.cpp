#include "BoardLayout.h"

#include <algorithm>

#include "board/PraiseBanner.h"
#include "board/ScorePopups.h"
#include "engine/GameObject.h"
#include "engine/Screen.h"
#include "engine/World.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm::kit {

using engine::Rect;
using engine::Screen;
using engine::Vec2;

namespace {

constexpr float kBoard = kCell * 4 + 50;   // the frame's side
constexpr float kHudWidth = 1080.0f;       // the column the HUD, the mascot and the chain take
constexpr float kColumnHeight = 980.0f;    // from the HUD's top to the chain label's bottom
constexpr float kMargin = 40.0f;           // between the parts and the safe area's edges
constexpr float kBottomMargin = 60.0f;     // under the board of a portrait window
constexpr float kChainAboveBoard = 80.0f;  // the chain label's centre over the frame's top
constexpr float kHudBottom = 530.0f;       // the HUD's lowest text under its top
constexpr float kChainHalf = 60.0f;        // half the chain label's height
constexpr float kHeadBelowMascot = 21.0f;  // the mascot's head centre under its object
constexpr float kMostLarger = 1.3f;        // how far a roomy window grows the column and the panels
constexpr float kMascotUnit = 210.0f;      // canvas units per mascot unit, as designed

void SetScale(engine::GameObject& object, float s) { object.scale = {s, s, 1.0f}; }

// Where the mascot stands so that its head sits halfway between the HUD and the chain label.
Vec2 Between(Vec2 hud, Vec2 chain, float scale) {
    const float middle = (hud.y + kHudBottom * scale + chain.y - kChainHalf * scale) * 0.5f;
    return {hud.x, middle - kHeadBelowMascot * scale};
}

}  // namespace

struct BoardLayout::Plan {
    Vec2 board;        // the frame's centre
    float boardScale;  // of the design's board
    Vec2 hud;          // the HUD's top middle
    float columnScale;
    Vec2 mascot;
    Vec2 chain;
};

BoardLayout::Plan BoardLayout::Portrait(const Screen& screen) const {
    const Rect& safe = screen.safe;
    const float s = screen.ReadableScale();
    const float middle = safe.x + safe.w * 0.5f;
    Plan plan{};
    plan.boardScale = plan.columnScale = s;
    plan.board = {middle, safe.y + safe.h - (kBottomMargin + kBoard * 0.5f) * s};
    plan.hud = {middle, safe.y};
    plan.chain = {middle, plan.board.y - (kBoard * 0.5f + kChainAboveBoard) * s};
    plan.mascot = Between(plan.hud, plan.chain, s);
    return plan;
}

BoardLayout::Plan BoardLayout::Wide(const Screen& screen) const {
    const Rect& safe = screen.safe;
    const float least = screen.ReadableScale();
    Plan plan{};
    plan.boardScale = std::min((safe.h - 2 * kMargin) / kBoard, (safe.w - kHudWidth * least - 3 * kMargin) / kBoard);
    const float room = (safe.w - kBoard * plan.boardScale - 3 * kMargin) / kHudWidth;
    plan.columnScale = std::max(least, std::min({kMostLarger, room, safe.h / kColumnHeight}));
    const float width = kBoard * plan.boardScale + kMargin + kHudWidth * plan.columnScale;
    const float left = safe.x + (safe.w - width) * 0.5f;
    plan.board = {left + kBoard * plan.boardScale * 0.5f, safe.y + safe.h * 0.5f};
    const float c = plan.columnScale;
    const float x = left + kBoard * plan.boardScale + kMargin + kHudWidth * c * 0.5f;
    const float top = safe.y + std::max(0.0f, (safe.h - kColumnHeight * c) * 0.5f);
    plan.hud = {x, top};
    plan.chain = {x, top + (kColumnHeight - kChainHalf) * c};
    plan.mascot = Between(plan.hud, plan.chain, c);
    return plan;
}

void BoardLayout::OnScreenChanged() {
    const Screen& screen = GetWorld().GetScreen();
    // Side by side when the board beside the column is at least as large as designed.
    const Plan wide = Wide(screen);
    Apply(screen.safe.w > screen.safe.h && wide.boardScale >= 1.0f ? wide : Portrait(screen));
}

void BoardLayout::Apply(const Plan& plan) {
    const float b = plan.boardScale, c = plan.columnScale;
    parts_.frame.position = {plan.board.x, plan.board.y, parts_.frame.position.z};
    SetScale(parts_.frame, b);
    const Vec2 cellZero{plan.board.x - 1.5f * kCell * b, plan.board.y + 1.5f * kCell * b};
    parts_.view.position = {cellZero.x, cellZero.y, parts_.view.position.z};
    parts_.view.scale = {kCell * b, -kCell * b, 1.0f};
    parts_.hud.position = {plan.hud.x, plan.hud.y, 0};
    SetScale(parts_.hud, c);
    parts_.mascot.position = {plan.mascot.x, plan.mascot.y, 0};
    parts_.mascot.scale = {kMascotUnit * c, -kMascotUnit * c, 1.0f};
    parts_.chain.position = {plan.chain.x, plan.chain.y, 0};
    SetScale(parts_.chain, c);
    parts_.pausePanel.position = {plan.board.x, plan.board.y, 0};
    SetScale(parts_.pausePanel, std::max(b, GetWorld().GetScreen().ReadableScale()));
    parts_.timeUp.position = {plan.board.x, plan.board.y, 0};
    SetScale(parts_.timeUp, b);
    const engine::Vec3 score = parts_.score.position;
    if (parts_.popups)
        parts_.popups->Place({cellZero, kCell * b, {plan.hud.x + score.x * c, plan.hud.y + score.y * c}});
    parts_.praise.Place(plan.board, b);
}

void CentredPanel::OnScreenChanged() {
    const Screen& screen = GetWorld().GetScreen();
    const Rect& safe = screen.safe;
    constexpr float kRoom = 0.96f;  // of the safe area a panel may take
    const float fits = std::min(safe.w * kRoom / content_.w, safe.h * kRoom / content_.h);
    const float least = screen.ReadableScale() * least_;
    scale_ = std::max(least, std::min(fits, std::max(least, kMostLarger)));
    Place();
}

void CentredPanel::OnDisable() {
    scrolled_ = 0.0f;
    Place();
}

void CentredPanel::Place() {
    const Rect& safe = GetWorld().GetScreen().safe;
    engine::GameObject& panel = Object();
    SetScale(panel, scale_);
    const float height = content_.h * scale_;
    const float x = safe.x + safe.w * 0.5f - (content_.x + content_.w * 0.5f) * scale_;
    if (height <= safe.h) {
        scrolled_ = 0.0f;
        panel.position = {x, safe.y + safe.h * 0.5f - (content_.y + content_.h * 0.5f) * scale_, panel.position.z};
        return;
    }
    scrolled_ = std::clamp(scrolled_, 0.0f, height - safe.h);
    panel.position = {x, safe.y - content_.y * scale_ - scrolled_, panel.position.z};
}

Rect CentredPanel::ClipCanvasRect() const { return GetWorld().GetScreen().safe; }

void CentredPanel::ScrollBy(Vec2 canvasDelta) {
    scrolled_ -= canvasDelta.y;
    Place();
}

void CentredPanel::Reveal(Rect canvasRect) {
    const Rect& safe = GetWorld().GetScreen().safe;
    if (canvasRect.y < safe.y)
        scrolled_ -= safe.y - canvasRect.y;
    else if (canvasRect.y + canvasRect.h > safe.y + safe.h)
        scrolled_ += canvasRect.y + canvasRect.h - (safe.y + safe.h);
    Place();
}

}  // namespace wordwyrm::kit
