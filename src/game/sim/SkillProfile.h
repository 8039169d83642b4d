#pragma once

#include <string>
#include <vector>

namespace wordwyrm {

// How a simulated player plays: how long it looks for each word, how many of the words on the
// board it notices, and which of the noticed words it plays.
struct SkillProfile {
    std::string name;
    float secondsPerWord = 4.0f;  // mean time spent looking before a word is played
    float timeSpread = 0.5f;      // each look lasts secondsPerWord times 1 +- this, uniformly
    float findChance = 0.3f;      // chance to notice a given three-letter word during one look
    float lengthFactor = 0.7f;    // each further letter multiplies the chance to notice a word by this
    float lengthBias = 1.0f;      // weight per further letter when choosing among noticed words (>1: longer)
    float repeatChance = 0.1f;    // chance to notice again a word already played this round

    // The built-in profiles "casual", "good" and "expert", in that order.
    static const std::vector<SkillProfile>& BuiltIn();
    // A built-in profile by name, or null.
    static const SkillProfile* Named(const std::string& name);
};

}  // namespace wordwyrm
