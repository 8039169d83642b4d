/*
 * Redraws the score label on a word or gem event by running a short sequence that writes passing
 * numbers into its drawnText. Clearing drawnText ends the override.
 */
#include "ScoreCountUp.h"

#include <variant>

#include "BoardController.h"
#include "core/ComfortSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

namespace {
constexpr float kSeconds = 0.5f;
}  // namespace

void ScoreCountUp::Start() {
    target_ = board_.model.score;
    board_.Listen([this](const BoardEvent& event) {
        if (std::holds_alternative<WordScored>(event) || std::holds_alternative<GemsCollected>(event))
            CountTo(board_.model.score);
    });
}

void ScoreCountUp::OnDisable() { label_.drawnText.reset(); }

void ScoreCountUp::CountTo(std::int32_t score) {
    // A count cut short goes on from the number last drawn; otherwise shown_ may be stale, so the
    // previous target is the start.
    const std::int32_t from = label_.drawnText ? shown_ : target_;
    target_ = score;
    StopSequence(counting_);
    label_.drawnText.reset();
    if (score <= from || ComfortSettings::ReduceMotion(GetWorld())) return;
    counting_ = StartSequence(Count(from, score));
}

engine::Sequence ScoreCountUp::Count(std::int32_t from, std::int32_t to) {
    for (float t = 0.0f; t < kSeconds; t += GetWorld().DeltaTime()) {
        const float rest = 1.0f - t / kSeconds;
        // Slows towards the end: from 100 to 200, half the time gives rest 0.5 and shows 175.
        shown_ = from + static_cast<std::int32_t>(static_cast<float>(to - from) * (1.0f - rest * rest));
        label_.drawnText = line_(shown_);
        co_await engine::NextFrame();
    }
    label_.drawnText.reset();
}

}  // namespace wordwyrm
