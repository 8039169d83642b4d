#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>

#include "../World.h"
#include "CanvasMapping.h"
#include "DrawListPainter.h"
#include "FontLibrary.h"
#include "FrameLoop.h"
#include "FramePacer.h"
#include "FreedMemory.h"
#include "PointerInput.h"
#include "SdlAudio.h"
#include "SdlOptions.h"
#include "WindowPlacement.h"

namespace engine::sdl {

// The desktop backend: a resizable window showing the portrait canvas, mouse
// and touch input, sound, and the frame loop.
class SdlBackend {
public:
    // Opens the window, renderer and audio; throws std::runtime_error saying what failed.
    explicit SdlBackend(SdlOptions options);
    ~SdlBackend();
    SdlBackend(const SdlBackend&) = delete;
    SdlBackend& operator=(const SdlBackend&) = delete;

    SdlAudio& GetAudio() { return *audio_; }
    // Runs frames until the window is closed (or the frame limit is reached); returns 0.
    int Run(World& world);
    // For a host that owns the loop and calls back when a frame may be drawn (the browser): takes
    // the waiting events and runs the frame due now, if any; the first call starts the frame loop
    // of `world`. Returns the seconds until the next frame is due, negative when only an event
    // can bring one.
    double Pump(World& world);
    // Where the system's bars and cut-outs reach into the window (a phone browser's safe area).
    void SetInsets(const Insets& insets, World& world);

private:
    struct Loop;
    Loop& Begin(World& world);
    void StepFrame(Loop& loop, double now);
    void Close();
    void OpenWindow();
    void SetWindowIcon();
    // Fits the canvas to the window, and tells the world its new screen if there is one.
    void UpdateMapping(World* world = nullptr);
    void NoteWindowedPlace();
    void SavePlace();
    void WaitForEvents(Loop& loop, World& world);
    void HandleEvent(const SDL_Event& event, Loop& loop, World& world);
    void HandleKey(const SDL_KeyboardEvent& event, Loop& loop, World& world);
    void HandleWindowEvent(const SDL_WindowEvent& event, Loop& loop, World& world);
    void SetHold(FramePacer::Hold hold, bool held, Loop& loop, World& world);
    bool Draw(const DrawList& list);
    // The game came to rest after drawing: what it no longer shows goes.
    void Rest();

    SdlOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<DrawListPainter> painter_;
    FreedMemory freed_;
    std::unique_ptr<SdlAudio> audio_;
    CanvasMapping mapping_;
    Insets insets_;
    PointerInput input_;
    WindowPlacement windowed_;  // the window's place when it last did not fill the screen
    std::unique_ptr<Loop> loop_;
};

}  // namespace engine::sdl
