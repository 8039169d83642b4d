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

    std::vector<std::string> Letters() const;
    std::vector<std::string> Vowels() const;
    std::vector<std::string> Consonants() const;
    // The challenge words in lower case, split at every comma; nothing trimmed.
    std::vector<std::string> ChallengeWordList() const;
};

// The root record of the "Challenges" content.
struct Challenges {
    std::string challengename;
    std::string shortname;
    std::vector<Challengelevel> challengelevels;
    std::int32_t totalchallengewords = 0;
};

}  // namespace wordwyrm
