#include "TimerScript.h"

#include <algorithm>
#include <cmath>

#include "engine/GameObject.h"
#include "engine/World.h"

namespace wordwyrm {

void TimerScript::Awake() { bar = Object().FindChild("Bar"); }

void TimerScript::Start() {
    if (!bar) bar = Object().FindChild("Bar");
}

float TimerScript::BarScale() const { return bar ? bar->scale.x : xScale; }

void TimerScript::SetBarScale(float x) {
    if (bar) bar->scale = {x, 1.0f, 0.0f};
}

void TimerScript::CallTimer() {
    timer = timer + GetWorld().DeltaTime();
    float s = std::floor(timer);
    if (s > tick) {
        TickTime(tickTime);
        tick = s;
        if (std::fmod(s, 10.0f) == 0.0f) tickTime = tickTime + 0.01f;
    }
    // A resting game loop sleeps until the next whole second, no longer: the bar moves on
    // time and no second is skipped.
    engine::World& world = GetWorld();
    world.WakeAt(world.Time() + (std::floor(static_cast<double>(timer)) + 1.0 - static_cast<double>(timer)));
}

void TimerScript::TickTime(float timeInterval) {
    xScale = BarScale() - timeInterval;
    SetBarScale(xScale);
}

void TimerScript::SetSize(float sizeNormalised) { SetBarScale(sizeNormalised); }

void TimerScript::AddScoreToTime(float score) { SetBarScale(std::min(BarScale() + score, 1.0f)); }

}  // namespace wordwyrm
