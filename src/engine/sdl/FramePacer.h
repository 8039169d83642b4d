#pragma once

#include <bitset>

namespace engine::sdl {

// Decides when the next frame is due and how much game time it covers. Times
// are seconds on a steady clock. Frames come 60 times a second; while the
// world is at rest the next one comes when something waits for it (at most
// kLongestRest later) or, with nothing to wait for, when an event arrives; any
// event brings back the full rate. While anything holds the game (the window lost focus, is minimised or
// hidden, the app is in the background) no frame is due, and the first frame
// after it covers no more than one frame's time.
class FramePacer {
public:
    enum class Hold { Unfocused, Minimised, Hidden, Background, kCount };

    static constexpr double kFramePeriod = 1.0 / 60.0;
    static constexpr float kMaxDelta = 0.1f;
    static constexpr double kLongestRest = 1.0;

    explicit FramePacer(double now) : last_(now), due_(now) {}

    bool Held() const { return holds_.any(); }
    // When the last frame began.
    double LastFrame() const { return last_; }
    void SetHold(Hold hold, bool held, double now);

    // Seconds to wait before the next frame; negative while held or resting with nothing to
    // wait for: then only an event brings the next one.
    double WaitBefore(double now) const;
    bool Due(double now) const { return !Held() && now >= due_; }
    // Starts a frame at `now` and returns its delta time: the real time since
    // the last frame, at most kMaxDelta, or after a rest at most the rest and
    // one frame: game time keeps pace with a planned sleep, not with a stall.
    float BeginFrame(double now);
    // Nothing moves: the next frame may come later, `wakeIn` seconds after the
    // last one (negative: nothing to wake for, so not before an event; that
    // frame covers the real time since the last).
    void Rest(double wakeIn);
    // Something happened: the next frame is due on the normal beat.
    void Wake();

private:
    std::bitset<static_cast<std::size_t>(Hold::kCount)> holds_;
    double last_;
    double due_;
    double maxDelta_ = kMaxDelta;
};

}  // namespace engine::sdl
