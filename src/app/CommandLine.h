#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Services.h"

namespace wordwyrm {

struct Options {
    bool headless = false;
    std::filesystem::path contentDir;  // empty: the built-in content
    std::filesystem::path dataDir;     // empty: the player's data folder
    // Set: check the content in this folder (empty: the built-in content) instead of playing.
    std::optional<std::filesystem::path> checkContentDir;
    std::optional<std::uint64_t> seed;
    std::optional<engine::Date> today;  // set: the day the game takes for today, in place of the clock's
    long maxFrames = -1;
};

// Parses the command line. Returns the options, or sets `exitCode` (0 after
// --help or --version, 2 after a mistake, with the usage on stderr).
std::optional<Options> ParseCommandLine(int argc, char** argv, int& exitCode);

// $XDG_DATA_HOME/wordwyrm, or ~/.local/share/wordwyrm; empty when neither can be found.
std::filesystem::path DefaultDataDir();

}  // namespace wordwyrm
