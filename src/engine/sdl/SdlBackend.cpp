#include "SdlBackend.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

#include "KeyInput.h"
#include "Rasterizer.h"
#include "RendererChoice.h"

namespace engine::sdl {

namespace {

constexpr int kMinWindowWidth = 90;
constexpr int kMinWindowHeight = 160;

// Seconds on SDL's performance counter, whose starting point is arbitrary, so only differences
// mean anything. Times given to the frame loop and the pacer all come from here and can be
// compared.
double Now() {
    return static_cast<double>(SDL_GetPerformanceCounter()) / static_cast<double>(SDL_GetPerformanceFrequency());
}

// SDL keeps only its latest error message, so call this straight after the call that failed,
// before any clean-up.
std::runtime_error Failure(const std::string& what) { return std::runtime_error(what + ": " + SDL_GetError()); }

// The displays the environment names, each as `":0" (DISPLAY)`.
std::vector<std::string> NamedDisplays() {
    std::vector<std::string> named;
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY"}) {
        const char* value = std::getenv(variable);
        if (value && *value) named.push_back("\"" + std::string(value) + "\" (" + variable + ")");
    }
    return named;
}

// Why the window cannot open when no display could be reached; `cause` is SDL's word for it, if any.
std::runtime_error NoDisplay(const std::string& cause = "") {
    const std::string because = cause.empty() ? "" : " (" + cause + ")";
    const std::string advice = because + ": check that it is running and open to you, or run with --headless";
    const std::vector<std::string> named = NamedDisplays();
    if (named.empty())
        return std::runtime_error("there is no display to open the game window on" + because +
                                  ": set DISPLAY or WAYLAND_DISPLAY, or run with --headless");
    if (named.size() == 1) return std::runtime_error("the display " + named[0] + " could not be opened" + advice);
    return std::runtime_error("neither the display " + named[0] + " nor " + named[1] + " could be opened" + advice);
}

// Desktops match a window to its desktop entry by this name: the Wayland app id and the X11 class.
// A class the player set for SDL stays.
void NameWindowClass(const std::string& appId) {
    if (appId.empty()) return;
    setenv("SDL_VIDEO_X11_WMCLASS", appId.c_str(), 0);
    setenv("SDL_VIDEO_WAYLAND_WMCLASS", appId.c_str(), 0);
}

}  // namespace

// The state of one running world. Begin makes it, and a quit or close event clears `running`,
// which ends Run.
struct SdlBackend::Loop {
    FrameLoop frames;
    bool running = true;
};

SdlBackend::SdlBackend(SdlOptions options) : options_(std::move(options)) {
    if (options_.windowWidth <= 0 || options_.windowHeight <= 0)
        throw std::runtime_error("the window size must be positive, not " + std::to_string(options_.windowWidth) + "x" +
                                 std::to_string(options_.windowHeight));
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    NameWindowClass(options_.appId);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) throw NoDisplay(SDL_GetError());
    // With no display SDL falls back to a driver that draws nowhere; unless that was asked for,
    // the player would get a game without a window.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    if (driver && (!asked || !*asked) && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0)) {
        SDL_Quit();
        throw NoDisplay();
    }
    try {
        fonts_ = std::make_unique<FontLibrary>(options_.fontPath);
        OpenWindow();
        painter_ = std::make_unique<DrawListPainter>(renderer_, *fonts_, KeepsItsPixels(renderer_));
        audio_ = std::make_unique<SdlAudio>(options_.sounds, options_.soundsReadWhenPlayed);
    } catch (...) {
        Close();
        throw;
    }
}

SdlBackend::~SdlBackend() { Close(); }

// Takes things down in reverse order of need and copes with a half-built backend. The loop goes
// first because its callback draws with the painter, and the audio goes before SDL_Quit because
// its destructor still calls the mixer and SDL. The painter goes before the renderer it was given,
// and the renderer before its window.
void SdlBackend::Close() {
    loop_.reset();
    audio_.reset();
    painter_.reset();
    fonts_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
    SDL_Quit();
}

void SdlBackend::OpenWindow() {
    std::optional<WindowPlacement> saved;
    if (!options_.placementFile.empty()) saved = LoadPlacement(options_.placementFile);
    std::vector<ScreenArea> displays;
    for (int i = 0; i < SDL_GetNumVideoDisplays(); ++i) {
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(i, &usable) == 0) displays.push_back({usable.x, usable.y, usable.w, usable.h});
    }
    const WindowOpening opening = PlaceWindow(saved, displays, options_.windowWidth, options_.windowHeight);
    const int x = opening.centred ? SDL_WINDOWPOS_CENTERED : opening.area.x;
    const int y = opening.centred ? SDL_WINDOWPOS_CENTERED : opening.area.y;
    window_ = SDL_CreateWindow(options_.title.c_str(), x, y, opening.area.width, opening.area.height,
                               SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window_) throw Failure("could not open the game window");
    SDL_SetWindowMinimumSize(window_, kMinWindowWidth, kMinWindowHeight);
    NoteWindowedPlace();
    if (opening.fullScreen) SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
    if (options_.icon) SetWindowIcon();
    renderer_ = CreateRenderer(window_);
    if (!renderer_) throw Failure("could not draw into the game window");
    UpdateMapping();
}

// Without a surface for it the window keeps the system's icon; nothing else depends on it.
void SdlBackend::SetWindowIcon() {
    constexpr int kIconSize = 128;
    // A rasterizer of its own, used once. The run given to it spans all shapes whatever their tint
    // flags, so the icon is painted in one pass.
    Rasterizer rasterizer(*fonts_);
    std::vector<std::uint8_t> rgba =
        rasterizer.Paint(*options_.icon, {0, options_.icon->shapes.size(), false}, kIconSize, kIconSize).ToRgba8();
    // The surface borrows these bytes instead of copying them, so `rgba` has to outlive it. A row
    // is 128 * 4 = 512 bytes.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(rgba.data(), kIconSize, kIconSize, 32, kIconSize * 4,
                                                              SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
}

// Leaves the last noted place alone while the window is full screen, minimised or maximised,
// because its size and position then are not the ones to return to.
void SdlBackend::NoteWindowedPlace() {
    if (SDL_GetWindowFlags(window_) & (SDL_WINDOW_FULLSCREEN | SDL_WINDOW_MINIMIZED | SDL_WINDOW_MAXIMIZED)) return;
    ScreenArea& area = windowed_.area;
    SDL_GetWindowPosition(window_, &area.x, &area.y);
    SDL_GetWindowSize(window_, &area.width, &area.height);
}

// Run calls this once its loop ends, while the window still exists. The place is noted again
// first, and full screen is stored beside it, so a game closed in full screen also keeps its
// windowed place.
void SdlBackend::SavePlace() {
    if (options_.placementFile.empty() || !window_) return;
    NoteWindowedPlace();
    windowed_.fullScreen = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
    // Only a comfort: where it cannot be written, the window opens centred next time.
    SavePlacement(options_.placementFile, windowed_);
}

void SdlBackend::UpdateMapping(World* world) {
    int outputWidth = 0, outputHeight = 0, windowWidth = 0, windowHeight = 0;
    SDL_GetRendererOutputSize(renderer_, &outputWidth, &outputHeight);
    SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
    // Window sizes are in device-independent pixels; the output may hold more pixels than that.
    const Screen screen =
        FitScreen({static_cast<float>(windowWidth), static_cast<float>(windowHeight)}, insets_);
    mapping_ = CanvasMapping(outputWidth, outputHeight, windowWidth, windowHeight, screen.size);
    if (world) world->SetScreen(screen);
}

void SdlBackend::SetInsets(const Insets& insets, World& world) {
    if (insets == insets_) return;
    insets_ = insets;
    UpdateMapping(&world);
    if (loop_) loop_->frames.Invalidate();
}

SdlBackend::Loop& SdlBackend::Begin(World& world) {
    loop_ = std::make_unique<Loop>(Loop{FrameLoop(
        world, Now(), [this](const DrawList& list) { return Draw(list); }, [this] { Rest(); })});
    UpdateMapping(&world);
    return *loop_;
}

int SdlBackend::Run(World& world) {
    Loop& loop = Begin(world);
    if (options_.maxFrames >= 0) loop.frames.KeepBeat();
    while (loop.running && (options_.maxFrames < 0 || loop.frames.Frames() < options_.maxFrames)) {
        WaitForEvents(loop, world);
        if (!loop.running) break;
        StepFrame(loop, Now());
    }
    SavePlace();
    return 0;
}

double SdlBackend::Pump(World& world) {
    // Only the first call starts a loop, so later calls must pass the same world: the loop keeps
    // the one it began with, while events go to the one passed in.
    Loop& loop = loop_ ? *loop_ : Begin(world);
    SDL_Event event;
    while (SDL_PollEvent(&event)) HandleEvent(event, loop, world);
    // The host calls at the screen's refresh, whose beat drifts against the frame loop's: a frame
    // due before the next refresh could come runs now, as at the moment it is due.
    double now = Now();
    const double wait = loop.frames.WaitBefore(now);
    // Less than half a period early counts as due, and the frame is stepped with the time it was
    // due. With a period of 16 ms, a wait of 5 ms runs now with the clock moved on by 5 ms, while
    // a wait of 10 ms is left for a later call. A negative wait means no frame is planned, so it
    // is not touched.
    if (wait > 0.0 && wait < FramePacer::kFramePeriod * 0.5) now += wait;
    StepFrame(loop, now);
    // Reads the clock again, since drawing the frame took time.
    return loop.frames.WaitBefore(Now());
}

void SdlBackend::StepFrame(Loop& loop, double now) {
    // The first two frames are on screen (the second makes the game's controller, and finishes the
    // first's pictures): now the sound system may take its time, which in the browser is this
    // frame's, so that no frame does both.
    if (loop.frames.Frames() == 2) audio_->Start();
    audio_->Poll();
    loop.frames.Step(now);
}

// Sleeps until the next frame is due or an event arrives, then takes every
// waiting event. While the game is held, or rests with nothing to wait for, it sleeps until
// something happens.
void SdlBackend::WaitForEvents(Loop& loop, World& world) {
    // Negative means wait for an event however long it takes, zero means a frame is due now, and a
    // positive value is the longest sleep in seconds. It is rounded up to whole milliseconds, so
    // 0.0042 s becomes 5 ms; rounding down would wake the loop too early and make it spin until
    // the frame is due.
    double wait = loop.frames.WaitBefore(Now());
    SDL_Event event;
    bool got = false;
    if (wait < 0.0)
        got = SDL_WaitEvent(&event) != 0;
    else if (wait > 0.0)
        got = SDL_WaitEventTimeout(&event, static_cast<int>(std::ceil(wait * 1000.0))) != 0;
    // The event that ended the sleep has already left the queue, so it is handled before the rest
    // are polled. Once `running` is cleared, the remaining events stay in the queue.
    if (got) HandleEvent(event, loop, world);
    while (loop.running && SDL_PollEvent(&event)) HandleEvent(event, loop, world);
}

void SdlBackend::HandleEvent(const SDL_Event& event, Loop& loop, World& world) {
    loop.frames.Wake();
    switch (event.type) {
        case SDL_QUIT:
            loop.running = false;
            return;
        case SDL_WINDOWEVENT:
            HandleWindowEvent(event.window, loop, world);
            return;
        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND:
            SetHold(FramePacer::Hold::Background, true, loop, world);
            return;
        case SDL_APP_WILLENTERFOREGROUND:
        case SDL_APP_DIDENTERFOREGROUND:
            SetHold(FramePacer::Hold::Background, false, loop, world);
            return;
        case SDL_RENDER_TARGETS_RESET:
        case SDL_RENDER_DEVICE_RESET:
            painter_->Forget();
            loop.frames.Invalidate();
            return;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_FINGERDOWN:
            // A press in the window means the player is back, even where no
            // window manager says the window has the focus again.
            SetHold(FramePacer::Hold::Unfocused, false, loop, world);
            break;
        case SDL_KEYDOWN:
            HandleKey(event.key, loop, world);
            return;
        default:
            break;
    }
    if (loop.frames.Pacer().Held()) return;
    loop.frames.CatchUp(Now());
    input_.Handle(event, world.Pointer(), mapping_);
}

void SdlBackend::HandleKey(const SDL_KeyboardEvent& event, Loop& loop, World& world) {
    const SDL_Keycode code = event.keysym.sym;
    if (code == SDLK_F11 && !event.repeat) {
        const bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
        if (!full) {
            NoteWindowedPlace();
            SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
        } else {
            // Back to the window it was, even where no window manager puts it back.
            SDL_SetWindowFullscreen(window_, 0);
            const ScreenArea& area = windowed_.area;
            SDL_SetWindowSize(window_, area.width, area.height);
            SDL_SetWindowPosition(window_, area.x, area.y);
        }
        return;
    }
    if (loop.frames.Pacer().Held()) return;
    loop.frames.CatchUp(Now());
    // A held letter does not type itself again; a held arrow or Backspace repeats.
    if (auto letter = LetterFor(code, event.keysym.mod)) {
        if (!event.repeat) world.Keys().Type(*letter);
    } else if (auto key = KeyFor(code, event.keysym.mod)) {
        world.Keys().Press(*key);
    }
}

void SdlBackend::HandleWindowEvent(const SDL_WindowEvent& event, Loop& loop, World& world) {
    using Hold = FramePacer::Hold;
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE:
            loop.running = false;
            break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            UpdateMapping(&world);
            loop.frames.Invalidate();
            NoteWindowedPlace();
            break;
        case SDL_WINDOWEVENT_MOVED:
            NoteWindowedPlace();
            break;
        case SDL_WINDOWEVENT_EXPOSED:
            loop.frames.Invalidate();
            break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            SetHold(Hold::Unfocused, true, loop, world);
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            SetHold(Hold::Unfocused, false, loop, world);
            break;
        case SDL_WINDOWEVENT_MINIMIZED:
            SetHold(Hold::Minimised, true, loop, world);
            break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED:
            SetHold(Hold::Minimised, false, loop, world);
            break;
        case SDL_WINDOWEVENT_HIDDEN:
            SetHold(Hold::Hidden, true, loop, world);
            break;
        case SDL_WINDOWEVENT_SHOWN:
            SetHold(Hold::Hidden, false, loop, world);
            break;
        default:
            break;
    }
}

void SdlBackend::SetHold(FramePacer::Hold hold, bool held, Loop& loop, World& world) {
    FramePacer& pacer = loop.frames.Pacer();
    bool wasHeld = pacer.Held();
    pacer.SetHold(hold, held, Now());
    if (wasHeld || !pacer.Held()) return;
    input_.Cancel(world.Pointer());
    world.NoteAway();
}

void SdlBackend::Rest() {
    painter_->ForgetUnused();
    freed_.Return();
}

bool SdlBackend::Draw(const DrawList& list) {
    bool complete = painter_->Paint(list, mapping_, options_.letterbox);
    SDL_RenderPresent(renderer_);
    freed_.AfterFrame();
    return complete;
}

}  // namespace engine::sdl
