#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace wordwyrm {

// "Time's up!" over the board as a round's time runs out: it pops in, holds while the results
// begin, and fades. With reduced motion it shows still, and fades.
class TimeUpBanner final : public engine::Component {
public:
    void Awake() override;
    void Show();

private:
    engine::Sequence Appear();
    engine::SequenceId shown_ = 0;
};

// The time bar of a round: shrinks once per whole second by a step that grows
// every ten seconds; valid words widen it again. 32-bit float arithmetic throughout.
// The bar drawn glides in a moment to the width a word gives it and rests there; the seconds' steps
// show at once, so that a resting game loop sleeps between them. In the round's last fifth the bar
// turns red, pulses while the clock runs, and a soft tick sounds each second.
class TimerScript : public engine::Component {
public:
    float xScale = 1.0f;
    float timer = 0.0f;
    float tick = 0.0f;
    float tickTime = 0.01f;
    engine::GameObject* bar = nullptr;     // the drawn bar, whose width glides to Width()
    TimeUpBanner* timeUpBanner = nullptr;  // shown as the time runs out, if there is one

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void CallTimer();
    void TickTime(float timeInterval);
    void SetSize(float sizeNormalised);
    void AddScoreToTime(float score);

    // The bar's width as the rules have it, and as it is drawn.
    float Width() const { return width_; }
    float ShownWidth() const { return shown_; }
    // The round's last fifth.
    bool Low() const { return width_ < 0.2f; }

private:
    float width_ = 1.0f;
    // The glide of the drawn width from `from_` to `to_`, `age_` seconds in.
    float shown_ = 1.0f;
    float from_ = 1.0f;
    float to_ = 1.0f;
    float age_ = 0.0f;
    float pulse_ = 0.0f;  // seconds the clock has run in the last fifth
    enum class Shown { AtOnce, Glide };
    void SetWidth(float width, Shown shown);
    void ShowBar();
    void Pulse();
};

}  // namespace wordwyrm
