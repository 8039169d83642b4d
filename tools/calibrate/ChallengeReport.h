#pragma once

#include <memory>
#include <string>
#include <vector>

#include "ScoreSampler.h"
#include "core/Challengelevel.h"
#include "core/GameContent.h"
#include "sim/SkillProfile.h"

namespace wordwyrm::calibrate {

// The content with every challenge level's gem target out of reach, so that a simulated round of
// the real challenge runs until the time is up; the report reads when each gem came and sets the
// targets from that.
std::shared_ptr<const GameContent> ChallengeWithoutTargets(const GameContent& content);
// Each challenge level's words, to watch for on the boards of its rounds.
std::vector<std::vector<std::string>> ChallengeWatchLists(const Challenges& challenges);

// The outcome of the challenge calibration: the levels with their new gem targets, written
// back as the "Challenges" resource and described in a markdown report beside it.
class ChallengeReport {
public:
    ChallengeReport(Challenges challenges, std::vector<SkillProfile> profiles, OutcomeTable outcomes, int rounds);

    const Challenges& Result() const { return challenges_; }
    std::string ChallengesJson() const;
    std::string Markdown() const;

    // The gem target of a level from the good profile's gem counts at the time-up: the count that
    // `reach` of its rounds make, so level 1 (progress 0) is met in 85% and level 9 (progress 1)
    // in half of them; never below one chain of three.
    static std::int32_t ChooseTarget(std::vector<int> goodGems, double progress);

private:
    // The share of a profile's rounds on a level that collect the target before the time-up, in
    // whole percent, and the median play time they needed.
    int Reaching(std::size_t level, std::size_t profile) const;
    std::string MedianSecondsToTarget(std::size_t level, std::size_t profile) const;
    // The share of a profile's rounds whose boards offered a challenge word, in whole percent.
    int Offered(std::size_t level, std::size_t profile, const std::string& word) const;
    std::string LevelTable(std::size_t level) const;

    Challenges challenges_;
    std::vector<SkillProfile> profiles_;
    OutcomeTable outcomes_;
    int rounds_;
};

}  // namespace wordwyrm::calibrate
