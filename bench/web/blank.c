/* The blank SDL page the browser build's start-up is measured against: the same libraries, page
 * and loader as the game, an accelerated renderer, and one cleared frame. */
#include <SDL.h>
#include <emscripten.h>

int main(void) {
    SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    SDL_Window* window = SDL_CreateWindow("blank", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 540, 960,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    SDL_SetRenderDrawColor(renderer, 0x1b, 0x13, 0x40, 0xff);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
    EM_ASM({
        if (Module['wordwyrmPage']) Module['wordwyrmPage'].firstFrame();
    });
    return 0;
}
