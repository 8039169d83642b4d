#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace wordwyrm {

// The time bar of a round: shrinks once per whole second by a step that grows
// every ten seconds; valid words widen it again. 32-bit float arithmetic throughout.
class TimerScript : public engine::Component {
public:
    float xScale = 1.0f;
    float timer = 0.0f;
    float tick = 0.0f;
    float tickTime = 0.01f;
    engine::GameObject* bar = nullptr;

    void Awake() override;
    void Start() override;
    void CallTimer();
    void TickTime(float timeInterval);
    void SetSize(float sizeNormalised);
    void AddScoreToTime(float score);

private:
    float BarScale() const;
    void SetBarScale(float x);
};

}  // namespace wordwyrm
