#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "core/GameContent.h"
#include "sim/SkillProfile.h"

namespace wordwyrm::calibrate {

// The final scores of many simulated rounds: scores[level][profile][round].
using ScoreTable = std::vector<std::vector<std::vector<std::int32_t>>>;

// Plays every level of a content set with each profile a fixed number of times. The seed of a
// round depends only on its level, profile and number, so a table repeats exactly; the game keeps
// its state in process-wide singletons, so parallel work runs in child processes.
class ScoreSampler {
public:
    ScoreSampler(std::shared_ptr<const GameContent> content, std::vector<SkillProfile> profiles, int rounds);

    ScoreTable Run(int jobs) const;
    static std::uint64_t Seed(int level, int profile, int round);

private:
    // The scores of the levels whose index leaves `job` as the remainder by `jobs`.
    ScoreTable RunShare(int job, int jobs) const;

    std::shared_ptr<const GameContent> content_;
    std::vector<SkillProfile> profiles_;
    int rounds_;
};

}  // namespace wordwyrm::calibrate
