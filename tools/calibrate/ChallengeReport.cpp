#include "ChallengeReport.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <limits>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Markdown.h"
#include "StarThresholds.h"

namespace wordwyrm::calibrate {

namespace {

std::vector<int> GemCounts(const std::vector<RoundOutcome>& rounds) {
    std::vector<int> gems;
    for (const RoundOutcome& round : rounds) gems.push_back(static_cast<int>(round.gemSeconds.size()));
    std::sort(gems.begin(), gems.end());
    return gems;
}

std::string Upper(std::string word) {
    for (char& c : word) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return word;
}

constexpr std::size_t kGood = 1;  // the profile the targets are set by
}  // namespace

std::shared_ptr<const GameContent> ChallengeWithoutTargets(const GameContent& content) {
    auto unbounded = std::make_shared<GameContent>(content);
    for (Challengelevel& level : unbounded->challenges.challengelevels)
        level.GemsTarget = std::numeric_limits<std::int32_t>::max();
    return unbounded;
}

std::vector<std::vector<std::string>> ChallengeWatchLists(const Challenges& challenges) {
    std::vector<std::vector<std::string>> lists;
    for (const Challengelevel& level : challenges.challengelevels) lists.push_back(level.ChallengeWordList());
    return lists;
}

ChallengeReport::ChallengeReport(Challenges challenges, std::vector<SkillProfile> profiles, OutcomeTable outcomes,
                                 int rounds)
    : challenges_(std::move(challenges)),
      profiles_(std::move(profiles)),
      outcomes_(std::move(outcomes)),
      rounds_(rounds) {
    const std::size_t levels = challenges_.challengelevels.size();
    const std::size_t last = levels > 1 ? levels - 1 : 1;
    for (std::size_t level = 0; level < levels; ++level) {
        challenges_.challengelevels[level].GemsTarget =
            ChooseTarget(GemCounts(outcomes_[level][kGood]), static_cast<double>(level) / static_cast<double>(last));
    }
}

std::int32_t ChallengeReport::ChooseTarget(std::vector<int> goodGems, double progress) {
    std::sort(goodGems.begin(), goodGems.end());
    const double reach = 85.0 - 35.0 * std::clamp(progress, 0.0, 1.0);
    return std::max(3, NearestRank(goodGems, 100.0 - reach));
}

std::string ChallengeReport::ChallengesJson() const {
    nlohmann::ordered_json levels = nlohmann::ordered_json::array();
    for (const Challengelevel& level : challenges_.challengelevels) {
        levels.push_back({{"LevelNumber", level.LevelNumber},
                          {"BaseLetters", level.BaseLetters},
                          {"BaseVowels", level.BaseVowels},
                          {"BaseConsonants", level.BaseConsonants},
                          {"GemsTarget", level.GemsTarget},
                          {"ChallengeWords", level.ChallengeWords}});
    }
    nlohmann::ordered_json root = {{"challengename", challenges_.challengename},
                                   {"shortname", challenges_.shortname},
                                   {"challengelevels", levels},
                                   {"totalchallengewords", challenges_.totalchallengewords}};
    return root.dump(2) + "\n";
}

int ChallengeReport::Reaching(std::size_t level, std::size_t profile) const {
    const auto& rounds = outcomes_[level][profile];
    if (rounds.empty()) return 0;
    const auto target = static_cast<std::size_t>(challenges_.challengelevels[level].GemsTarget);
    int reached = 0;
    for (const RoundOutcome& round : rounds) reached += round.gemSeconds.size() >= target;
    return static_cast<int>(100 * reached / static_cast<int>(rounds.size()));
}

std::string ChallengeReport::MedianSecondsToTarget(std::size_t level, std::size_t profile) const {
    const auto target = static_cast<std::size_t>(challenges_.challengelevels[level].GemsTarget);
    std::vector<double> seconds;
    for (const RoundOutcome& round : outcomes_[level][profile])
        if (target > 0 && round.gemSeconds.size() >= target) seconds.push_back(round.gemSeconds[target - 1]);
    if (seconds.empty()) return "-";
    std::sort(seconds.begin(), seconds.end());
    char text[32];
    std::snprintf(text, sizeof text, "%.0f s", seconds[(seconds.size() - 1) / 2]);
    return text;
}

int ChallengeReport::Offered(std::size_t level, std::size_t profile, const std::string& word) const {
    const auto& rounds = outcomes_[level][profile];
    if (rounds.empty()) return 0;
    const std::string upper = Upper(word);
    int offered = 0;
    for (const RoundOutcome& round : rounds)
        offered +=
            std::find(round.watchedOnBoard.begin(), round.watchedOnBoard.end(), upper) != round.watchedOnBoard.end();
    return static_cast<int>(100 * offered / static_cast<int>(rounds.size()));
}

std::string ChallengeReport::LevelTable(std::size_t level) const {
    const Challengelevel& details = challenges_.challengelevels[level];
    std::string text = "### Challenge level " + std::to_string(level + 1) + "\n\n";
    text += "Letters " + details.BaseLetters + ", vowels " + details.BaseVowels + ", consonants " +
            details.BaseConsonants + ".\n\n";
    std::vector<std::string> header{"profile", "gems p10", "p25", "p50", "p75", "p90", "reach target", "median time"};
    std::vector<std::string> rule{"---", "---:", "---:", "---:", "---:", "---:", "---:", "---:"};
    const std::vector<std::string> words = details.ChallengeWordList();
    for (const std::string& word : words) {
        header.push_back("\"" + word + "\" offered");
        rule.emplace_back("---:");
    }
    text += MarkdownRow(header) + MarkdownRow(rule);
    for (std::size_t p = 0; p < profiles_.size(); ++p) {
        const std::vector<int> gems = GemCounts(outcomes_[level][p]);
        std::vector<std::string> row{profiles_[p].name,
                                     std::to_string(NearestRank(gems, 10)),
                                     std::to_string(NearestRank(gems, 25)),
                                     std::to_string(NearestRank(gems, 50)),
                                     std::to_string(NearestRank(gems, 75)),
                                     std::to_string(NearestRank(gems, 90)),
                                     std::to_string(Reaching(level, p)) + "%",
                                     MedianSecondsToTarget(level, p)};
        for (const std::string& word : words) row.push_back(std::to_string(Offered(level, p, word)) + "%");
        text += MarkdownRow(row);
    }
    text += "\nGemsTarget " + std::to_string(details.GemsTarget) + ".\n\n";
    return text;
}

std::string ChallengeReport::Markdown() const {
    std::ostringstream out;
    out << "# Gem targets of the challenge\n\n"
        << "Written by `tools/calibrate` together with the gem targets in `Challenges.json`; do not edit by hand.\n"
        << "Each level of \"" << challenges_.challengename << "\" was played " << rounds_
        << " times by each skill profile of the simulated player\n"
        << "(the profiles of `calibration.md`), each round with its own fixed seed, through the real \"Challenge\"\n"
        << "round with its gem target out of reach, so that every round ran until the time was up.\n"
        << "The player looks for words, not for gems: gems come together as the board refills.\n\n"
        << "## How to rerun\n\n"
        << "```\ntools/calibrate/design_challenge.py   # only to lay out new supplies and words\n"
        << "cmake --preset release && cmake --build build/release -j4 --target calibrate\n"
        << "build/release/tools/calibrate/calibrate --part challenge --write\n```\n\n"
        << "The same content and `--rounds` give the same files byte for byte, with any `--jobs`.\n\n"
        << "## Rule\n\n"
        << "- GemsTarget: the gem count that the good profile collects before the time-up in 85% of its rounds\n"
        << "  on the first level, falling evenly to 50% on the last; at least 3 (one chain). The levels grow\n"
        << "  harder by that share, not by the count itself: a level whose gems come together less readily asks\n"
        << "  for fewer of them.\n"
        << "- \"offered\": the share of rounds in which a resting board held the word, so it could be played.\n\n"
        << "## Summary\n\n"
        << MarkdownRow({"level", "GemsTarget", "casual reach", "good reach", "expert reach", "good median time"})
        << MarkdownRow({"---:", "---:", "---:", "---:", "---:", "---:"});
    for (std::size_t level = 0; level < challenges_.challengelevels.size(); ++level) {
        out << MarkdownRow({std::to_string(level + 1), std::to_string(challenges_.challengelevels[level].GemsTarget),
                            std::to_string(Reaching(level, 0)) + "%", std::to_string(Reaching(level, kGood)) + "%",
                            std::to_string(Reaching(level, 2)) + "%", MedianSecondsToTarget(level, kGood)});
    }
    out << "\n## Levels\n\n";
    for (std::size_t level = 0; level < challenges_.challengelevels.size(); ++level) out << LevelTable(level);
    return out.str();
}

}  // namespace wordwyrm::calibrate
