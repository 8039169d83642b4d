/*
 * Lists the built-in resources under "sounds/" for the audio backend, with views of their bytes
 * and not copies.
 */
#include "BuiltInSounds.h"

#include "resources/BuiltIn.h"

namespace wordwyrm {

std::vector<std::pair<std::string, std::string_view>> BuiltInSounds() {
    std::vector<std::pair<std::string, std::string_view>> sounds;
    const std::string prefix = "sounds/", suffix = ".wav";
    for (const resources::Entry& e : resources::All()) {
        std::string name(e.name);
        // "sounds/tap.wav" becomes "tap". Names of 11 characters or fewer would leave nothing and
        // are skipped.
        if (name.rfind(prefix, 0) == 0 && name.size() > prefix.size() + suffix.size())
            sounds.emplace_back(name.substr(prefix.size(), name.size() - prefix.size() - suffix.size()), e.data);
    }
    return sounds;
}

}  // namespace wordwyrm
