// A round of play painted into a real window: the simulated player plays word after word (as in the session
// benchmark) and every frame is painted with the game's painter and presented, so that the memory the painter,
// the font and the renderer's driver take as the words go by shows. Prints the resident memory a second into the
// round and once WORDS words are played, as "name value" lines.
// Usage: bench_sdl_window_session [WORDS]  (default 100)

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <memory>

#include "../board/PlaySession.h"
#include "engine/DrawList.h"
#include "engine/World.h"
#include "engine/sdl/CanvasMapping.h"
#include "engine/sdl/DrawListPainter.h"
#include "engine/sdl/FontLibrary.h"
#include "engine/sdl/FreedMemory.h"
#include "engine/sdl/RendererChoice.h"
#include "engine/sdl/SdlOptions.h"

namespace {

using namespace wordwyrm;

constexpr long kStartFrames = 60;

struct Window {
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    ~Window() {
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        SDL_Quit();
    }
};

// The window as the game opens it, at the game's first size.
bool Open(Window& w, const engine::sdl::SdlOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    w.window = SDL_CreateWindow("window_session", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.windowWidth,
                                options.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!w.window) return false;
    w.renderer = engine::sdl::CreateRenderer(w.window);
    return w.renderer != nullptr;
}

}  // namespace

int main(int argc, char** argv) {
    const int words = argc > 1 ? std::atoi(argv[1]) : 100;
    if (argc > 2 || words < 1) {
        std::fprintf(stderr, "usage: bench_sdl_window_session [WORDS]  (at least 1; default 100)\n");
        return 2;
    }
    // The frames come as fast as they are painted.
    SDL_SetHint(SDL_HINT_RENDER_VSYNC, "0");
    const engine::sdl::SdlOptions options;
    Window w;
    if (!Open(w, options)) {
        std::fprintf(stderr, "bench_sdl_window_session: %s\n", SDL_GetError());
        return 1;
    }
    try {
        engine::sdl::FontLibrary fonts(options.fontPath);
        engine::sdl::DrawListPainter painter(w.renderer, fonts, engine::sdl::KeepsItsPixels(w.renderer));
        int outputWidth = 0, outputHeight = 0;
        SDL_GetRendererOutputSize(w.renderer, &outputWidth, &outputHeight);
        const engine::Screen screen =
            engine::FitScreen({static_cast<float>(options.windowWidth), static_cast<float>(options.windowHeight)});
        const engine::sdl::CanvasMapping mapping(outputWidth, outputHeight, options.windowWidth, options.windowHeight,
                                                 screen.size);
        engine::sdl::FreedMemory freed;
        long frames = 0;
        bench::PlaySession([&](engine::World& world, BoardController& board, float dt) {
            if (frames == 0) world.SetScreen(screen);
            world.Frame(dt);
            painter.Paint(engine::CollectDrawList(world), mapping, options.letterbox);
            SDL_RenderPresent(w.renderer);
            freed.AfterFrame();
            SDL_PumpEvents();
            // A second into the round, with the board dealt and painted.
            if (++frames == kStartFrames) std::printf("start_rss_kib %ld\n", bench::ResidentKiB());
            if (bench::WordsPlayed(board) < words) return true;
            std::printf("words%d_rss_kib %ld\n", words, bench::ResidentKiB());
            return false;
        });
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "bench_sdl_window_session: %s\n", e.what());
        return 1;
    }
}
