#pragma once

#include <cstdint>
#include <functional>

#include "../DrawList.h"
#include "../World.h"
#include "FramePacer.h"

namespace engine::sdl {

// The timing of the game loop, apart from any window or clock: runs a world frame when one is
// due, paints it only when what it shows has changed, and while nothing moves lets the caller
// sleep until the next moment something waits for (a sequence's wait, the round timer's next
// whole second) or until input arrives.
class FrameLoop {
public:
    // Paints a draw list; false when it could not paint all of it, so the next frame paints again.
    using Painter = std::function<bool(const DrawList&)>;
    // Told when the loop comes to rest after painting, once until it paints again.
    using Rested = std::function<void()>;

    FrameLoop(World& world, double now, Painter paint, Rested rested = {});

    FramePacer& Pacer() { return pacer_; }
    const FramePacer& Pacer() const { return pacer_; }
    // Seconds to sleep before the next step is due; negative: until an event arrives.
    double WaitBefore(double now) const { return pacer_.WaitBefore(now); }
    // Input or a window event arrived: the next frame is due on the normal beat.
    void Wake() { pacer_.Wake(); }
    // The window must be painted again whatever the list says (exposed, resized, device lost).
    void Invalidate() { dirty_ = true; }
    // Frames keep the normal beat even while nothing moves: a run that counts its frames must
    // not sleep until an event that may never come.
    void KeepBeat() { keepBeat_ = true; }
    // Input is about to reach the world. After a rest, game time first catches up with the clock,
    // so that what the input reads of the time (a double tap, a quick run of taps) is now and not
    // the moment the rest began.
    void CatchUp(double now);
    // Runs the frame due at `now` (on the caller's steady clock, in seconds), if any, and
    // paints what changed. True when a frame ran.
    bool Step(double now);

    long Frames() const { return frames_; }
    long Paints() const { return paints_; }

private:
    void Paint(const DrawList& list);

    World& world_;
    FramePacer pacer_;
    Painter paint_;
    Rested rested_;
    bool dirty_ = true;
    bool paintedSinceRest_ = false;
    bool keepBeat_ = false;
    std::uint64_t fingerprint_ = 0;
    long frames_ = 0;
    long paints_ = 0;
};

}  // namespace engine::sdl
