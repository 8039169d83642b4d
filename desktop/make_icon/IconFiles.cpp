/*
 * Turns a vector picture into a square icon, either as RGBA pixels and a PNG file or as SVG text.
 * Both routes refuse a picture with text before doing anything else. For a PNG, the bytes from
 * Paint go to WritePng with the same size. Svg walks the shapes once, gathering gradients and clip
 * paths in one string and drawn elements in another, and joins them at the end. Shape coordinates
 * are fractions of the side, which Svg multiplies by the size.
 */
#include "IconFiles.h"

#include <png.h>

#include <algorithm>
#include <cstdio>
#include <stdexcept>

#include "engine/sdl/Rasterizer.h"

namespace icon_files {

using engine::Color;
using engine::Shape;

namespace {

// An icon has no text; reaching this is a mistake in the picture.
class NoText : public engine::sdl::TextMasks {
public:
    engine::sdl::AlphaMask Render(const std::string&, float, float, float) override { return {}; }
};

void RefuseText(const engine::VectorImage& image) {
    for (const Shape& shape : image.shapes)
        if (shape.kind == Shape::Kind::Text)
            throw std::runtime_error("the picture \"" + image.name + "\" has text, which an icon file cannot carry");
}

// A length in SVG units: two decimals, without trailing zeros.
std::string Number(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", static_cast<double>(value));
    std::string s = text;
    // Two decimals are always printed, so the trimming stops at the point and cannot eat the zeros
    // of a whole number: "100.00" becomes "100." and then "100".
    s.erase(s.find_last_not_of('0') + 1);
    if (s.back() == '.') s.pop_back();
    // A tiny negative value such as -0.001 prints as "-0.00" and is trimmed to "-0".
    return s == "-0" ? "0" : s;
}

std::string Id(const char* kind, int n) {
    char text[32];
    std::snprintf(text, sizeof text, "%s%d", kind, n);
    return text;
}

std::string Hex(Color c) {
    // Clamping keeps each part to two hex digits, so the text and its terminator just fill the
    // eight bytes. Adding 0.5 rounds to nearest: 0.5 becomes 128, written 80. Alpha is not
    // included; Opacity writes it.
    auto byte = [](float v) { return static_cast<unsigned>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", byte(c.r), byte(c.g), byte(c.b));
    return text;
}

std::string Opacity(const char* attribute, float alpha) {
    // SVG takes a missing opacity as 1, so an opaque colour needs no attribute.
    return alpha >= 1.0f ? std::string() : std::string(" ") + attribute + "=\"" + Number(alpha) + "\"";
}

// The element that outlines the shape, with its size attributes, in picture units times `scale`.
std::string Geometry(const Shape& shape, float scale) {
    // The returned text has neither the opening bracket nor the end of the tag, so Svg can reuse
    // it for the fill, the clip path and the stroke, adding different attributes each time.
    float x = shape.box.x * scale, y = shape.box.y * scale, w = shape.box.w * scale, h = shape.box.h * scale;
    switch (shape.kind) {
        case Shape::Kind::RoundedRect: {
            // The radius is a fraction of the shorter side and is capped at half of it: a 76 by 16
            // box with radius 0.8 would give 12.8 and gets 8.
            float r = std::min({shape.radius * std::min(w, h), w * 0.5f, h * 0.5f});
            return "rect x=\"" + Number(x) + "\" y=\"" + Number(y) + "\" width=\"" + Number(w) + "\" height=\"" +
                   Number(h) + "\"" + (r > 0.0f ? " rx=\"" + Number(r) + "\"" : "");
        }
        case Shape::Kind::Ellipse:
            return "ellipse cx=\"" + Number(x + w * 0.5f) + "\" cy=\"" + Number(y + h * 0.5f) + "\" rx=\"" +
                   Number(w * 0.5f) + "\" ry=\"" + Number(h * 0.5f) + "\"";
        case Shape::Kind::Polygon: {
            std::string element = "polygon fill-rule=\"evenodd\" points=\"";
            for (std::size_t i = 0; i < shape.points.size(); ++i) {
                if (i > 0) element += ' ';
                element += Number(shape.points[i].x * scale);
                element += ',';
                element += Number(shape.points[i].y * scale);
            }
            return element + '"';
        }
        case Shape::Kind::Text:
            // RefuseText has already thrown for such a picture, so Svg does not get the empty
            // string.
            break;
    }
    return {};
}

bool Drawable(const Shape& shape) {
    // A polygon is judged by its points, not its box; fewer than three enclose no area.
    if (shape.kind == Shape::Kind::Polygon) return shape.points.size() >= 3;
    return shape.box.w > 0.0f && shape.box.h > 0.0f;
}

}  // namespace

std::vector<std::uint8_t> Paint(const engine::VectorImage& image, int size) {
    RefuseText(image);
    NoText noText;
    engine::sdl::Rasterizer rasterizer(noText);
    return rasterizer.Paint(image, {0, image.shapes.size(), false}, size, size).ToRgba8();
}

void WritePng(const std::filesystem::path& file, const std::vector<std::uint8_t>& rgba, int size) {
    // libpng expects the struct zeroed and its version set before use.
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(size);
    png.height = static_cast<png_uint_32>(size);
    png.format = PNG_FORMAT_RGBA;
    // The row stride is size * 4 bytes, top row first, so rgba must hold size * size * 4 bytes. A
    // zero result means failure, with the reason left in png.message.
    if (!png_image_write_to_file(&png, file.c_str(), 0, rgba.data(), size * 4, nullptr))
        throw std::runtime_error("cannot write " + file.string() + ": " + png.message);
}

// Each shape is filled, and its outline, which lies inside its edge, is a stroke twice as wide
// along the edge, clipped to the shape.
std::string Svg(const engine::VectorImage& image, int size) {
    RefuseText(image);
    const float scale = static_cast<float>(size);
    std::string defs, body;
    int id = 0;
    for (const Shape& shape : image.shapes) {
        if (!Drawable(shape)) continue;
        // One number per drawn shape, shared by its gradient and clip path; the prefixes keep them
        // apart, as in g3 and c3.
        ++id;
        const std::string geometry = Geometry(shape, scale);
        std::string fill = Hex(shape.fill);
        float fillAlpha = shape.fill.a;
        if (shape.fillBottom) {
            std::string gradient = Id("g", id);
            // With userSpaceOnUse the end points are in the drawing's own units, so they are
            // scaled like the geometry and run from the top to the bottom of the box.
            defs += "    <linearGradient id=\"" + gradient + "\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" +
                    Number(shape.box.y * scale) + "\" x2=\"0\" y2=\"" + Number((shape.box.y + shape.box.h) * scale) +
                    "\">\n      <stop offset=\"0\" stop-color=\"" + Hex(shape.fill) + "\"" +
                    Opacity("stop-opacity", shape.fill.a) + "/>\n      <stop offset=\"1\" stop-color=\"" +
                    Hex(*shape.fillBottom) + "\"" + Opacity("stop-opacity", shape.fillBottom->a) +
                    "/>\n    </linearGradient>\n";
            fill = "url(#" + gradient + ")";
            // The stops already carry the alpha of each colour; repeating it on the element would
            // apply it twice.
            fillAlpha = 1.0f;
        }
        // With a gradient the fill is skipped only if both ends are fully transparent.
        if (shape.fill.a > 0.0f || (shape.fillBottom && shape.fillBottom->a > 0.0f))
            body += "  <" + geometry + " fill=\"" + fill + "\"" + Opacity("fill-opacity", fillAlpha) + "/>\n";
        float outline = std::max(0.0f, shape.outlineWidth) * scale;
        if (shape.outline.a > 0.0f && outline > 0.0f) {
            std::string clip = Id("c", id);
            // Inside a clip path clip-rule decides what is inside, not fill-rule, so it is stated
            // again to match the polygon's fill.
            defs += "    <clipPath id=\"" + clip + "\"><" + geometry + " clip-rule=\"evenodd\"/></clipPath>\n";
            // An outline of 0.04 at size 256 is 10.24 wide, so the stroke is 20.48 and the clip
            // hides its outer half.
            body += "  <" + geometry + " fill=\"none\" stroke=\"" + Hex(shape.outline) + "\"" +
                    Opacity("stroke-opacity", shape.outline.a) + " stroke-width=\"" + Number(outline * 2.0f) +
                    "\" clip-path=\"url(#" + clip + ")\"/>\n";
        }
    }
    const std::string side = std::to_string(size);
    // SVG paints in document order, so the body keeps the order of the shapes and later ones lie
    // on top.
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + side +
           "\" height=\"" + side + "\" viewBox=\"0 0 " + side + " " + side + "\">\n  <title>" + image.name +
           "</title>\n  <defs>\n" + defs + "  </defs>\n" + body + "</svg>\n";
}

}  // namespace icon_files
