#pragma once

#include <SDL.h>
#include <SDL_mixer.h>

#include <atomic>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../Services.h"

namespace engine::sdl {

// Plays named clips with SDL_mixer. Clips are decoded from their files' bytes when the
// device opens, or the first time they play if so named. Without an audio device the game
// simply stays silent.
class SdlAudio : public Audio {
public:
    static constexpr int kEffectChannels = 16;

    // Keeps the clips, whose bytes must outlive it; the device opens with Start(), so that a slow
    // sound system does not hold up the first frames. The clips named in `readWhenPlayed` are
    // decoded the first time they play.
    explicit SdlAudio(std::vector<std::pair<std::string, std::string_view>> clips,
                      const std::set<std::string>& readWhenPlayed = {});
    // Opens the device and decodes the clips on a thread of their own (at once in the browser,
    // which has none, or where no thread can start). What is asked for until then plays once
    // they are ready.
    void Start();
    // Takes the device once it is open, and plays what was asked for meanwhile; cheap otherwise.
    // Called every frame.
    void Poll();
    ~SdlAudio() override;
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Whether a device is open, once the opening has ended (waits for it).
    bool HasDevice();
    // Whether any clip is playing now.
    bool Sounding() const;

    void PlayOnce(const std::string& clip) override;
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override;

private:
    // The opening's work, which touches nothing else of this object while it runs.
    struct Opening {
        std::vector<std::pair<std::string, std::string_view>> clips;
        bool open = false;
        std::map<std::string, Mix_Chunk*> chunks;
        std::atomic<bool> done{false};
    };
    static void OpenAndDecode(Opening& opening);
    static bool OpenDevice();
    static void Load(Opening& opening, const std::string& name, std::string_view wav);
    void Finish();
    // The opening has ended, and what it made is this object's.
    bool Ready() const { return started_ && !opener_; }
    bool Open() const { return Ready() && opening_.open; }
    bool Known(const std::string& name);
    Mix_Chunk* Clip(const std::string& name);

    bool started_ = false;
    Opening opening_;
    SDL_Thread* opener_ = nullptr;  // an SDL thread, whose own state SDL clears when it ends
    std::set<std::string> known_;
    std::map<std::string, std::string_view> unread_;  // clips decoded the first time they play
    std::set<std::string> reportedUnknown_;
    std::string music_;
    std::vector<std::string> asked_;  // effects asked for while the device was opening
};

// A clip converted to the device's rate or format keeps the buffer its conversion worked in, several
// times the converted sound's length: lets go of what lies past the sound.
void FitToLength(Mix_Chunk& chunk);

}  // namespace engine::sdl
