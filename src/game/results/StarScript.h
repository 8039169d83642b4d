#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/VectorImage.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace wordwyrm {

// Shows a rating of 0 to 3 stars, each full or empty, and pulses the full ones once (unless the
// player asked for reduced motion).
class StarScript : public engine::Component {
public:
    std::array<const engine::VectorImage*, 2> StarSprites{};  // 0 empty, 1 full
    engine::GameObject* Star1 = nullptr;
    engine::GameObject* Star2 = nullptr;
    engine::GameObject* Star3 = nullptr;
    std::array<engine::Label*, 3> Goals{};  // the score each star asks for, under it, if shown

    // Writes the score of each star under it.
    void ShowGoals(const std::vector<std::int32_t>& goals);

    void SetStarRating(int rating);
    // The user-interface variant; stars of both kinds are images here.
    void SetUIStarRating(int rating) { SetStarRating(rating); }
    engine::Sequence GrowStars(engine::GameObject* transform1, engine::GameObject* transform2,
                               engine::GameObject* transform3, int rating);

private:
    void Show(engine::GameObject* star, bool full);
};

}  // namespace wordwyrm
