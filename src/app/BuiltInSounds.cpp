#include "BuiltInSounds.h"

#include <deque>
#include <optional>

#include "resources/PackedSound.h"

namespace wordwyrm {

namespace {

// The clip's name of a carried file "PREFIX/NAME.wav".
std::optional<std::string> ClipName(std::string_view file, std::string_view prefix) {
    const std::string_view suffix = ".wav";
    if (!file.starts_with(prefix) || !file.ends_with(suffix) || file.size() <= prefix.size() + suffix.size())
        return std::nullopt;
    return std::string(file.substr(prefix.size(), file.size() - prefix.size() - suffix.size()));
}

}  // namespace

std::vector<std::pair<std::string, std::string_view>> BuiltInSounds() { return SoundsIn(resources::All()); }

std::vector<std::pair<std::string, std::string_view>> SoundsIn(std::span<const resources::Entry> files) {
    // Unpacked sounds stay for the program's life, as the carried ones do.
    static std::deque<std::string> unpacked;
    std::vector<std::pair<std::string, std::string_view>> sounds;
    for (const resources::Entry& e : files) {
        if (auto name = ClipName(e.name, "sounds/")) {
            sounds.emplace_back(std::move(*name), e.data);
        } else if (auto packedName = ClipName(e.name, "packed-sounds/")) {
            sounds.emplace_back(std::move(*packedName), unpacked.emplace_back(resources::UnpackSound(e.data)));
        }
    }
    return sounds;
}

}  // namespace wordwyrm
