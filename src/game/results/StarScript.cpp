/*
 * Draws a rating on three star images and pulses the earned ones through a coroutine, GrowStars,
 * that SetStarRating starts after the pictures are set.
 */
#include "StarScript.h"

#include "core/ComfortSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

void StarScript::Show(engine::GameObject* star, bool full) {
    if (!star) return;
    if (auto* image = star->GetComponent<engine::Image>()) image->image = StarSprites[full ? 1 : 0];
}

void StarScript::SetStarRating(int rating) {
    // A rating outside 1 to 3 empties all three stars, so 4 shows none rather than three.
    bool valid = rating >= 1 && rating <= 3;
    Show(Star1, valid && rating >= 1);
    Show(Star2, valid && rating >= 2);
    Show(Star3, valid && rating >= 3);
    if (valid && !ComfortSettings::ReduceMotion(GetWorld())) StartSequence(GrowStars(Star1, Star2, Star3, rating));
}

void StarScript::ShowGoals(const std::vector<std::int32_t>& goals) {
    // The shorter list sets the end, so surplus goals are ignored and surplus labels keep their
    // text.
    for (std::size_t i = 0; i < Goals.size() && i < goals.size(); ++i)
        if (Goals[i]) Goals[i]->text = std::to_string(goals[i]);
}

engine::Sequence StarScript::GrowStars(engine::GameObject* transform1, engine::GameObject* transform2,
                                       engine::GameObject* transform3, int rating) {
    const float duration = 0.3f;
    // The first star's scale serves as the resting size for all, so transform1 must not be null.
    const engine::Vec3 base = transform1->scale;
    const engine::Vec3 peak{1.3f, 1.3f, 1.3f};
    engine::GameObject* stars[3] = {transform1, transform2, transform3};
    auto setScale = [&](engine::Vec3 s) {
        for (int i = 0; i < rating; ++i)
            if (stars[i]) stars[i]->scale = s;
    };
    auto blend = [](engine::Vec3 a, engine::Vec3 b, float t) { return a + (b - a) * t; };
    float t = 0.0f;
    // Grows for 0.3 seconds, then shrinks for as long; from a base of 1, t = 0.15 gives a scale of
    // 1.15.
    while (t <= duration) {
        setScale(blend(base, peak, t / duration));
        t += GetWorld().DeltaTime();
        co_await engine::NextFrame();
    }
    t = 0.0f;
    while (t <= duration) {
        setScale(blend(peak, base, t / duration));
        t += GetWorld().DeltaTime();
        co_await engine::NextFrame();
    }
}

}  // namespace wordwyrm
