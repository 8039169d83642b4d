#pragma once

#include <SDL.h>

#include "../World.h"
#include "../sdl/SdlBackend.h"
#include "BrowserSound.h"

namespace engine::web {

// Runs the SDL backend's frames from the browser's animation-frame callback, which is the only
// place a page may draw without holding up the browser. Between frames nothing runs: while the
// game rests a timer runs the frame it waits for, and while it is held (the tab is hidden)
// or rests with nothing to wait for, only an event (a touch, the tab shown again) brings the
// next one. While it rests, it lets the sound rest too once that has been quiet long enough.
class BrowserLoop {
public:
    // `sound` (or null) is told of events and rested.
    BrowserLoop(sdl::SdlBackend& backend, World& world, BrowserSound* sound);
    ~BrowserLoop();
    BrowserLoop(const BrowserLoop&) = delete;
    BrowserLoop& operator=(const BrowserLoop&) = delete;

    // Draws the first frame; `firstFrame` runs once it is drawn.
    void Start(void (*firstFrame)());
    // Something happened outside SDL's events (the storage answered): a frame soon.
    void Wake() { RequestFrame(); }

private:
    static int OnEvent(void* self, SDL_Event* event);
    static int OnAnimationFrame(double time, void* self);
    static void OnTimeout(void* self);
    static void OnQuiet(void* self);
    void Frame();
    void RequestFrame();
    void CancelTimeout();
    void SettleSound();

    sdl::SdlBackend& backend_;
    World& world_;
    BrowserSound* sound_;
    void (*firstFrame_)() = nullptr;
    long frameRequest_ = 0;
    long timeout_ = 0;
    long quietTimeout_ = 0;
    bool pumping_ = false;
};

}  // namespace engine::web
