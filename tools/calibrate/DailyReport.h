#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "ScoreSampler.h"
#include "StarThresholds.h"
#include "core/GameContent.h"
#include "core/WordSolver.h"
#include "daily/DailyBoard.h"
#include "sim/SkillProfile.h"

namespace wordwyrm::calibrate {

// The daily boards of a run of days, and whether they are fair: the solver finds at least as many
// words on each first board as on the first boards of the numbered levels at their 10th
// percentile, and the simulated casual player earns one star in 80 to 95% of the rounds. It sets
// the daily stars from the rounds of all the days and the word floor from the numbered levels, and
// writes them, with the report, for the game (DailyCalibration.h).
class DailyReport {
public:
    DailyReport(const GameContent& content, const WordSolver& solver, std::vector<SkillProfile> profiles,
                std::int64_t firstDay, OutcomeTable outcomes, int rounds);

    // The numbered levels' floor: each level's median word count over the first boards of
    // kDeals seeded deals, at the 10th percentile of the levels.
    static std::size_t NumberedFloor(const GameContent& content, const WordSolver& solver);
    static constexpr int kDeals = 20;
    static constexpr int kLeastOneStar = 80, kMostOneStar = 95;

    const Thresholds& Stars() const { return stars_; }
    std::size_t Floor() const { return floor_; }
    // Whether the days are fair: every first board at the floor, and the casual share of all the
    // rounds in the band.
    bool Passes() const;
    std::string Markdown() const;
    // The game's header of the stars and the floor.
    std::string Header() const;

private:
    struct Day {
        daily::DailyBoard board;
        std::vector<std::vector<std::int32_t>> scores;  // by profile, sorted
    };
    void ChooseStars();

    std::vector<SkillProfile> profiles_;
    std::vector<Day> days_;
    std::size_t floor_ = 0;
    Thresholds stars_;
    int casualOneStar_ = 0;  // percent, over every day's rounds
    int rounds_;
};

}  // namespace wordwyrm::calibrate
