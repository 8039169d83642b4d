/*
 * Fills numbered placeholders in text, and draws a label whose opacity can fade over time. A fade
 * runs while fadeDuration_ is above zero: CrossFadeAlpha starts it, Update advances it and
 * SetOpacity cancels it. Draw multiplies that opacity into the colour's alpha.
 */
#include "Label.h"

#include <algorithm>
#include <cmath>

#include "../GameObject.h"
#include "../Layout.h"
#include "../World.h"

namespace engine {

std::string FormatText(const std::string& format, const std::vector<std::string>& args) {
    std::string out;
    out.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        if (format[i] == '{') {
            std::size_t close = format.find('}', i);
            if (close != std::string::npos && close > i + 1) {
                std::string index = format.substr(i + 1, close - i - 1);
                // Up to three digits only, so stoul can't throw; anything else stays as written:
                // "{0}/{1}" with the single argument "3" gives "3/{1}".
                if (std::all_of(index.begin(), index.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
                    index.size() < 4) {
                    std::size_t k = std::stoul(index);
                    if (k < args.size()) {
                        out += args[k];
                        // Resumes after the brace, so braces inside an argument are never
                        // expanded.
                        i = close;
                        continue;
                    }
                }
            }
        }
        out += format[i];
    }
    return out;
}

void Label::SetOpacity(float alpha) {
    opacity_ = alpha;
    fadeDuration_ = 0.0f;
}

void Label::CrossFadeAlpha(float alpha, float seconds) {
    if (seconds <= 0.0f) {
        SetOpacity(alpha);
        return;
    }
    // Starts from the present opacity, so a fade that replaces a running one doesn't jump.
    fadeFrom_ = opacity_;
    fadeTo_ = alpha;
    fadeDuration_ = seconds;
    fadeElapsed_ = 0.0f;
}

void Label::Update(float dt) {
    if (fadeDuration_ <= 0.0f) return;
    fadeElapsed_ += dt;
    float t = std::min(1.0f, fadeElapsed_ / fadeDuration_);
    opacity_ = fadeFrom_ + (fadeTo_ - fadeFrom_) * t;
    if (t >= 1.0f) fadeDuration_ = 0.0f;
    GetWorld().KeepAwake();
}

void Label::Draw(DrawList& list) const {
    float alpha = colour.a * opacity_;
    const std::string& shown = drawnText ? *drawnText : text;
    if (shown.empty() || alpha <= 0.0f) return;
    DrawItem item;
    item.kind = DrawItem::Kind::Text;
    item.rect = CanvasRect(Object(), box);
    item.colour = colour.WithAlpha(alpha);
    item.text = shown;
    // A mirrored object has a negative scale, but the font size must not be negative.
    item.fontSize = fontSize * std::fabs(Object().WorldScale().y);
    item.align = align;
    list.items.push_back(std::move(item));
}

}  // namespace engine
