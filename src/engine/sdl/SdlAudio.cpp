#include "SdlAudio.h"

#include <dlfcn.h>

#include <cstdio>
#include <cstring>

namespace engine::sdl {

namespace {
// The music loops on a channel of its own, so effects never cut it off.
constexpr int kMusicChannel = 0;

void IgnoreAlsaMessage(const char*, int, const char*, int, const char*, ...) {}

// ALSA prints a screenful of its own when there is no sound card; the one line
// that says so is ours. SDL loads the library itself, so reach it by name.
void QuietenAlsa() {
    const char* driver = SDL_GetCurrentAudioDriver();
    if (!driver || std::strcmp(driver, "alsa") != 0) return;
    void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
    if (!alsa) return;
    using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
    if (auto setHandler = reinterpret_cast<int (*)(Handler)>(dlsym(alsa, "snd_lib_error_set_handler")))
        setHandler(IgnoreAlsaMessage);
    dlclose(alsa);
}
}  // namespace

SdlAudio::SdlAudio(std::vector<std::pair<std::string, std::string_view>> clips,
                   const std::set<std::string>& readWhenPlayed) {
    for (auto& [name, bytes] : clips) {
        known_.insert(name);
        if (readWhenPlayed.count(name))
            unread_.emplace(name, bytes);
        else
            opening_.clips.emplace_back(std::move(name), bytes);
    }
}

void SdlAudio::Start() {
    if (started_) return;
    started_ = true;
#if !defined(__EMSCRIPTEN__)
    opener_ = SDL_CreateThread(
        [](void* opening) {
            OpenAndDecode(*static_cast<Opening*>(opening));
            return 0;
        },
        "wordwyrm-audio", &opening_);
    if (opener_) return;
#endif
    OpenAndDecode(opening_);
    Finish();
}

void SdlAudio::Poll() {
    if (opener_ && opening_.done.load(std::memory_order_acquire)) Finish();
}

bool SdlAudio::HasDevice() {
    if (opener_) Finish();
    return Open();
}

SdlAudio::~SdlAudio() {
    if (opener_) SDL_WaitThread(opener_, nullptr);
    if (!opening_.open) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : opening_.chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::OpenAndDecode(Opening& opening) {
    opening.open = OpenDevice();
    if (opening.open)
        for (const auto& [name, wav] : opening.clips) Load(opening, name, wav);
    opening.clips.clear();
    opening.done.store(true, std::memory_order_release);
}

bool SdlAudio::OpenDevice() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "wordwyrm: no audio (%s); playing without sound\n", SDL_GetError());
        return false;
    }
    QuietenAlsa();
    // Every clip is mono and none is panned: a mono device sounds the same from both speakers, and
    // its decoded clips take half the memory of stereo ones.
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 1, 1024) != 0) {
        std::fprintf(stderr, "wordwyrm: no audio device (%s); playing without sound\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectChannels + 1);
    Mix_ReserveChannels(1);
    return true;
}

void SdlAudio::Load(Opening& opening, const std::string& name, std::string_view wav) {
    SDL_RWops* memory = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
    if (!chunk) {
        std::fprintf(stderr, "wordwyrm: sound \"%s\" could not be read (%s); it stays silent\n", name.c_str(),
                     Mix_GetError());
        return;
    }
    opening.chunks[name] = chunk;
    FitToLength(*chunk);
}

void FitToLength(Mix_Chunk& chunk) {
    if (!chunk.allocated || chunk.alen == 0) return;
    if (void* fitted = SDL_realloc(chunk.abuf, chunk.alen)) chunk.abuf = static_cast<Uint8*>(fitted);
}

// Plays what was asked for while opening.
void SdlAudio::Finish() {
    if (opener_) SDL_WaitThread(opener_, nullptr);
    opener_ = nullptr;
    std::vector<std::string> asked = std::move(asked_);
    asked_.clear();
    for (const std::string& clip : asked) PlayOnce(clip);
    if (!music_.empty()) PlayMusic(std::exchange(music_, {}));
}

// A name nobody gave is reported once.
bool SdlAudio::Known(const std::string& name) {
    if (known_.count(name)) return true;
    if (reportedUnknown_.insert(name).second) std::fprintf(stderr, "wordwyrm: no sound named \"%s\"\n", name.c_str());
    return false;
}

// Null when the clip cannot be played.
Mix_Chunk* SdlAudio::Clip(const std::string& name) {
    if (!Known(name)) return nullptr;
    if (!Open()) return nullptr;
    if (auto unread = unread_.find(name); unread != unread_.end()) {
        Load(opening_, name, unread->second);
        unread_.erase(unread);
    }
    auto it = opening_.chunks.find(name);
    return it == opening_.chunks.end() ? nullptr : it->second;
}

bool SdlAudio::Sounding() const { return Open() && Mix_Playing(-1) > 0; }

void SdlAudio::PlayOnce(const std::string& clip) {
    if (!Ready()) {
        // Of a burst asked for while opening, no more plays than the channels hold.
        if (Known(clip) && asked_.size() < static_cast<std::size_t>(kEffectChannels)) asked_.push_back(clip);
        return;
    }
    if (Mix_Chunk* chunk = Clip(clip)) Mix_PlayChannel(-1, chunk, 0);
}

void SdlAudio::PlayMusic(const std::string& clip) {
    if (!Ready()) {
        if (Known(clip)) music_ = clip;
        return;
    }
    Mix_Chunk* chunk = Clip(clip);
    if (!chunk) return;
    if (music_ == clip && Mix_Playing(kMusicChannel)) return;
    music_ = clip;
    Mix_PlayChannel(kMusicChannel, chunk, -1);
}

void SdlAudio::StopMusic() {
    music_.clear();
    if (Open()) Mix_HaltChannel(kMusicChannel);
}

}  // namespace engine::sdl
