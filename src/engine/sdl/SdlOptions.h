#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "../Math.h"
#include "../VectorImage.h"

namespace engine::sdl {

struct SdlOptions {
    int windowWidth = 540;  // portrait 9:16
    int windowHeight = 960;
    std::string title;
    std::string appId;                  // the desktop entry's id, which names the window's class; empty: SDL's own
    const VectorImage* icon = nullptr;  // the window's icon; none: the system's
    Color letterbox = Hex(0x1b1340);    // the bars around the canvas
    // Clip name and its file's bytes, which live as long as the window.
    std::vector<std::pair<std::string, std::string_view>> sounds;
    // Clips read the first time they play rather than as the sound starts: the music, which the
    // game may never play and which takes the most memory once read.
    std::set<std::string> soundsReadWhenPlayed;
    std::filesystem::path fontPath;  // empty: look for the game's font
    long maxFrames = -1;             // quit after this many frames; negative: run until closed
    // Where the window's place and size are kept between runs; empty: it always opens centred.
    std::filesystem::path placementFile;
};

}  // namespace engine::sdl
