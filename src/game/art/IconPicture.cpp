/*
 * Composes the game's icon from a rounded sky tile, two finished board pictures and a few
 * twinkles. The board pictures are copied shape by shape into smaller boxes with their tint
 * already applied, so the result is one flat list of shapes.
 */
#include "IconPicture.h"

#include "BoardPictures.h"
#include "Palette.h"
#include "ShapeKit.h"

namespace wordwyrm::pictures {

using engine::Color;
using engine::Rect;
using engine::Shape;
using engine::Vec2;
using engine::VectorImage;

namespace {

Color Times(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

// Lays `picture` into `box` of `img` (boxes square, so circles stay round), its tinted shapes
// coloured by `tint` as a drawing component would.
void AddPlaced(VectorImage& img, const VectorImage& picture, Rect box, Color tint = kWhite) {
    auto place = [&](Vec2 p) { return Vec2{box.x + p.x * box.w, box.y + p.y * box.h}; };
    // Each shape is copied, because the source is a shared picture that other drawings still use.
    for (Shape shape : picture.shapes) {
        Vec2 corner = place({shape.box.x, shape.box.y});
        shape.box = {corner.x, corner.y, shape.box.w * box.w, shape.box.h * box.h};
        for (Vec2& p : shape.points) p = place(p);
        // Outline widths are scaled by the box's shorter side, so a width of 0.02 becomes 0.014 in
        // a box of 0.7.
        shape.outlineWidth *= std::min(box.w, box.h);
        // Clearing the flag matters: a shape left tinted would be coloured again by whatever draws
        // the icon.
        if (shape.tinted) {
            shape.fill = Times(shape.fill, tint);
            if (shape.fillBottom) shape.fillBottom = Times(*shape.fillBottom, tint);
            shape.outline = Times(shape.outline, tint);
            shape.tinted = false;
        }
        img.shapes.push_back(std::move(shape));
    }
}

VectorImage MakeGameIcon() {
    VectorImage img;
    img.name = "game icon";
    img.shapes.push_back(Outlined(Rounded({0.03f, 0.03f, 0.94f, 0.94f}, 0.22f, palette::kSkyTop, palette::kSkyBottom),
                                  palette::kLetterbox, 0.02f));
    img.shapes.push_back(Rounded({0.08f, 0.07f, 0.84f, 0.3f}, 0.4f, kWhite.WithAlpha(0.08f), kWhite.WithAlpha(0.0f)));
    // The gem goes in before the head, which overlaps it between 0.52 and 0.77 across.
    AddPlaced(img, Gem(3), {0.52f, 0.52f, 0.38f, 0.38f});
    AddPlaced(img, WyrmHead(), {0.07f, 0.1f, 0.7f, 0.7f});
    img.shapes.push_back(Poly(Twinkle({0.8f, 0.22f}, 0.08f), palette::kGold));
    img.shapes.push_back(Poly(Twinkle({0.88f, 0.4f}, 0.04f), kWhite.WithAlpha(0.9f)));
    return img;
}

}  // namespace

const VectorImage& GameIcon() {
    static const VectorImage image = MakeGameIcon();
    return image;
}

}  // namespace wordwyrm::pictures
