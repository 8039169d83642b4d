// The daily calibration report: its days are fair, it is the rule's own, and the game plays the
// stars and the floor it set.

#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "core/GameContent.h"
#include "core/WordSolver.h"
#include "daily/DailyBoard.h"

namespace wordwyrm {
namespace {

// Splits a table row at its bars and trims the spaces: "| 365 | yes |" gives "365" and "yes".
std::vector<std::string> Cells(const std::string& row) {
    std::vector<std::string> cells;
    std::istringstream in(row);
    std::string cell;
    // Throws away the text before the leading bar, which would otherwise become an empty first
    // cell and shift every column.
    std::getline(in, cell, '|');
    while (std::getline(in, cell, '|')) {
        const auto first = cell.find_first_not_of(' '), last = cell.find_last_not_of(' ');
        cells.push_back(first == std::string::npos ? "" : cell.substr(first, last - first + 1));
    }
    // Spaces after the closing bar would make one more blank cell, which is dropped here.
    if (!cells.empty() && cells.back().empty()) cells.pop_back();
    return cells;
}

struct Report {
    std::vector<std::string> summary;
    std::vector<std::vector<std::string>> days;
};

Report Read() {
    // A report that cannot be opened gives no lines and so an empty result, which the size checks
    // in the tests turn into a failure.
    std::ifstream in(std::string(WORDWYRM_CONTENT_DIR) + "/daily-calibration.md");
    Report report;
    std::string line, section;
    while (std::getline(in, line)) {
        if (line.rfind("## ", 0) == 0) section = line;
        // Skips text outside the tables and the dashed line under a table's head. The head itself
        // is told by its first cell, "days" or "date", so renaming that column would let it in as
        // data.
        if (line.rfind("| ", 0) != 0 || line.find("---") != std::string::npos) continue;
        std::vector<std::string> cells = Cells(line);
        if (section == "## Summary" && cells[0] != "days") report.summary = cells;
        if (section == "## Days" && cells[0] != "date") report.days.push_back(cells);
    }
    return report;
}

// Drops the last character, the percent sign, and keeps whole percents: "87.5%" gives 87.
int Percent(const std::string& cell) { return std::stoi(cell.substr(0, cell.size() - 1)); }

TEST(DailyCalibration, TheReportsYearIsFairAndTheGamePlaysItsStars) {
    const Report report = Read();
    // Stops the test here if the row has another width, because cells up to index 8 are read
    // below.
    ASSERT_EQ(report.summary.size(), 9u);
    ASSERT_GE(report.days.size(), 365u);
    EXPECT_EQ(std::stoul(report.summary[0]), report.days.size());
    EXPECT_EQ(report.summary[8], "yes");
    const int casual = Percent(report.summary[2]);
    EXPECT_GE(casual, 80);
    EXPECT_LE(casual, 95);
    const std::size_t floor = std::stoul(report.summary[4]);
    // The floor and the three stars must equal the game's constants, so changing one of them
    // without making the report anew fails here.
    EXPECT_EQ(floor, daily::kFewestWords);
    EXPECT_EQ(std::stoi(report.summary[5]), daily::kStarOne);
    EXPECT_EQ(std::stoi(report.summary[6]), daily::kStarTwo);
    EXPECT_EQ(std::stoi(report.summary[7]), daily::kStarThree);
    // A day's cells are its date, its letters and its word count.
    for (const auto& day : report.days) EXPECT_GE(std::stoul(day[2]), floor) << day[0];
}

TEST(DailyCalibration, TheReportsBoardsAreTheRulesOwn) {
    const Report report = Read();
    ASSERT_FALSE(report.days.empty());
    const std::shared_ptr<const GameContent> content = LoadContent(BuiltInContent{});
    const WordSolver solver(*content->dictionary);
    // A sample of the year: the rule makes each day again.
    for (std::size_t i = 0; i < report.days.size(); i += report.days.size() / 7) {
        // With 365 days the step is 365 / 7 = 52, so rows 0, 52 and on to 364 are tried, eight in
        // all.
        const auto& day = report.days[i];
        const std::optional<engine::Date> date = daily::ParseIsoDate(day[0]);
        // The date is dereferenced next, so an unreadable one has to end the test.
        ASSERT_TRUE(date) << day[0];
        const daily::DailyBoard board = daily::BoardOf(*date, solver);
        EXPECT_EQ(board.level.BaseLetters, day[1]) << day[0];
        EXPECT_EQ(std::to_string(board.firstBoardWords), day[2]) << day[0];
    }
}

}  // namespace
}  // namespace wordwyrm
