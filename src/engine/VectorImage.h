#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Math.h"

namespace engine {

// One layer of a picture. Coordinates are fractions of the picture's box:
// (0, 0) top left, (1, 1) bottom right.
struct Shape {
    enum class Kind { RoundedRect, Ellipse, Polygon, Text };
    Kind kind = Kind::RoundedRect;
    Rect box{0, 0, 1, 1};
    float radius = 0.0f;                // corner radius, as a fraction of the box's shorter side
    std::vector<Vec2> points;           // polygon corners
    Color fill{1, 1, 1, 1};
    std::optional<Color> fillBottom;    // vertical gradient from `fill` at the top
    Color outline{0, 0, 0, 0};
    float outlineWidth = 0.0f;          // as a fraction of the picture's shorter side
    bool tinted = true;                 // multiplied by the drawing component's colour
    std::string text;                   // for Text: drawn centred in the box, sized to its height
};

// A picture made of shapes, drawn at any size. Pictures are made once and
// referred to by pointer, so a backend can cache what it rasterises.
struct VectorImage {
    std::string name;
    std::vector<Shape> shapes;
};

}  // namespace engine
