#pragma once

#include <string>
#include <vector>

#include "ScoreSampler.h"
#include "sim/SkillProfile.h"

namespace wordwyrm::calibrate {

// How the endless levels' fixed star scores sit with the simulated players: the share of each
// profile's rounds that reach one, two and three stars, over all levels, by ten levels and level
// by level. It sets nothing; the stars are the game's own rating of each round.
class EndlessReport {
public:
    EndlessReport(std::vector<SkillProfile> profiles, OutcomeTable outcomes, int rounds);

    std::string Markdown() const;

private:
    // The share of a profile's rounds on levels [first, end) that reach `stars` stars, in whole percent.
    int Reaching(std::size_t first, std::size_t end, std::size_t profile, int stars) const;
    std::vector<std::int32_t> SortedScores(std::size_t first, std::size_t end, std::size_t profile) const;

    std::vector<SkillProfile> profiles_;
    OutcomeTable outcomes_;
    int rounds_;
};

}  // namespace wordwyrm::calibrate
