#pragma once

#include <optional>

#include "../Layout.h"
#include "../PointerRouter.h"

namespace engine {

class GameObject;

// A vertically scrolling area of `size` local units centred on its object.
// Its child "Content" holds what scrolls; it is laid out from the top edge
// of the area and moved up by the offsets. The offsets are those of a
// stretched UI rectangle: dragging the content up by d raises the vertical
// part of both by d. What the content shows is clipped to the area.
class ScrollContainer : public PointerTarget, public ClipArea, public Scrollable {
public:
    explicit ScrollContainer(Vec2 areaSize) { size = areaSize; }

    Vec2 offsetMin{};  // lower-left offset
    Vec2 offsetMax{};  // upper-right offset
    // How tall the content is, in local units. When known, a drag scrolls no further than from the
    // content's top at the area's top to its bottom at the area's bottom; unknown, it has no ends.
    std::optional<float> contentHeight;

    GameObject& Content();
    void Awake() override;
    void Update(float dt) override;

    Rect ClipCanvasRect() const override { return CanvasBounds(); }
    void ScrollBy(Vec2 canvasDelta) override;

private:
    void PlaceContent();
    GameObject* content_ = nullptr;
};

}  // namespace engine
