#pragma once

#include <SDL.h>

#include <optional>

#include "../PointerRouter.h"
#include "CanvasMapping.h"

namespace engine::sdl {

// Turns mouse and touch events into pointer presses, moves and releases in
// canvas pixels, and the mouse wheel into wheel turns where the mouse is. The
// first finger down drives the pointer until it lifts; mouse events that SDL
// makes up from touches are ignored.
class PointerInput {
public:
    // Returns whether the event was a pointer event.
    bool Handle(const SDL_Event& event, PointerRouter& pointer, const CanvasMapping& mapping);
    // Ends a press in progress where the pointer last was (when the game stops
    // listening, so no press is left hanging).
    void Cancel(PointerRouter& pointer);

private:
    bool HandleMouse(const SDL_Event& event, PointerRouter& pointer, const CanvasMapping& mapping);
    bool HandleFinger(const SDL_Event& event, PointerRouter& pointer, const CanvasMapping& mapping);
    void HandleWheel(const SDL_MouseWheelEvent& wheel, PointerRouter& pointer, const CanvasMapping& mapping);

    std::optional<SDL_FingerID> finger_;
    bool mouseHeld_ = false;
};

}  // namespace engine::sdl
