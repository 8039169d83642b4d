#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace wordwyrm {

// The sounds carried in the binary, as the audio backend takes them: each clip's name (its file
// name less ".wav") and its WAV bytes.
std::vector<std::pair<std::string, std::string_view>> BuiltInSounds();

}  // namespace wordwyrm
