#include "RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <string>

#if !defined(__EMSCRIPTEN__)
#include <SDL_opengl.h>
#include <SDL_syswm.h>
#include <dlfcn.h>
#endif

namespace engine::sdl {

namespace {

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
    const auto same = [](char a, char b) {
        return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
    };
    return std::search(text.begin(), text.end(), word.begin(), word.end(), same) != text.end();
}

bool IsSet(const char* hint) {
    const char* value = SDL_GetHint(hint);
    return value && *value;
}

// The player picks SDL's renderer with SDL_RENDER_DRIVER, or how the window's pixels reach the screen
// with SDL_FRAMEBUFFER_ACCELERATION (or their hints); either choice stands.
bool PlayerChoseRenderer() { return IsSet(SDL_HINT_RENDER_DRIVER) || IsSet(SDL_HINT_FRAMEBUFFER_ACCELERATION); }

#if defined(__EMSCRIPTEN__)
// The browser draws through WebGL, whatever that runs on.
std::string CurrentGlRenderer() { return ""; }
bool OnDisplayWithoutDirectRendering(SDL_Window*) { return false; }
#else
// The name of the OpenGL renderer whose context is current, or "" when there is none.
std::string CurrentGlRenderer() {
    if (!SDL_GL_GetCurrentContext()) return "";
    using GetString = const GLubyte*(APIENTRY*)(GLenum);
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const GLubyte* name = getString ? getString(GL_RENDERER) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

// Whether the window is on an X server that offers no direct rendering (Xvfb, a VNC server, a display
// over ssh): OpenGL there can only rasterise on the processor. Asked before OpenGL is loaded at all,
// as its driver alone pages in tens of megabytes.
bool OnDisplayWithoutDirectRendering(SDL_Window* window) {
#if defined(SDL_VIDEO_DRIVER_X11)
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
    // SDL has loaded Xlib for the window already.
    void* xlib = dlopen("libX11.so.6", RTLD_NOW | RTLD_NOLOAD);
    if (!xlib) return false;
    using QueryExtension = int (*)(Display*, const char*, int*, int*, int*);
    const auto query = reinterpret_cast<QueryExtension>(dlsym(xlib, "XQueryExtension"));
    const bool direct = !query || OffersDirectRendering([&](const char* extension) {
        int opcode = 0, event = 0, error = 0;
        return query(info.info.x11.display, extension, &opcode, &event, &error) != 0;
    });
    dlclose(xlib);
    return !direct;
#else
    (void)window;
    return false;
#endif
}
#endif

// SDL's software renderer, drawing into the window's own pixels rather than through a texture.
SDL_Renderer* DrawInSoftware(SDL_Window* window) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    // Some video drivers (Wayland's) have no window pixels of their own.
    if (!renderer) SDL_ResetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION);
    return renderer;
}

}  // namespace

bool IsSoftwareRasterizer(std::string_view glRenderer) {
    // Mesa's gallium rasterisers and its old one, Google's, Windows' and Apple's. Hardware drivers may name
    // their shader compiler (radeonsi says "LLVM"), so only whole rasteriser names count.
    constexpr std::string_view kSoftware[] = {"llvmpipe",
                                              "softpipe",
                                              "software rasterizer",
                                              "swiftshader",
                                              "gdi generic",
                                              "microsoft basic render",
                                              "apple software renderer"};
    return std::any_of(std::begin(kSoftware), std::end(kSoftware),
                       [&](std::string_view name) { return ContainsIgnoringCase(glRenderer, name); });
}

bool OffersDirectRendering(const std::function<bool(const char* extension)>& offers) {
    return offers("DRI3") || offers("DRI2") || offers("NV-GLX");
}

SDL_Renderer* CreateRenderer(SDL_Window* window) {
    constexpr Uint32 kAccelerated = SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC;
    // OpenGL that runs on the processor draws the same pixels at several times the cost of SDL's own
    // renderer writing straight into the window's pixels, and pages in a shader compiler besides.
    const bool chosen = PlayerChoseRenderer();
    SDL_Renderer* renderer = nullptr;
    if (!chosen && OnDisplayWithoutDirectRendering(window)) {
        renderer = DrawInSoftware(window);
    } else {
        renderer = SDL_CreateRenderer(window, -1, kAccelerated);
        if (renderer && !chosen && IsSoftwareRasterizer(CurrentGlRenderer())) {
            SDL_DestroyRenderer(renderer);
            renderer = DrawInSoftware(window);
        }
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, kAccelerated);
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

bool KeepsItsPixels(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

}  // namespace engine::sdl
