#pragma once

#include "../DrawList.h"
#include "../Layout.h"
#include "../VectorImage.h"

namespace engine {

// Shows a picture of `size` local units centred on its object, painted with
// `colour`. With `raycastTarget` set it also catches the pointer, so what lies
// beneath it receives nothing.
class Image : public PointerTarget, public Drawable {
public:
    Image() = default;
    Image(const VectorImage* picture, Vec2 areaSize, Color tint = {1, 1, 1, 1}) : image(picture), colour(tint) {
        size = areaSize;
    }

    const VectorImage* image = nullptr;
    Color colour{1, 1, 1, 1};
    bool enabled = true;
    bool raycastTarget = false;

    bool Hit(Vec2 canvasPoint) const override { return enabled && raycastTarget && PointerTarget::Hit(canvasPoint); }
    void Draw(DrawList& list) const override;
};

// A panel: a background that catches the pointer. Shown and hidden as a whole.
class Panel : public Image {
public:
    Panel(const VectorImage* picture, Vec2 areaSize, Color tint = {1, 1, 1, 1}) : Image(picture, areaSize, tint) {
        raycastTarget = true;
    }
};

}  // namespace engine
