#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../Services.h"

namespace engine::sdl {

// Plays named clips with SDL_mixer. Clips are decoded from WAV bytes at
// start-up. Without an audio device the game simply stays silent.
class SdlAudio : public Audio {
public:
    static constexpr int kEffectChannels = 16;

    // Keeps the clips; the device opens with Start(), so that a slow sound
    // system does not hold up the first frame. Until then nothing plays.
    explicit SdlAudio(std::vector<std::pair<std::string, std::string_view>> clips);
    void Start();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    bool HasDevice() const { return open_; }
    // Whether any clip is playing now.
    bool Sounding() const;

    void PlayOnce(const std::string& clip) override;
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;

private:
    bool Open();
    void Load(const std::string& name, std::string_view wav);
    Mix_Chunk* Clip(const std::string& name);

    std::vector<std::pair<std::string, std::string_view>> clips_;
    bool started_ = false;
    bool open_ = false;
    std::set<std::string> known_;
    std::map<std::string, Mix_Chunk*> chunks_;
    std::set<std::string> reportedUnknown_;
    std::string music_;
};

}  // namespace engine::sdl
