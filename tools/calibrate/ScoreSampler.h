#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/GameContent.h"
#include "sim/SkillProfile.h"

namespace wordwyrm::calibrate {

// What the calibration keeps of one simulated round.
struct RoundOutcome {
    std::int32_t score = 0;
    int stars = 0;                            // as the game rated the round
    std::string baseLetters;                  // the letters of the level record played
    std::vector<double> gemSeconds;           // the play time of each gem collected, in order
    std::vector<std::string> watchedOnBoard;  // the watched words a resting board offered
};

// Many simulated rounds: outcomes[level][profile][round].
using OutcomeTable = std::vector<std::vector<std::vector<RoundOutcome>>>;
// Their final scores alone: scores[level][profile][round].
using ScoreTable = std::vector<std::vector<std::vector<std::int32_t>>>;
ScoreTable Scores(const OutcomeTable& outcomes);

// Plays every numbered level of a content set, its challenge levels or the first endless levels
// with each profile a fixed number of times. The seed
// of a round depends only on its level, profile and number, so a table repeats exactly; the game keeps its state in
// process-wide singletons, so parallel work runs in child processes.
class ScoreSampler {
public:
    ScoreSampler(std::shared_ptr<const GameContent> content, std::vector<SkillProfile> profiles, int rounds);

    // Words each level's rounds look out for (index: level).
    void Watch(std::vector<std::vector<std::string>> words) { watch_ = std::move(words); }
    // Plays endless levels 0 to levels - 1 in place of the content's numbered levels.
    void Endless(int levels) { endlessLevels_ = levels; }
    // Plays the challenge's levels in place of the numbered levels.
    void Challenge() { challenge_ = true; }
    // Plays `days` daily boards from day number `first` (days since 1 January 1970) in place of the
    // numbered levels.
    void Daily(std::int64_t first, int days) {
        firstDay_ = first;
        dailyDays_ = days;
    }
    OutcomeTable Run(int jobs) const;
    static std::uint64_t Seed(int level, int profile, int round);

private:
    // The scores of the levels whose index leaves `job` as the remainder by `jobs`.
    OutcomeTable RunShare(int job, int jobs) const;
    int LevelCount() const;

    std::shared_ptr<const GameContent> content_;
    std::vector<std::vector<std::string>> watch_;
    std::vector<SkillProfile> profiles_;
    int rounds_;
    int endlessLevels_ = 0;  // 0: the numbered levels
    bool challenge_ = false;
    std::int64_t firstDay_ = 0;
    int dailyDays_ = 0;  // 0: no daily boards
};

}  // namespace wordwyrm::calibrate
