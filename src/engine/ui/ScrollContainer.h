#pragma once

#include <optional>
#include <vector>

#include "../KeyRouter.h"
#include "../Layout.h"
#include "../PointerRouter.h"

namespace engine {

class GameObject;

// A vertically scrolling area of `size` local units centred on its object.
// Its child "Content" holds what scrolls; it is laid out from the top edge
// of the area and moved up by the offsets. The offsets are those of a
// stretched UI rectangle: dragging the content up by d raises the vertical
// part of both by d. What the content shows is clipped to the area.
//
// A drag moves the content with the finger; let go while moving and it
// coasts to a stop, unless a new press holds it. The mouse wheel and the
// arrow, page, Home and End keys glide it smoothly to where they point; once
// the keyboard focus shows, a list of buttons leaves the arrows to it, and
// glides the button it focuses into view.
// Every move is held within the limits of the ScrollConstraints on the same
// object, and within the content's height when that is known, so nothing
// beyond them is ever shown.
class ScrollContainer : public PointerTarget, public ClipArea, public Scrollable, public KeyHandler {
public:
    explicit ScrollContainer(Vec2 areaSize) { size = areaSize; }

    Vec2 offsetMin{};  // lower-left offset
    Vec2 offsetMax{};  // upper-right offset
    // The content's height in local units, when known (a GridLayout content sets it): the list
    // then scrolls no further than its end.
    std::optional<float> contentHeight;

    GameObject& Content();
    void Awake() override;
    void Update(float dt) override;
    void OnDisable() override { StopMoving(); }

    // Sets both offsets and moves the content there at once.
    void SetOffsets(Vec2 lowerLeft, Vec2 upperRight);
    // Whether the content is coasting or gliding.
    bool Moving() const { return glideTarget_.has_value() || velocity_ != 0.0f; }

    Rect ClipCanvasRect() const override { return CanvasBounds(); }
    void Hold() override;
    void ScrollBy(Vec2 canvasDelta) override;
    void EndScroll() override;
    void GlideBy(Vec2 canvasDelta) override;
    bool OnKeyPressed(Key key) override;

    // Glides the content so that a canvas rectangle of it, where it is now, comes wholly into view.
    void Reveal(Rect canvasRect);
    // Where a canvas rectangle of the content will be once the glide under way has ended.
    Rect Settled(Rect canvasRect) const;

    // The speed a list coasts on is the finger's over this last part of the drag.
    static constexpr float kFlingWindow = 0.1f;
    // Share of the coasting speed left after one second.
    static constexpr float kDecelerationRate = 0.135f;
    // How quickly a glide closes in on its target: the part of the way left after t seconds is e^(-rate·t).
    static constexpr float kGlideRate = 14.0f;

private:
    // Moves both offsets up by `distance` local units within the limits; false when a limit held it back.
    bool MoveBy(float distance);
    void GlideTo(float offset);
    void StopMoving();
    // Applies the content's height and the limits of the ScrollConstraints on this object to a pair of offsets.
    void Limit(Vec2& lowerLeft, Vec2& upperRight) const;
    bool Constrained() const;
    bool HoldsButtons() const;
    void PlaceContent();

    GameObject* content_ = nullptr;
    bool dragging_ = false;
    // The drag of the last frames, for the speed at which the finger lets go.
    struct DragStep {
        float seconds;
        float distance;
    };
    std::vector<DragStep> recentDrag_;
    float draggedThisFrame_ = 0.0f;
    float velocity_ = 0.0f;  // local units a second, upwards
    std::optional<float> glideTarget_;
};

}  // namespace engine
