#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wordwyrm {

// One level of the challenge.
struct Challengelevel {
    std::int32_t LevelNumber = 0;
    std::string BaseLetters;
    std::string BaseVowels;
    std::string BaseConsonants;
    std::int32_t GemsTarget = 0;
    std::string ChallengeWords;

    // One one-character string per character of `word`, "#" included.
    static std::vector<std::string> GetLetters(const std::string& word);
    std::vector<std::string> Letters() const;
    std::vector<std::string> Vowels() const;
    std::vector<std::string> Consonants() const;
    // The challenge words in lower case, split at every comma; nothing trimmed.
    std::vector<std::string> ChallengeWordList() const;
    // The record as one line of JSON, for diagnostics.
    std::string ToText() const;
};

// The root record of the "Challenges" content.
struct Challenges {
    std::string challengename;
    std::string shortname;
    std::vector<Challengelevel> challengelevels;
    std::int32_t totalchallengewords = 0;
};

}  // namespace wordwyrm
