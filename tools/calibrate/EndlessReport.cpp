#include "EndlessReport.h"

#include <algorithm>
#include <sstream>

#include "Markdown.h"
#include "StarThresholds.h"

namespace wordwyrm::calibrate {

namespace {
constexpr std::size_t kCasual = 0, kGood = 1, kExpert = 2;
constexpr std::size_t kBand = 10;  // levels per row of the middle table
}  // namespace

EndlessReport::EndlessReport(std::vector<SkillProfile> profiles, OutcomeTable outcomes, int rounds)
    : profiles_(std::move(profiles)), outcomes_(std::move(outcomes)), rounds_(rounds) {}

int EndlessReport::Reaching(std::size_t first, std::size_t end, std::size_t profile, int stars) const {
    int reached = 0, played = 0;
    for (std::size_t level = first; level < end && level < outcomes_.size(); ++level)
        for (const RoundOutcome& round : outcomes_[level][profile]) {
            reached += round.stars >= stars;
            ++played;
        }
    return played ? 100 * reached / played : 0;
}

std::vector<std::int32_t> EndlessReport::SortedScores(std::size_t first, std::size_t end, std::size_t profile) const {
    std::vector<std::int32_t> scores;
    for (std::size_t level = first; level < end && level < outcomes_.size(); ++level)
        for (const RoundOutcome& round : outcomes_[level][profile]) scores.push_back(round.score);
    std::sort(scores.begin(), scores.end());
    return scores;
}

std::string EndlessReport::Markdown() const {
    const std::size_t levels = outcomes_.size();
    auto percent = [](int share) { return std::to_string(share) + "%"; };
    std::ostringstream out;
    out << "# Stars of the endless levels\n\n"
        << "Written by `tools/calibrate --part endless --write`; do not edit by hand.\n"
        << "The endless levels give their stars at the same three scores on every level, so nothing here is set\n"
        << "from the rounds: the report shows how those scores sit with the players.\n"
        << "Endless levels 0 to " << (levels ? levels - 1 : 0) << " were each played " << rounds_
        << " times by each skill profile of the simulated player (the profiles of\n"
        << "`calibration.md`), through the real \"EndlessMode\" scene with its results bonuses, each round with its\n"
        << "own fixed seed; the stars are the game's own rating of each round. The levels are numbered as the\n"
        << "game stores them; the board shows \"Endless\" with the number plus one.\n\n"
        << "## How to rerun\n\n"
        << "```\ncmake --preset release && cmake --build build/release -j4 --target calibrate\n"
        << "build/release/tools/calibrate/calibrate --part endless --write\n```\n\n"
        << "`--endless-levels N` plays levels 0 to N - 1. The same content and `--rounds` give the same file\n"
        << "byte for byte, with any `--jobs`.\n\n"
        << "## All levels\n\n"
        << MarkdownRow(
               {"profile", "1 star or more", "2 stars or more", "3 stars", "score p10", "p25", "p50", "p75", "p90"})
        << MarkdownRow({"---", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:"});
    for (std::size_t p = 0; p < profiles_.size(); ++p) {
        const std::vector<std::int32_t> scores = SortedScores(0, levels, p);
        std::vector<std::string> row{profiles_[p].name};
        for (int stars = 1; stars <= 3; ++stars) row.push_back(percent(Reaching(0, levels, p, stars)));
        for (double at : {10.0, 25.0, 50.0, 75.0, 90.0}) row.push_back(std::to_string(NearestRank(scores, at)));
        out << MarkdownRow(row);
    }
    const std::vector<std::string> header{"levels",       "casual 1 star", "casual median", "good 1 star",
                                          "good 2 stars", "good 3 stars",  "expert 1 star", "expert 3 stars"};
    const std::vector<std::string> rule{"---", "---:", "---:", "---:", "---:", "---:", "---:", "---:"};
    auto cells = [&](std::size_t first, std::size_t end) {
        return std::vector<std::string>{percent(Reaching(first, end, kCasual, 1)),
                                        std::to_string(NearestRank(SortedScores(first, end, kCasual), 50)),
                                        percent(Reaching(first, end, kGood, 1)),
                                        percent(Reaching(first, end, kGood, 2)),
                                        percent(Reaching(first, end, kGood, 3)),
                                        percent(Reaching(first, end, kExpert, 1)),
                                        percent(Reaching(first, end, kExpert, 3))};
    };
    out << "\n## By ten levels\n\n" << MarkdownRow(header) << MarkdownRow(rule);
    for (std::size_t first = 0; first < levels; first += kBand) {
        const std::size_t end = std::min(levels, first + kBand);
        std::vector<std::string> row = cells(first, end);
        row.insert(row.begin(), std::to_string(first) + " to " + std::to_string(end - 1));
        out << MarkdownRow(row);
    }
    std::vector<std::string> levelHeader = header;
    levelHeader[0] = "level";
    levelHeader.insert(levelHeader.begin() + 1, "letters");
    std::vector<std::string> levelRule = rule;
    levelRule.insert(levelRule.begin() + 1, "---");
    out << "\n## Levels\n\n" << MarkdownRow(levelHeader) << MarkdownRow(levelRule);
    for (std::size_t level = 0; level < levels; ++level) {
        const std::vector<RoundOutcome>& rounds = outcomes_[level][kCasual];
        std::vector<std::string> row = cells(level, level + 1);
        row.insert(row.begin(), {std::to_string(level), rounds.empty() ? "" : rounds.front().baseLetters});
        out << MarkdownRow(row);
    }
    return out.str();
}

}  // namespace wordwyrm::calibrate
