// Paints the browser build's home-screen icon from the game's own pictures: the wyrm's head on
// the dusk sky, full bleed (a phone rounds or masks the corners itself). Writes a PAM image
// (RGB_ALPHA) to stdout: web_icon SIZE > icon.pam; ImageMagick's `convert icon.pam icon.png`
// makes the PNG that src/app/web/page/ keeps.

#include <cstdio>
#include <algorithm>
#include <cstdlib>
#include <string>

#include "art/BoardPictures.h"
#include "art/Palette.h"
#include "engine/VectorImage.h"
#include "engine/sdl/Rasterizer.h"

namespace {

using engine::Rect;
using engine::Shape;
using engine::Vec2;

// The wyrm's head has no text, so no letters are ever asked for.
struct NoText : engine::sdl::TextMasks {
    engine::sdl::AlphaMask Render(const std::string&, float, float, float) override { return {}; }
};

// `shape` moved from the whole picture's box into `into` (fractions of the icon).
Shape Placed(Shape shape, const Rect& into) {
    shape.box = {into.x + shape.box.x * into.w, into.y + shape.box.y * into.h, shape.box.w * into.w,
                 shape.box.h * into.h};
    for (Vec2& p : shape.points) p = {into.x + p.x * into.w, into.y + p.y * into.h};
    shape.outlineWidth *= std::min(into.w, into.h);
    return shape;
}

engine::VectorImage Icon() {
    engine::VectorImage icon{"Icon", {}};
    Shape sky;
    sky.fill = wordwyrm::palette::kSkyTop;
    sky.fillBottom = wordwyrm::palette::kSkyBottom;
    icon.shapes.push_back(sky);
    // Inside the middle 80%, which a round or squircle mask leaves whole.
    for (const Shape& shape : wordwyrm::pictures::WyrmHead().shapes)
        icon.shapes.push_back(Placed(shape, {0.17f, 0.19f, 0.66f, 0.66f}));
    return icon;
}

}  // namespace

int main(int argc, char** argv) {
    const int size = argc > 1 ? std::atoi(argv[1]) : 0;
    if (size < 16 || size > 4096) {
        std::fprintf(stderr, "usage: web_icon SIZE > icon.pam   (SIZE from 16 to 4096 pixels)\n");
        return 2;
    }
    NoText noText;
    engine::sdl::Rasterizer rasterizer(noText);
    const engine::VectorImage icon = Icon();
    const engine::sdl::PixelBuffer pixels = rasterizer.Paint(icon, {0, icon.shapes.size(), false}, size, size);
    std::printf("P7\nWIDTH %d\nHEIGHT %d\nDEPTH 4\nMAXVAL 255\nTUPLTYPE RGB_ALPHA\nENDHDR\n", size, size);
    const auto bytes = pixels.ToRgba8();
    std::fwrite(bytes.data(), 1, bytes.size(), stdout);
    return 0;
}
