/*
 * Adds one tinted picture to the draw list, or nothing when disabled, without a picture or fully
 * transparent.
 */
#include "Image.h"

#include "../GameObject.h"

namespace engine {

void Image::Draw(DrawList& list) const {
    if (!enabled || !image || colour.a <= 0.0f) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Picture;
    item.rect = CanvasBounds();
    item.colour = colour;
    item.image = image;
    list.items.push_back(std::move(item));
}

}  // namespace engine
