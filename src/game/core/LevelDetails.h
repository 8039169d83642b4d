#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wordwyrm {

// One numbered or endless level, as the "Levels" content gives it.
struct LevelDetails {
    std::int32_t LevelNumber = 0;
    std::int32_t HighScore = 0;
    std::string BaseLetters;
    std::string BaseVowels;
    std::string BaseConsonants;
    std::int32_t StarOne = 0;
    std::int32_t StarTwo = 0;
    std::int32_t StarThree = 0;
    std::string TutorialText;
    std::string GemRange = "0,0";

    std::vector<std::string> Letters() const { return GetLetters(BaseLetters); }
    std::vector<std::string> Vowels() const { return GetLetters(BaseVowels); }
    std::vector<std::string> Consonants() const { return GetLetters(BaseConsonants); }
    // One one-character string per character, in order, "#" included.
    static std::vector<std::string> GetLetters(const std::string& word);

    // Stars for a score: at or above a threshold reaches it.
    int GetStars(std::int32_t score) const;
    // Stars for the record's own HighScore: only above a threshold reaches it.
    int GetStars() const;

    int GemRangeMin() const;
    int GemRangeMax() const;
    bool HasTutorial() const { return !TutorialText.empty(); }
};

// The root record of the "Levels" content.
struct Levels {
    std::vector<LevelDetails> levelDetails;
};

// Reads a decimal integer with optional sign and surrounding white space;
// false when the text is not exactly that or does not fit in 32 bits.
bool ParseInt32(const std::string& text, std::int32_t& out);

}  // namespace wordwyrm
