#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm {

class BoardController;

// Praises a long word: from five letters a golden ribbon over the board names it, from "Nice!" up to
// "Wyrmtastic!", each step larger, with a bigger burst of stars and a chime of its own that plays
// beside the word's. A challenge word gets a callout of its own under it. With reduced motion
// both are still text that fades.
class PraiseBanner final : public engine::Component {
public:
    struct Layout {
        engine::Vec2 centre;                     // where the banner shows, in this component's object
        engine::ParticleEffect::Settings burst;  // the stars of the highest step; lower steps have fewer
        std::function<bool(const std::string& word)> challengeWord;  // none where the round has none
        float size = 1.0f;                                           // of the banners, to their design
    };

    PraiseBanner(BoardController& board, Layout layout) : board_(board), layout_(std::move(layout)) {}

    void Start() override;
    // The board moved or grew: the next banner shows over its new middle, as many times its size.
    void Place(engine::Vec2 centre, float size) {
        layout_.centre = centre;
        layout_.size = size;
    }

private:
    BoardController& board_;
    Layout layout_;
};

}  // namespace wordwyrm
