#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/Layout.h"

namespace wordwyrm {

// Lays a menu or side screen out as a column for the window's real shape. The column is as wide
// as the design box and centred on the safe area; it is never drawn smaller than the smallest
// phone we support shows the box, so that its buttons and texts keep their sizes, and it is as
// tall as the safe area. The height it gains on a tall window is shared out: each child of the
// root moves down by a share of it (by default its place down the box, so that rows spread), and
// lists grow by it. Where the window is too low even once its lists have given what they can, the
// column scrolls: drags and the wheel outside the lists move it, and inside a list they move the list.
class ScreenColumn : public engine::PointerTarget,
                     public engine::Scrollable,
                     public engine::ClipArea,
                     public engine::Revealer {
public:
    // `object` (a child of the root) moves down by `share` of the height the column gains:
    // 0 keeps it with the top, 1 with the bottom.
    void Follow(engine::GameObject& object, float share);
    // `resize` is given the height the column gains (negative where it is short, never below
    // -`most`), to make a list that much taller.
    void Grow(float most, std::function<void(float)> resize);
    // A column that never scrolls lets the pointer through (for notices over other screens).
    bool scrolls = true;

    void Start() override;
    void OnScreenChanged() override;
    void Update(float dt) override;

    bool Hit(engine::Vec2 canvasPoint) const override;
    engine::Rect ClipCanvasRect() const override;
    void Hold() override;
    void ScrollBy(engine::Vec2 canvasDelta) override;
    void GlideBy(engine::Vec2 canvasDelta) override;
    void Reveal(engine::Rect canvasRect) override;

    // How far the column can scroll, in canvas units (0 when it fits).
    float Overflow() const { return overflow_; }

private:
    struct Follower {
        engine::GameObject* object;
        float designY;
        float share;
    };
    void TakeRows();
    void LayOut();
    void Place();
    void MoveTo(float offset);

    std::vector<Follower> followers_;
    std::vector<std::function<void(float)>> growers_;
    float give_ = 0.0f;  // the most every list together can shrink
    bool started_ = false;
    float overflow_ = 0.0f;
    float offset_ = 0.0f;  // canvas units scrolled down
    std::optional<float> glideTarget_;
};

}  // namespace wordwyrm
