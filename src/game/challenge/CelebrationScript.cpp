/*
 * Runs one celebration per activation of its object. The first update plays the fanfare and starts
 * a sequence that scales the picture, fires the bursts and waits until none is playing. The
 * sequence then sets over_, on which a later update may hide the object; disabling clears both
 * flags and so arms the next celebration.
 */
#include "CelebrationScript.h"

#include <algorithm>
#include <cmath>

#include "GameSession.h"
#include "core/ComfortSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm {

namespace {
constexpr float kPopSeconds = 0.5f;

// From 0.3 up past 1 and back to 1, as t goes from 0 to 1.
float PopScale(float t) {
    // The cubic gives 0 at t = 0, about 1.15 at t = 0.5 and 1 at t = 1, so the scale runs from 0.3
    // through about 1.1 to 1.
    const float overshoot = 2.2f, u = t - 1.0f;
    return 0.3f + 0.7f * (1.0f + (overshoot + 1.0f) * u * u * u + overshoot * u * u);
}
}  // namespace

void CelebrationScript::Update(float) {
    if (over_ && HideWhenOver) {
        Object().SetActive(false);
        return;
    }
    if (celebrated_) return;
    celebrated_ = true;
    if (Session(*this).gameController && Fanfare) (Session(*this).gameController->*Fanfare)();
    StartSequence(Celebrate());
}

engine::Sequence CelebrationScript::Celebrate() {
    std::size_t fired = 0;
    const bool still = ComfortSettings::ReduceMotion(GetWorld());
    for (float t = 0.0f; t < kPopSeconds || fired < Bursts.size(); t += GetWorld().DeltaTime()) {
        // Fires every burst that has come due, so a long frame skips none. A null entry still
        // counts, or the outer loop would not end.
        for (; fired < Bursts.size() && t >= BurstInterval * static_cast<float>(fired); ++fired)
            if (Bursts[fired]) Bursts[fired]->Play();
        const float s = still ? 1.0f : PopScale(std::min(1.0f, t / kPopSeconds));
        if (Pop) Pop->scale = {s, s, 1.0f};
        co_await engine::NextFrame();
    }
    // The last frame of the loop may fall short of the full time, so the final size is set
    // outright.
    if (Pop) Pop->scale = {1.0f, 1.0f, 1.0f};
    const auto flying = [](const engine::ParticleEffect* burst) { return burst && burst->IsPlaying(); };
    while (std::any_of(Bursts.begin(), Bursts.end(), flying)) co_await engine::NextFrame();
    over_ = true;
}

}  // namespace wordwyrm
