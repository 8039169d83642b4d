#pragma once

#include <vector>

#include "core/GameController.h"
#include "engine/Component.h"
#include "engine/Sequence.h"

namespace engine {
class GameObject;
class ParticleEffect;
}  // namespace engine

namespace wordwyrm {

// Celebrates each time its object comes into view: plays a fanfare, grows a picture in with a
// little overshoot (with reduced motion it is simply there) and sets off its bursts of particles
// one after another. Where it hides once over, its object shows exactly while it celebrates.
class CelebrationScript : public engine::Component {
public:
    void (GameController::*Fanfare)() = &GameController::PlaySFX_HighScore;
    engine::GameObject* Pop = nullptr;  // grows from small to its full size (scale 1)
    std::vector<engine::ParticleEffect*> Bursts;
    float BurstInterval = 0.3f;  // seconds between two bursts
    bool HideWhenOver = false;   // hides the object once the picture is grown and the last burst has flown

    void Update(float dt) override;
    void OnDisable() override { celebrated_ = over_ = false; }

private:
    engine::Sequence Celebrate();
    bool celebrated_ = false;
    bool over_ = false;
};

}  // namespace wordwyrm
