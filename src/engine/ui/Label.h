#pragma once

#include <optional>
#include <string>
#include <vector>

#include "../Component.h"
#include "../DrawList.h"

namespace engine {

// Replaces "{0}", "{1}", … in `format` by the arguments.
std::string FormatText(const std::string& format, const std::vector<std::string>& args);

// A line or block of text. `fontSize` and `box` are in local units; the text
// wraps at the box's width and is centred vertically in it. The opacity can
// fade over time, like a UI text's cross-fade.
class Label : public Component, public Drawable {
public:
    Label() = default;
    Label(std::string initialText, float size, Color tint, Vec2 area, TextAlign alignment = TextAlign::Centre)
        : text(std::move(initialText)), fontSize(size), colour(tint), box(area), align(alignment) {}

    std::string text;
    // Drawn in place of `text` while set: a passing look at the same information, such as a number
    // still counting up to the one in `text`. What the label says is always `text`.
    std::optional<std::string> drawnText;
    float fontSize = 48.0f;
    Color colour{1, 1, 1, 1};
    Vec2 box{800, 100};
    TextAlign align = TextAlign::Centre;

    float Opacity() const { return opacity_; }
    void SetOpacity(float alpha);
    // Fades the opacity to `alpha` over `seconds` of frame time.
    void CrossFadeAlpha(float alpha, float seconds);
    // Fills the label's own text, used as a format, with the arguments.
    void FormatInPlace(const std::vector<std::string>& args) { text = FormatText(text, args); }

    void Update(float dt) override;
    void Draw(DrawList& list) const override;

private:
    float opacity_ = 1.0f;
    float fadeFrom_ = 1.0f;
    float fadeTo_ = 1.0f;
    float fadeDuration_ = 0.0f;
    float fadeElapsed_ = 0.0f;
};

}  // namespace engine
