/*
 * Picks the sound clips out of the files the program carries and pairs each clip's name with its
 * bytes. The names are copies but the bytes are views, so the data behind the entries must outlive
 * the list.
 */
#include "BuiltInSounds.h"

#include <optional>

namespace wordwyrm {

namespace {

// The clip's name of a carried file "sounds/NAME.wav" or "sounds/NAME.ogg".
std::optional<std::string> ClipName(std::string_view file) {
    const std::string_view prefix = "sounds/";
    if (!file.starts_with(prefix) || !(file.ends_with(".wav") || file.ends_with(".ogg"))) return std::nullopt;
    // Both endings have four characters: "sounds/pop.wav" gives 14 - 7 - 4 = 3, and "sounds/.wav"
    // gives 0.
    const std::size_t length = file.size() - prefix.size() - 4;
    if (length == 0) return std::nullopt;
    return std::string(file.substr(prefix.size(), length));
}

}  // namespace

std::vector<std::pair<std::string, std::string_view>> BuiltInSounds() { return SoundsIn(resources::All()); }

std::vector<std::pair<std::string, std::string_view>> SoundsIn(std::span<const resources::Entry> files) {
    std::vector<std::pair<std::string, std::string_view>> sounds;
    for (const resources::Entry& e : files)
        if (auto name = ClipName(e.name)) sounds.emplace_back(std::move(*name), e.data);
    return sounds;
}

}  // namespace wordwyrm
