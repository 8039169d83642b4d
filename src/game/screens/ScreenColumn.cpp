/*
 * Fits a column of rows, designed for a fixed box, to the safe area of the actual screen. Rows
 * remember their design position and a share of the height gained or lost, and growers are told
 * that height so they can resize. What still does not fit becomes overflow_, the range that
 * dragging, gliding and Reveal move offset_ within. The rows are taken once, on whichever comes
 * first of Start and OnScreenChanged, and each later screen change lays them out again.
 */
#include "ScreenColumn.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/ScrollContainer.h"

namespace wordwyrm {

// Takes the object's present height as its design position, so call it before the first layout. A
// share of 0 keeps the row in place; 1 moves it by the full gain.
void ScreenColumn::Follow(engine::GameObject& object, float share) {
    followers_.push_back({&object, object.position.y, share});
}

void ScreenColumn::Grow(float most, std::function<void(float)> resize) {
    // The sum of what the growers can give up is how far the column may shrink below its design
    // height.
    give_ += most;
    growers_.push_back(std::move(resize));
}

void ScreenColumn::Start() {
    if (!started_) OnScreenChanged();
}

void ScreenColumn::OnScreenChanged() {
    if (!started_) TakeRows();
    LayOut();
}

void ScreenColumn::TakeRows() {
    // The rows not told otherwise spread with the height.
    const float box = GetWorld().GetScreen().box.y;
    for (const auto& child : Object().Children()) {
        const bool placed = std::any_of(followers_.begin(), followers_.end(),
                                        [&](const Follower& f) { return f.object == child.get(); });
        // A row halfway down the box gets a share of 0.5, so a gain of 100 moves it down by 50.
        if (!placed) Follow(*child, std::clamp(child->position.y / box, 0.0f, 1.0f));
    }
    started_ = true;
}

void ScreenColumn::LayOut() {
    const engine::Screen& screen = GetWorld().GetScreen();
    const float scale =
        std::min(screen.ReadableScale(), std::max(1.0f, screen.safe.w / screen.box.x));
    Object().scale = {scale, scale, 1.0f};
    // For a box 960 high, a safe height of 800, scale 1 and 100 to give, the loss of 160 stops at
    // -100. The column is then 860 high and overflows by 60.
    const float gained = std::max(screen.safe.h / scale - screen.box.y, -give_);
    // Worked out from the design position, not the current one, so repeated layouts do not add up.
    for (const Follower& f : followers_) f.object->position.y = f.designY + f.share * gained;
    for (const auto& grow : growers_) grow(gained);
    overflow_ = std::max(0.0f, (screen.box.y + gained) * scale - screen.safe.h);
    // The old target may lie outside the new range.
    glideTarget_.reset();
    offset_ = std::clamp(offset_, 0.0f, overflow_);
    Place();
}

void ScreenColumn::Place() {
    const engine::Rect& safe = GetWorld().GetScreen().safe;
    Object().position.x = safe.x + safe.w * 0.5f;
    Object().position.y = safe.y - offset_;
}

void ScreenColumn::Update(float dt) {
    if (!glideTarget_) return;
    const float left = *glideTarget_ - offset_;
    // The exponential makes the glide's pace independent of the frame rate. It would only ever
    // near the target, so the last half unit is taken in one step.
    const float step =
        std::fabs(left) < 0.5f ? left : left * (1.0f - std::exp(-engine::ScrollContainer::kGlideRate * dt));
    MoveTo(offset_ + step);
    if (offset_ == *glideTarget_) glideTarget_.reset();
    GetWorld().KeepAwake();
}

void ScreenColumn::MoveTo(float offset) {
    offset_ = std::clamp(offset, 0.0f, overflow_);
    Place();
}

bool ScreenColumn::Hit(engine::Vec2) const { return scrolls && overflow_ > 0.0f; }

engine::Rect ScreenColumn::ClipCanvasRect() const {
    const engine::Screen& screen = GetWorld().GetScreen();
    // A scrolling column shows its rows only in the safe band, so none hides under a bar.
    if (scrolls && overflow_ > 0.0f) return {0, screen.safe.y, screen.size.x, screen.safe.h};
    return {0, 0, screen.size.x, screen.size.y};
}

void ScreenColumn::Hold() { glideTarget_.reset(); }

void ScreenColumn::ScrollBy(engine::Vec2 canvasDelta) {
    if (!scrolls) return;
    glideTarget_.reset();
    MoveTo(offset_ - canvasDelta.y);
}

void ScreenColumn::GlideBy(engine::Vec2 canvasDelta) {
    if (!scrolls) return;
    // Adds to a glide already under way: two quick moves of -50 from offset 0 aim at 100, wherever
    // the first has got to.
    glideTarget_ = std::clamp(glideTarget_.value_or(offset_) - canvasDelta.y, 0.0f, overflow_);
    GetWorld().KeepAwake();
}

void ScreenColumn::Reveal(engine::Rect canvasRect) {
    if (!scrolls || overflow_ <= 0.0f) return;
    const engine::Rect& safe = GetWorld().GetScreen().safe;
    // Where the rectangle will be once the glide under way has ended.
    const float settled = canvasRect.y - (glideTarget_.value_or(offset_) - offset_);
    float rise = 0.0f;
    // With a safe band from 0 to 800, a rectangle at 780 that is 60 high needs a rise of 40. One
    // sticking out at both ends is lined up by its top.
    if (settled < safe.y)
        rise = settled - safe.y;
    else if (settled + canvasRect.h > safe.y + safe.h)
        rise = settled + canvasRect.h - (safe.y + safe.h);
    if (rise != 0.0f) glideTarget_ = std::clamp(glideTarget_.value_or(offset_) + rise, 0.0f, overflow_);
    GetWorld().KeepAwake();
}

}  // namespace wordwyrm
