#pragma once

#include <string>

#include "../Services.h"
#include "../sdl/SdlAudio.h"

namespace engine::web {

// The game's sound in the browser: SDL's, except that the page's audio context rests once nothing
// has sounded and nothing has happened for kQuietSeconds. A running context keeps a phone's
// processor busy even in silence. A sound to play wakes it again.
class BrowserSound : public Audio {
public:
    static constexpr double kQuietSeconds = 5.0;

    explicit BrowserSound(sdl::SdlAudio& sound);

    void PlayOnce(const std::string& clip) override;
    void PlayMusic(const std::string& clip) override;
    void StopMusic() override { sound_.StopMusic(); }

    // Something happened (a touch, the tab shown again): the quiet starts over.
    void Stir();
    // Lets the sound rest if it has been quiet long enough. Returns the seconds until it may,
    // or a negative number once it rests.
    double Settle();

private:
    void Wake();

    sdl::SdlAudio& sound_;
    double lastHeard_;
    // Asked to rest, and nothing has happened since.
    bool resting_ = false;
};

}  // namespace engine::web
