/*
 * Draws three small button pictures out of plain ovals, polygons and rounded boxes. Parts of one
 * colour overlap to merge into a single silhouette, and a part in another colour has to come after
 * the one it lies on. Each picture is built on the first call to its accessor and then kept.
 */
#include "LinkPictures.h"

#include "Palette.h"
#include "ShapeKit.h"

namespace wordwyrm::pictures {

using engine::Color;
using engine::VectorImage;

namespace {

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kPale = engine::Hex(0xd9e6f2);  // white in the shade, opaque so overlaps stay even

// A head and shoulders, the shoulders round on top and flat below.
void AddPerson(VectorImage& img, engine::Vec2 head, float size, Color colour) {
    img.shapes.push_back(Oval(Circle(head, size * 0.5f), colour));
    // For size 0.28 the head ends 0.14 below its centre and the shoulders start at about 0.174,
    // which leaves a thin gap as a neck.
    engine::Rect body{head.x - size * 0.85f, head.y + size * 0.62f, size * 1.7f, size * 1.1f};
    img.shapes.push_back(Rounded(body, 0.5f, colour));
    // Covers the lower half again with tighter corners, squaring off the round bottom of the shape
    // above.
    img.shapes.push_back(Rounded({body.x, body.y + body.h * 0.5f, body.w, body.h * 0.5f}, 0.15f, colour));
}

VectorImage MakeFriends() {
    VectorImage img;
    img.name = "friends";
    // Drawn first, so the white friend overlaps its shoulder.
    AddPerson(img, {0.7f, 0.34f}, 0.22f, kPale);  // the friend behind, a little smaller
    AddPerson(img, {0.36f, 0.3f}, 0.28f, kWhite);
    return img;
}

VectorImage MakeSongbird() {
    VectorImage img;
    img.name = "songbird";
    // The tail's inner point, at 0.26, lies inside the body, whose left edge is at 0.17, so the
    // two join without a gap.
    img.shapes.push_back(Poly({{0.26f, 0.52f}, {0.04f, 0.36f}, {0.1f, 0.64f}}, kWhite));          // tail
    img.shapes.push_back(Oval(Around({0.47f, 0.58f}, 0.3f, 0.22f), kWhite));                      // body
    img.shapes.push_back(Oval(Circle({0.7f, 0.38f}, 0.16f), kWhite));                             // head
    img.shapes.push_back(Poly({{0.84f, 0.33f}, {0.98f, 0.4f}, {0.84f, 0.46f}}, palette::kGold));  // beak
    img.shapes.push_back(Poly({{0.28f, 0.5f}, {0.58f, 0.48f}, {0.42f, 0.7f}}, kPale));            // wing
    img.shapes.push_back(Oval(Circle({0.74f, 0.35f}, 0.035f), palette::kInk));                    // eye
    return img;
}

VectorImage MakeCamera() {
    VectorImage img;
    img.name = "camera";
    // Runs down to 0.38, past the body's top at 0.28, so the two white shapes read as one.
    img.shapes.push_back(Rounded({0.3f, 0.18f, 0.34f, 0.2f}, 0.3f, kWhite));  // the top with the shutter
    img.shapes.push_back(Rounded({0.06f, 0.28f, 0.88f, 0.58f}, 0.22f, kWhite));
    img.shapes.push_back(Oval(Circle({0.5f, 0.57f}, 0.21f), palette::kInk));  // the lens
    img.shapes.push_back(Oval(Circle({0.5f, 0.57f}, 0.13f), palette::kBlueTop));
    img.shapes.push_back(Oval(Circle({0.45f, 0.52f}, 0.045f), kWhite));        // a glint
    img.shapes.push_back(Oval(Circle({0.8f, 0.4f}, 0.045f), palette::kGold));  // the flash
    return img;
}

}  // namespace

const VectorImage& Friends() {
    static const VectorImage image = MakeFriends();
    return image;
}

const VectorImage& Songbird() {
    static const VectorImage image = MakeSongbird();
    return image;
}

const VectorImage& Camera() {
    static const VectorImage image = MakeCamera();
    return image;
}

}  // namespace wordwyrm::pictures
