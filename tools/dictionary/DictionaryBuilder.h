#pragma once

#include <filesystem>
#include <set>
#include <string>
#include <string_view>

namespace dictionary {

// Turns the SCOWL lists into the game's word list: playable words only, blocked words out,
// the words the mascot reacts to always in.
class DictionaryBuilder {
public:
    struct Options {
        std::filesystem::path scowlFolder;
        int maxSize = 60;
        std::filesystem::path blocklist;
        std::filesystem::path alwaysInclude;
    };

    struct Result {
        std::set<std::string> words;
        std::set<std::string> blocked;  // playable SCOWL words the blocklist removed
        std::set<std::string> added;    // always-included words SCOWL did not have at this size
    };

    static constexpr std::size_t kShortestWord = 3;
    static constexpr std::size_t kLongestWord = 8;

    // Lower-case a-z only, 3 to 8 letters: no capitals, apostrophes, accents or hyphens.
    static bool IsPlayable(std::string_view word);
    // Sorted words joined by single commas, nothing else: the game's Dictionary resource.
    static std::string Format(const std::set<std::string>& words);
    static void Write(const std::string& text, const std::filesystem::path& path);

    explicit DictionaryBuilder(Options options);
    Result Build() const;

private:
    std::set<std::string> AlwaysIncluded() const;

    Options options_;
};

}  // namespace dictionary
