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

SdlAudio::SdlAudio(std::vector<std::pair<std::string, std::string_view>> clips) : clips_(std::move(clips)) {
    for (const auto& [name, wav] : clips_) known_.insert(name);
}

void SdlAudio::Start() {
    if (started_) return;
    started_ = true;
    open_ = Open();
    if (open_)
        for (const auto& [name, wav] : clips_) Load(name, wav);
    clips_.clear();
}

SdlAudio::~SdlAudio() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    for (auto& [name, chunk] : chunks_) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::Open() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        std::fprintf(stderr, "wordwyrm: no audio (%s); playing without sound\n", SDL_GetError());
        return false;
    }
    QuietenAlsa();
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        std::fprintf(stderr, "wordwyrm: no audio device (%s); playing without sound\n", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(kEffectChannels + 1);
    Mix_ReserveChannels(1);
    return true;
}

void SdlAudio::Load(const std::string& name, std::string_view wav) {
    SDL_RWops* memory = SDL_RWFromConstMem(wav.data(), static_cast<int>(wav.size()));
    Mix_Chunk* chunk = memory ? Mix_LoadWAV_RW(memory, 1) : nullptr;
    if (!chunk) {
        std::fprintf(stderr, "wordwyrm: sound \"%s\" could not be read (%s); it stays silent\n", name.c_str(),
                     Mix_GetError());
        return;
    }
    chunks_[name] = chunk;
}

// Null when the clip cannot be played; a name nobody gave is reported once.
Mix_Chunk* SdlAudio::Clip(const std::string& name) {
    if (!known_.count(name)) {
        if (reportedUnknown_.insert(name).second)
            std::fprintf(stderr, "wordwyrm: no sound named \"%s\"\n", name.c_str());
        return nullptr;
    }
    auto it = chunks_.find(name);
    return !open_ || it == chunks_.end() ? nullptr : it->second;
}

bool SdlAudio::Sounding() const { return open_ && Mix_Playing(-1) > 0; }

void SdlAudio::PlayOnce(const std::string& clip) {
    if (Mix_Chunk* chunk = Clip(clip)) Mix_PlayChannel(-1, chunk, 0);
}

void SdlAudio::PlayMusic(const std::string& clip) {
    Mix_Chunk* chunk = Clip(clip);
    if (!chunk) return;
    if (music_ == clip && Mix_Playing(kMusicChannel)) return;
    music_ = clip;
    Mix_PlayChannel(kMusicChannel, chunk, -1);
}

void SdlAudio::StopMusic() {
    music_.clear();
    if (open_) Mix_HaltChannel(kMusicChannel);
}

}  // namespace engine::sdl
