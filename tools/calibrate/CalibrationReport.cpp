#include "CalibrationReport.h"

#include <cstdio>
#include <nlohmann/json.hpp>
#include <sstream>

#include "Markdown.h"

namespace wordwyrm::calibrate {

namespace {
std::string Fixed(double value, int decimals) {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    return text;
}

}  // namespace

CalibrationReport::CalibrationReport(std::vector<LevelDetails> levels, std::vector<SkillProfile> profiles,
                                     const ScoreTable& scores, int rounds)
    : levels_(std::move(levels)), profiles_(std::move(profiles)), scores_(scores), rounds_(rounds) {
    const std::size_t last = levels_.size() > 1 ? levels_.size() - 1 : 1;
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        std::vector<ScoreSpread> spreads;
        for (const auto& profileScores : scores_[level]) spreads.push_back(ScoreSpread::Of(profileScores));
        Thresholds t = StarThresholds::Choose(spreads[0], spreads[1], spreads[2],
                                              static_cast<double>(level) / static_cast<double>(last));
        levels_[level].StarOne = t.one;
        levels_[level].StarTwo = t.two;
        levels_[level].StarThree = t.three;
        spreads_.push_back(std::move(spreads));
    }
}

std::string CalibrationReport::LevelsJson() const {
    nlohmann::ordered_json records = nlohmann::ordered_json::array();
    for (const LevelDetails& level : levels_) {
        records.push_back({{"LevelNumber", level.LevelNumber},
                           {"HighScore", level.HighScore},
                           {"BaseLetters", level.BaseLetters},
                           {"BaseVowels", level.BaseVowels},
                           {"BaseConsonants", level.BaseConsonants},
                           {"StarOne", level.StarOne},
                           {"StarTwo", level.StarTwo},
                           {"StarThree", level.StarThree},
                           {"TutorialText", level.TutorialText},
                           {"GemRange", level.GemRange}});
    }
    nlohmann::ordered_json root = {{"levelDetails", records}};
    return root.dump(2) + "\n";
}

int CalibrationReport::Reaching(std::size_t level, std::size_t profile, int stars) const {
    const auto& scores = scores_[level][profile];
    if (scores.empty()) return 0;
    int reached = 0;
    for (std::int32_t score : scores) reached += levels_[level].GetStars(score) >= stars;
    return static_cast<int>(100 * reached / static_cast<int>(scores.size()));
}

std::string CalibrationReport::LevelTable(std::size_t level) const {
    const LevelDetails& details = levels_[level];
    std::string text = "### Level " + std::to_string(level + 1) + " (index " + std::to_string(level) + ")\n\n";
    text += "Letters " + details.BaseLetters + ", vowels " + details.BaseVowels + ", consonants " +
            details.BaseConsonants + ", gems " + details.GemRange + ".\n\n";
    text += MarkdownRow({"profile", "p10", "p25", "p50", "p75", "p90", "1 star", "2 stars", "3 stars"});
    text += MarkdownRow({"---", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:"});
    for (std::size_t p = 0; p < profiles_.size(); ++p) {
        const ScoreSpread& s = spreads_[level][p];
        text += MarkdownRow({profiles_[p].name, std::to_string(s.p10), std::to_string(s.p25), std::to_string(s.p50),
                             std::to_string(s.p75), std::to_string(s.p90), std::to_string(Reaching(level, p, 1)) + "%",
                             std::to_string(Reaching(level, p, 2)) + "%", std::to_string(Reaching(level, p, 3)) + "%"});
    }
    text += "\nThresholds: StarOne " + std::to_string(details.StarOne) + ", StarTwo " +
            std::to_string(details.StarTwo) + ", StarThree " + std::to_string(details.StarThree) + ".\n\n";
    return text;
}

std::string CalibrationReport::Markdown() const {
    std::ostringstream out;
    out << "# Star calibration of the numbered levels\n\n"
        << "Written by `tools/calibrate` together with the star thresholds in `Levels.json`; do not edit by hand.\n"
        << "Each level was played " << rounds_ << " times by each skill profile of the simulated player, "
        << "through the real \"Game\" scene with its results bonuses, each round with its own fixed seed.\n\n"
        << "## How to rerun\n\n"
        << "```\ncmake --preset release && cmake --build build/release -j4 --target calibrate\n"
        << "build/release/tools/calibrate/calibrate --write\n```\n\n"
        << "It reads `content/` (or `--content DIR`), plays every level with every profile, and with `--write`\n"
        << "rewrites the thresholds of `Levels.json` and this report. The letter supplies, gem ranges and tutorial\n"
        << "texts are kept as they are; the same content and `--rounds` give the same files byte for byte.\n"
        << "`--jobs N` spreads the levels over N worker processes without changing the result.\n\n"
        << "## Profiles\n\n"
        << MarkdownRow({"profile", "seconds per word", "spread", "finds a 3-letter word", "per further letter",
                        "length bias", "repeats"})
        << MarkdownRow({"---", "---:", "---:", "---:", "---:", "---:", "---:"});
    for (const SkillProfile& p : profiles_)
        out << MarkdownRow({p.name, Fixed(p.secondsPerWord, 1), Fixed(p.timeSpread, 2), Fixed(p.findChance, 2),
                            Fixed(p.lengthFactor, 2), Fixed(p.lengthBias, 1), Fixed(p.repeatChance, 2)});
    out << "\nA profile looks at the resting board for its time per word (plus or minus the spread), notices each\n"
        << "word the solver finds with its chance (times the factor per letter beyond three; a word it already\n"
        << "played, times the repeat chance), and plays one of the noticed words, longer ones weighted by the\n"
        << "length bias per further letter.\n\n"
        << "## Rule\n\n"
        << "- StarOne: 80% of the casual p10 on the first ten levels; later from the casual p10 towards the\n"
        << "  casual p25.\n"
        << "- StarTwo: from the higher of the casual p75 and the good p25 on the first level to the good p50 on\n"
        << "  the last.\n"
        << "- StarThree: from the good p75 to the expert p75 over the first half, then on to the expert p90.\n"
        << "- Rounded to fives, StarOne downwards; each threshold at least five above the one before.\n\n"
        << "## Summary\n\n"
        << MarkdownRow(
               {"level", "gems", "StarOne", "StarTwo", "StarThree", "casual 1 star", "good 3 stars", "expert 3 stars"})
        << MarkdownRow({"---:", "---", "---:", "---:", "---:", "---:", "---:", "---:"});
    for (std::size_t level = 0; level < levels_.size(); ++level) {
        const LevelDetails& d = levels_[level];
        out << MarkdownRow({std::to_string(level + 1), d.GemRange, std::to_string(d.StarOne), std::to_string(d.StarTwo),
                            std::to_string(d.StarThree), std::to_string(Reaching(level, 0, 1)) + "%",
                            std::to_string(Reaching(level, 1, 3)) + "%", std::to_string(Reaching(level, 2, 3)) + "%"});
    }
    out << "\n## Levels\n\n";
    for (std::size_t level = 0; level < levels_.size(); ++level) out << LevelTable(level);
    return out.str();
}

}  // namespace wordwyrm::calibrate
