#pragma once

#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "resources/BuiltIn.h"

namespace wordwyrm {

// The sounds carried in the binary, as the audio backend takes them: each clip's name (its file
// name less ".wav" or ".ogg") and the file's bytes.
std::vector<std::pair<std::string, std::string_view>> BuiltInSounds();
// The same of the given files: "sounds/NAME.wav" and "sounds/NAME.ogg".
std::vector<std::pair<std::string, std::string_view>> SoundsIn(std::span<const resources::Entry> files);

}  // namespace wordwyrm
