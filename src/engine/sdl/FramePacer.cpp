#include "FramePacer.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine::sdl {

void FramePacer::SetHold(Hold hold, bool held, double now) {
    bool wasHeld = Held();
    holds_.set(static_cast<std::size_t>(hold), held);
    if (wasHeld && !Held()) {
        // Game time stood still while held; go on as if the last frame had just been.
        last_ = now - kFramePeriod;
        due_ = now;
    }
}

double FramePacer::WaitBefore(double now) const {
    if (Held() || std::isinf(due_)) return -1.0;
    return std::max(0.0, due_ - now);
}

float FramePacer::BeginFrame(double now) {
    float dt = static_cast<float>(std::clamp(now - last_, 0.0, maxDelta_));
    last_ = now;
    maxDelta_ = kMaxDelta;
    // Keep a steady beat, but do not try to catch up after a slow frame.
    due_ += kFramePeriod;
    if (due_ < now) due_ = now + kFramePeriod;
    return dt;
}

void FramePacer::Rest(double wakeIn) {
    if (wakeIn < 0.0) {
        due_ = std::numeric_limits<double>::infinity();
        maxDelta_ = due_;
        return;
    }
    double wait = std::clamp(wakeIn, kFramePeriod, kLongestRest);
    due_ = std::max(due_, last_ + wait);
    maxDelta_ = std::max(static_cast<double>(kMaxDelta), due_ - last_ + kFramePeriod);
}

void FramePacer::Wake() { due_ = std::min(due_, last_ + kFramePeriod); }

}  // namespace engine::sdl
