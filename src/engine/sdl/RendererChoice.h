#pragma once

#include <SDL.h>

#include <functional>
#include <string_view>

namespace engine::sdl {

// Whether an OpenGL driver's renderer name (its GL_RENDERER string) names a rasteriser that runs on
// the processor: drawing through it costs more than SDL's own software renderer drawing into the window.
bool IsSoftwareRasterizer(std::string_view glRenderer);

// Whether an X server whose extensions `offers` tells offers OpenGL rendered by the graphics card:
// Mesa's drivers through DRI3 or DRI2, NVIDIA's through an extension of its own.
bool OffersDirectRendering(const std::function<bool(const char* extension)>& offers);

// The renderer the game draws its window with: the graphics card's, in step with the screen, except
// where OpenGL would run on the processor, where SDL's software renderer draws straight into the
// window's pixels. A renderer the player chose through SDL's settings is used as chosen. Null, with
// SDL's error set, when the window cannot be drawn into at all.
SDL_Renderer* CreateRenderer(SDL_Window* window);

// Whether what the renderer painted stays in its output from one frame to the next: SDL's software
// renderer paints into the window's own pixels, which presenting leaves as they are.
bool KeepsItsPixels(SDL_Renderer* renderer);

}  // namespace engine::sdl
