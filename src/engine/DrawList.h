#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Math.h"
#include "VectorImage.h"

namespace engine {

class World;

enum class TextAlign { Left, Centre, Right };

// One thing to draw, in canvas pixels, in drawing order.
struct DrawItem {
    enum class Kind { Picture, Text };
    Kind kind = Kind::Picture;
    Rect rect;
    Color colour{1, 1, 1, 1};
    const VectorImage* image = nullptr;
    std::string text;
    float fontSize = 0.0f;
    TextAlign align = TextAlign::Centre;
    std::optional<Rect> clip;
};

// Changes whenever anything visible about the item changes.
std::uint64_t Fingerprint(const DrawItem& item);

struct DrawList {
    std::vector<DrawItem> items;
    // Changes whenever anything visible changes; lets a backend skip redrawing.
    std::uint64_t Fingerprint() const;
};

// Implemented by components that show something.
class Drawable {
public:
    virtual ~Drawable() = default;
    virtual void Draw(DrawList& list) const = 0;
};

// Collects what the active tree shows, back to front.
DrawList CollectDrawList(const World& world);

}  // namespace engine
