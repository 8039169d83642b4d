#include "FocusPictures.h"

#include "Palette.h"
#include "ShapeKit.h"

namespace wordwyrm::pictures {

namespace {

// A gold band between an orange rim and a dark inner edge, easy to see on the sky and on the cream
// panels alike. All of it lies inside the picture's edge, in the margin the ring
// leaves round the button.
engine::VectorImage MakeRing(const char* name, float radius) {
    engine::VectorImage img;
    img.name = name;
    const engine::Rect all{0, 0, 1, 1};
    img.shapes.push_back(Outlined(Rounded(all, radius, kClear), palette::kInk.WithAlpha(0.85f), 0.088f));
    img.shapes.push_back(Outlined(Rounded(all, radius, kClear), palette::kGold, 0.066f));
    img.shapes.push_back(Outlined(Rounded(all, radius, kClear), palette::kOrangeBottom, 0.022f));
    return img;
}

}  // namespace

const engine::VectorImage& FocusRing() {
    static const engine::VectorImage image = MakeRing("focus ring", 0.5f);
    return image;
}

const engine::VectorImage& TileFocusRing() {
    static const engine::VectorImage image = MakeRing("tile focus ring", 0.28f);
    return image;
}

}  // namespace wordwyrm::pictures
