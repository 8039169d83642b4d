/*
 * Steps the world when a frame is due, paints on a changed fingerprint or a pending repaint, and
 * rests the pacer after an idle frame that needed no paint.
 */
#include "FrameLoop.h"

#include <algorithm>
#include <utility>

namespace engine::sdl {

FrameLoop::FrameLoop(World& world, double now, Painter paint, Rested rested)
    : world_(world), pacer_(now), paint_(std::move(paint)), rested_(std::move(rested)) {}

bool FrameLoop::Step(double now) {
    if (pacer_.Held()) {
        // Game time stands still, but an exposed or resized window still shows the game.
        if (dirty_) Paint(CollectDrawList(world_));
        return false;
    }
    if (!pacer_.Due(now)) return false;
    world_.Frame(pacer_.BeginFrame(now));
    ++frames_;
    DrawList list = CollectDrawList(world_);
    if (dirty_ || list.Fingerprint() != fingerprint_) {
        Paint(list);
    } else if (world_.Idle() && !keepBeat_) {
        const double wakeAt = world_.NextWakeTime();
        pacer_.Rest(wakeAt < 0.0 ? -1.0 : std::max(0.0, wakeAt - world_.Time()));
        if (paintedSinceRest_ && rested_) rested_();
        paintedSinceRest_ = false;
    }
    return true;
}

void FrameLoop::CatchUp(double now) {
    if (pacer_.Held() || now - pacer_.LastFrame() < 2.0 * FramePacer::kFramePeriod) return;
    pacer_.Wake();
    Step(now);
    // Step may have rested the pacer again, and the input needs a frame on the normal beat.
    pacer_.Wake();
}

void FrameLoop::Paint(const DrawList& list) {
    // After an incomplete paint the flag stays set, so the next frame paints even an unchanged
    // list.
    dirty_ = !paint_(list);
    fingerprint_ = list.Fingerprint();
    ++paints_;
    paintedSinceRest_ = true;
}

}  // namespace engine::sdl
