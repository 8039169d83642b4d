#pragma once

#include <string>
#include <vector>

#include "ScoreSampler.h"
#include "StarThresholds.h"
#include "core/LevelDetails.h"
#include "sim/SkillProfile.h"

namespace wordwyrm::calibrate {

// The outcome of a calibration: the levels with their new thresholds, written back as the
// "Levels" resource and described in a markdown report beside it.
class CalibrationReport {
public:
    CalibrationReport(std::vector<LevelDetails> levels, std::vector<SkillProfile> profiles, const ScoreTable& scores,
                      int rounds);

    const std::vector<LevelDetails>& Levels() const { return levels_; }
    std::string LevelsJson() const;
    std::string Markdown() const;

private:
    // The share of a profile's rounds on a level that reach `stars` stars, in whole percent.
    int Reaching(std::size_t level, std::size_t profile, int stars) const;
    std::string LevelTable(std::size_t level) const;

    std::vector<LevelDetails> levels_;
    std::vector<SkillProfile> profiles_;
    ScoreTable scores_;
    std::vector<std::vector<ScoreSpread>> spreads_;
    int rounds_;
};

}  // namespace wordwyrm::calibrate
