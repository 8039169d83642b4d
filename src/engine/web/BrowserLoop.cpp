#include "BrowserLoop.h"

#include <emscripten/html5.h>

#include "../sdl/FramePacer.h"

namespace engine::web {

BrowserLoop::BrowserLoop(sdl::SdlBackend& backend, World& world, BrowserSound* sound)
    : backend_(backend), world_(world), sound_(sound) {
    SDL_AddEventWatch(&BrowserLoop::OnEvent, this);
}

BrowserLoop::~BrowserLoop() {
    SDL_DelEventWatch(&BrowserLoop::OnEvent, this);
    CancelTimeout();
    if (quietTimeout_) emscripten_clear_timeout(quietTimeout_);
    if (frameRequest_) emscripten_cancel_animation_frame(frameRequest_);
}

void BrowserLoop::Start(void (*firstFrame)()) {
    firstFrame_ = firstFrame;
    // The first frame does not wait for the screen's next refresh: it shows when the page's
    // start-up task ends.
    Frame();
}

// SDL calls this as each event is queued, from the browser's own event handler. What the loop's
// own frame queues (SDL marks each round of polling with an event of its own) is taken in that frame.
int BrowserLoop::OnEvent(void* self, SDL_Event* event) {
    auto* loop = static_cast<BrowserLoop*>(self);
    if (loop->pumping_ || event->type == SDL_POLLSENTINEL) return 0;
    if (loop->sound_) loop->sound_->Stir();
    loop->RequestFrame();
    return 0;
}

int BrowserLoop::OnAnimationFrame(double, void* self) {
    static_cast<BrowserLoop*>(self)->Frame();
    return 0;
}

// A frame after a rest runs from the timer itself: most such frames draw nothing, and asking for
// an animation frame would wake the browser's compositor for it. One that does draw shows when the
// timer's task ends.
void BrowserLoop::OnTimeout(void* self) {
    auto* loop = static_cast<BrowserLoop*>(self);
    loop->timeout_ = 0;
    if (!loop->frameRequest_) loop->Frame();
}

void BrowserLoop::Frame() {
    frameRequest_ = 0;
    pumping_ = true;
    const double wait = backend_.Pump(world_);
    pumping_ = false;
    if (firstFrame_) {
        auto drawn = firstFrame_;
        firstFrame_ = nullptr;
        drawn();
    }
    if (frameRequest_) return;
    // Frames in a row come with the screen's refresh; after a rest, a timer brings the next one.
    constexpr double kFrame = sdl::FramePacer::kFramePeriod;
    if (wait >= 0.0 && wait <= kFrame) {
        RequestFrame();
        return;
    }
    SettleSound();
    if (wait >= 0.0 && !timeout_)
        timeout_ = emscripten_set_timeout(&BrowserLoop::OnTimeout, (wait - kFrame * 0.5) * 1000.0, this);
}

// At rest: the sound rests once it has been quiet long enough, which a timer waits for.
void BrowserLoop::SettleSound() {
    if (!sound_ || quietTimeout_) return;
    const double left = sound_->Settle();
    if (left >= 0.0) quietTimeout_ = emscripten_set_timeout(&BrowserLoop::OnQuiet, left * 1000.0, this);
}

void BrowserLoop::OnQuiet(void* self) {
    auto* loop = static_cast<BrowserLoop*>(self);
    loop->quietTimeout_ = 0;
    loop->SettleSound();
}

void BrowserLoop::RequestFrame() {
    if (frameRequest_) return;
    CancelTimeout();
    frameRequest_ = emscripten_request_animation_frame(&BrowserLoop::OnAnimationFrame, this);
}

void BrowserLoop::CancelTimeout() {
    if (!timeout_) return;
    emscripten_clear_timeout(timeout_);
    timeout_ = 0;
}

}  // namespace engine::web
