#include "TimerScript.h"

#include <algorithm>
#include <cmath>

#include "GameSession.h"
#include "art/BoardPictures.h"
#include "core/ComfortSettings.h"
#include "core/GameController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

namespace {
constexpr float kGlideSeconds = 0.25f;
constexpr float kPulsesPerSecond = 2.0f;
constexpr float kBannerDrop = 60.0f;  // canvas pixels the banner comes down as it appears
constexpr float kBannerAppear = 0.25f, kBannerHold = 1.6f, kBannerFade = 0.5f;

float EaseOut(float t) { return 1.0f - (1.0f - t) * (1.0f - t); }
}  // namespace

void TimeUpBanner::Awake() { Object().SetActive(false); }

void TimeUpBanner::Show() {
    Object().SetActive(true);
    if (shown_) StopSequence(shown_);
    shown_ = StartSequence(Appear());
}

engine::Sequence TimeUpBanner::Appear() {
    engine::GameObject& object = Object();
    engine::Label& label = *object.GetComponent<engine::Label>();
    const float restY = object.position.y;
    label.SetOpacity(1.0f);
    if (!ComfortSettings::ReduceMotion(GetWorld())) {
        for (float t = 0.0f; t < kBannerAppear; t += GetWorld().DeltaTime()) {
            const float eased = EaseOut(t / kBannerAppear);
            object.position.y = restY - kBannerDrop * (1.0f - eased);
            label.SetOpacity(eased);
            co_await engine::NextFrame();
        }
    }
    object.position.y = restY;
    label.SetOpacity(1.0f);
    co_await engine::WaitSeconds(kBannerHold);
    label.CrossFadeAlpha(0.0f, kBannerFade);
    co_await engine::WaitSeconds(kBannerFade);
    object.SetActive(false);
    shown_ = 0;
}

void TimerScript::Awake() { bar = Object().FindChild("Bar"); }

void TimerScript::Start() {
    if (!bar) bar = Object().FindChild("Bar");
    ShowBar();
}

void TimerScript::Update(float dt) {
    if (width_ != to_) {
        // The glide starts from this frame: its time since the last one may be a whole rest.
        from_ = shown_;
        to_ = width_;
        age_ = 0.0f;
        GetWorld().KeepAwake();
        return;
    }
    if (shown_ == to_) return;
    age_ += dt;
    const float t = std::min(1.0f, age_ / kGlideSeconds);
    shown_ = t >= 1.0f ? to_ : from_ + (to_ - from_) * EaseOut(t);
    ShowBar();
    if (shown_ != to_) GetWorld().KeepAwake();
}

void TimerScript::CallTimer() {
    timer = timer + GetWorld().DeltaTime();
    float s = std::floor(timer);
    if (s > tick) {
        TickTime(tickTime);
        tick = s;
        if (std::fmod(s, 10.0f) == 0.0f) tickTime = tickTime + 0.01f;
    }
    Pulse();
    // A resting game loop sleeps until the next whole second, no longer: the bar moves on
    // time and no second is skipped.
    engine::World& world = GetWorld();
    world.WakeAt(world.Time() + (std::floor(static_cast<double>(timer)) + 1.0 - static_cast<double>(timer)));
}

void TimerScript::TickTime(float timeInterval) {
    const bool wasRunning = width_ > 0.0f;
    xScale = width_ - timeInterval;
    SetWidth(xScale, Shown::AtOnce);
    GameController* game = Session(*this).gameController;
    if (Low() && width_ > 0.0f && game) game->PlaySFX_TimerTick();
    if (wasRunning && width_ <= 0.0f && timeUpBanner) timeUpBanner->Show();
}

void TimerScript::SetSize(float sizeNormalised) { SetWidth(sizeNormalised, Shown::AtOnce); }

void TimerScript::AddScoreToTime(float score) { SetWidth(std::min(width_ + score, 1.0f), Shown::Glide); }

void TimerScript::SetWidth(float width, Shown shown) {
    width_ = width;
    // A glide under way goes on to the new width; a step taken at once leaves a resting loop asleep.
    const bool gliding = shown_ != to_;
    if ((shown == Shown::AtOnce && !gliding) || ComfortSettings::ReduceMotion(GetWorld())) {
        shown_ = to_ = width_;
    } else {
        GetWorld().KeepAwake();
    }
    ShowBar();
}

void TimerScript::ShowBar() {
    if (!bar) return;
    bar->scale = {shown_, 1.0f, 0.0f};
    if (auto* fill = bar->GetComponent<engine::Image>())
        fill->image = Low() ? &pictures::TimerBarFillLow() : &pictures::TimerBarFill();
}

// In the last fifth the red bar throbs in brightness while the clock runs.
void TimerScript::Pulse() {
    auto* fill = bar ? bar->GetComponent<engine::Image>() : nullptr;
    if (!fill) return;
    // Low() first: the setting is read only in the last fifth.
    if (!Low() || ComfortSettings::ReduceMotion(GetWorld())) {
        fill->colour = {1.0f, 1.0f, 1.0f, 1.0f};
        return;
    }
    pulse_ += GetWorld().DeltaTime();
    const float glow = 0.8f + 0.2f * std::cos(pulse_ * kPulsesPerSecond * 2.0f * 3.14159265f);
    fill->colour = {glow, glow, glow, 1.0f};
    GetWorld().KeepAwake();
}

}  // namespace wordwyrm
