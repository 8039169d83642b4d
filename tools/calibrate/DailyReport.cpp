#include "DailyReport.h"

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "Markdown.h"

namespace wordwyrm::calibrate {

namespace {
constexpr std::size_t kCasual = 0, kGood = 1, kExpert = 2;
std::int32_t DownToFive(std::int32_t n) { return n / 5 * 5; }
// The share of sorted scores at or above `score`, in whole percent.
int Reaching(const std::vector<std::int32_t>& sorted, std::int32_t score) {
    if (sorted.empty()) return 0;
    const auto reached = sorted.end() - std::lower_bound(sorted.begin(), sorted.end(), score);
    return static_cast<int>(100 * reached / static_cast<std::ptrdiff_t>(sorted.size()));
}
bool InBand(int share) { return share >= DailyReport::kLeastOneStar && share <= DailyReport::kMostOneStar; }
}  // namespace

std::size_t DailyReport::NumberedFloor(const GameContent& content, const WordSolver& solver) {
    std::vector<std::size_t> medians;
    for (const LevelDetails& level : content.levels.levelDetails) {
        std::vector<std::size_t> counts;
        for (int deal = 1; deal <= kDeals; ++deal)
            counts.push_back(solver.CountWords(daily::FirstBoard(level, static_cast<std::uint64_t>(deal))));
        std::sort(counts.begin(), counts.end());
        medians.push_back(NearestRank(counts, 50));
    }
    std::sort(medians.begin(), medians.end());
    return NearestRank(medians, 10);
}

DailyReport::DailyReport(const GameContent& content, const WordSolver& solver, std::vector<SkillProfile> profiles,
                         std::int64_t firstDay, OutcomeTable outcomes, int rounds)
    : profiles_(std::move(profiles)), floor_(NumberedFloor(content, solver)), rounds_(rounds) {
    for (std::size_t i = 0; i < outcomes.size(); ++i) {
        Day& day = days_.emplace_back();
        day.board = daily::BoardOf(daily::DateOfDay(firstDay + static_cast<std::int64_t>(i)), solver);
        for (const auto& rounds : outcomes[i]) {
            std::vector<std::int32_t>& scores = day.scores.emplace_back();
            for (const RoundOutcome& round : rounds) scores.push_back(round.score);
            std::sort(scores.begin(), scores.end());
        }
    }
    ChooseStars();
}

// StarOne: of the scores that give the casual player one star in the band over all the days'
// rounds, the one that leaves the most days inside the band on their own too (on a tie, the one
// whose share of all the rounds is nearest the band's middle). StarTwo: the good p50 of all the rounds; StarThree: the
// expert p75; each at least five above the one before.
void DailyReport::ChooseStars() {
    std::vector<std::int32_t> casual, good, expert;
    for (const Day& day : days_) {
        casual.insert(casual.end(), day.scores[kCasual].begin(), day.scores[kCasual].end());
        good.insert(good.end(), day.scores[kGood].begin(), day.scores[kGood].end());
        expert.insert(expert.end(), day.scores[kExpert].begin(), day.scores[kExpert].end());
    }
    for (auto* scores : {&casual, &good, &expert}) std::sort(scores->begin(), scores->end());
    const auto fromMiddle = [](int share) { return std::abs(2 * share - kLeastOneStar - kMostOneStar); };
    std::size_t bestDays = 0;
    for (std::int32_t starOne = 1; starOne <= NearestRank(casual, 50); ++starOne) {
        const int share = Reaching(casual, starOne);
        if (!InBand(share)) continue;
        std::size_t inside = 0;
        for (const Day& day : days_) inside += InBand(Reaching(day.scores[kCasual], starOne));
        if (inside > bestDays || (inside == bestDays && fromMiddle(share) < fromMiddle(Reaching(casual, stars_.one)))) {
            bestDays = inside;
            stars_.one = starOne;
        }
    }
    stars_.two = std::max(stars_.one + 5, DownToFive(NearestRank(good, 50)));
    stars_.three = std::max(stars_.two + 5, DownToFive(NearestRank(expert, 75)));
    casualOneStar_ = Reaching(casual, stars_.one);
}

bool DailyReport::Passes() const {
    return !days_.empty() && InBand(casualOneStar_) && std::all_of(days_.begin(), days_.end(), [this](const Day& day) {
        return day.board.firstBoardWords >= floor_;
    });
}

std::string DailyReport::Markdown() const {
    const auto count = [this](auto test) { return std::to_string(std::count_if(days_.begin(), days_.end(), test)); };
    std::ostringstream out;
    out << "# Daily boards\n\n"
        << "Written by `tools/calibrate --part daily --write`, together with `src/game/daily/DailyCalibration.h`;\n"
        << "do not edit by hand. Each day's board comes from its date alone, by the rule of\n"
        << "`src/game/daily/DailyBoard.cpp`, which goes on past the last day here. Each day below was played "
        << rounds_ << " times\nby each skill profile of the simulated player (the profiles of `calibration.md`), "
        << "through the real\n\"DailyMode\" scene with its results bonuses; every round of a day meets the same "
        << "board, and its seed\nmoves only the player.\n\n"
        << "## How to rerun\n\n"
        << "```\ncmake --preset release && cmake --build build/release -j4 --target calibrate\n"
        << "build/release/tools/calibrate/calibrate --part daily --write\n```\n\n"
        << "`--daily-from YYYY-MM-DD` and `--daily-days N` choose the days. When `--write` changes the header,\n"
        << "build and run again: the floor comes from the numbered levels alone, so the second run leaves both\n"
        << "files as they are. The same content, days and `--rounds` give the same files byte for byte, with any\n"
        << "`--jobs`.\n\n"
        << "## Rule\n\n"
        << "- Every day's first board has at least the floor of words for the solver.\n"
        << "- The floor: each numbered level's median word count over the first boards of " << kDeals
        << " seeded deals, at\n  the 10th percentile of the levels.\n"
        << "- The simulated casual player earns one star in " << kLeastOneStar << " to " << kMostOneStar
        << "% of the days' rounds. The table shows\n  each day's share, and the summary how many days are inside "
        << "the band on their own.\n"
        << "- StarOne: of the scores that keep the casual share of all the rounds in the band, the one that\n"
        << "  leaves the most days inside it on their own too (on a tie, the one whose share of all the\n"
        << "  rounds is nearest the band's middle).\n"
        << "- StarTwo: the good p50 over all the days' rounds; StarThree: the expert p75; each at least five\n"
        << "  above the one before, rounded down to fives.\n\n"
        << "## Summary\n\n"
        << MarkdownRow({"days", "at the floor or above", "casual 1 star", "days inside the band", "floor", "StarOne",
                        "StarTwo", "StarThree", "fair"})
        << MarkdownRow({"---:", "---:", "---:", "---:", "---:", "---:", "---:", "---:", "---"})
        << MarkdownRow({std::to_string(days_.size()),
                        count([this](const Day& d) { return d.board.firstBoardWords >= floor_; }),
                        std::to_string(casualOneStar_) + "%",
                        count([this](const Day& d) { return InBand(Reaching(d.scores[kCasual], stars_.one)); }),
                        std::to_string(floor_), std::to_string(stars_.one), std::to_string(stars_.two),
                        std::to_string(stars_.three), Passes() ? "yes" : "no"})
        << "\n## Days\n\n"
        << MarkdownRow({"date", "letters", "first board words", "casual 1 star", "casual median", "good 2 stars",
                        "expert 3 stars"})
        << MarkdownRow({"---", "---", "---:", "---:", "---:", "---:", "---:"});
    for (const Day& day : days_)
        out << MarkdownRow({daily::IsoDate(day.board.date), day.board.level.BaseLetters,
                            std::to_string(day.board.firstBoardWords),
                            std::to_string(Reaching(day.scores[kCasual], stars_.one)) + "%",
                            std::to_string(NearestRank(day.scores[kCasual], 50)),
                            std::to_string(Reaching(day.scores[kGood], stars_.two)) + "%",
                            std::to_string(Reaching(day.scores[kExpert], stars_.three)) + "%"});
    return out.str();
}

std::string DailyReport::Header() const {
    std::ostringstream out;
    out << "#pragma once\n\n#include <cstddef>\n#include <cstdint>\n\n"
        << "// Written by tools/calibrate --part daily --write, with content/daily-calibration.md; do not edit by "
           "hand.\n\nnamespace wordwyrm::daily {\n\n"
        << "// The stars of every daily board.\n"
        << "inline constexpr std::int32_t kStarOne = " << stars_.one << ";\n"
        << "inline constexpr std::int32_t kStarTwo = " << stars_.two << ";\n"
        << "inline constexpr std::int32_t kStarThree = " << stars_.three << ";\n"
        << "// The fewest words a day's first board may have: the numbered levels' 10th percentile.\n"
        << "inline constexpr std::size_t kFewestWords = " << floor_ << ";\n\n"
        << "}  // namespace wordwyrm::daily\n";
    return out.str();
}

}  // namespace wordwyrm::calibrate
