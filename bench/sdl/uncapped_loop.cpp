// A window that clears and presents as fast as it can, without vsync, for a
// number of seconds: what "busy" costs, next to the game's idle cost.

#include <SDL.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv) {
    // atof turns text that is not a number into 0, and then the loop below does not run at all.
    double seconds = argc > 1 ? std::atof(argv[1]) : 10.0;
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "uncapped_loop: %s\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("uncapped", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960, 0);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
    if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // A null renderer covers both a failed window and the failure of both renderer attempts.
    if (!renderer) {
        std::fprintf(stderr, "uncapped_loop: %s\n", SDL_GetError());
        return 1;
    }
    // The deadline is set after the window and renderer exist, so their creation does not use up
    // the running time.
    Uint64 end = SDL_GetTicks64() + static_cast<Uint64>(seconds * 1000.0);
    long frames = 0;
    bool running = true;
    while (running && SDL_GetTicks64() < end) {
        SDL_Event event;
        // The queue is emptied before each frame; after a quit event the current frame is still
        // presented.
        while (SDL_PollEvent(&event))
            if (event.type == SDL_QUIT) running = false;
        // The red part wraps after 256 frames, so consecutive frames differ.
        Uint8 shade = static_cast<Uint8>(frames & 0xFF);
        SDL_SetRenderDrawColor(renderer, shade, 0x13, 0x40, 255);
        SDL_RenderClear(renderer);
        SDL_RenderPresent(renderer);
        ++frames;
    }
    std::printf("uncapped_loop: %ld frames in %.1f s\n", frames, seconds);
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
