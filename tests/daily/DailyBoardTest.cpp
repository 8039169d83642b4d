// Today's board from the date alone: the calendar, and the same board for everyone on a day.

#include <gtest/gtest.h>

#include <memory>

#include "core/GameContent.h"
#include "core/WordSolver.h"
#include "daily/DailyBoard.h"

namespace wordwyrm {
namespace {

using daily::DayNumber;

TEST(DailyCalendar, DayNumbersFollowTheCalendarBothWays) {
    struct Case {
        engine::Date date;
        std::int64_t day;
    };
    // Days count from 1 January 1970 as 0 and go negative before it. The year 2100 has no 29
    // February: from 1 March 2000, day 11017, a hundred years are 36500 + 24 leap days, which
    // gives 47541.
    const Case cases[] = {{{1970, 1, 1}, 0},         {{1969, 12, 31}, -1},  {{2000, 2, 29}, 11016},
                          {{2000, 3, 1}, 11017},     {{2027, 1, 3}, 20821}, {{1600, 3, 1}, -135080},
                          {{9999, 12, 31}, 2932896}, {{2100, 3, 1}, 47541}};
    for (const Case& c : cases) {
        EXPECT_EQ(DayNumber(c.date), c.day) << daily::IsoDate(c.date);
        const engine::Date back = daily::DateOfDay(c.day);
        // Compared as text, so a failure prints two readable dates.
        EXPECT_EQ(daily::IsoDate(back), daily::IsoDate(c.date));
    }
}

TEST(DailyCalendar, OnlyDatesTheCalendarHasAreRead) {
    // 2000 is a leap year because 400 divides it; 1900, in the list below, is not.
    for (const char* good : {"2027-01-03", "2028-02-29", "2000-02-29", "0001-01-01", "9999-12-31"})
        EXPECT_TRUE(daily::ParseIsoDate(good)) << good;
    // Besides days and months that do not exist, the form is strict: four, two and two digits with
    // hyphens, so a missing zero, a trailing space or a plus sign is refused.
    for (const char* bad : {"2027-02-29", "1900-02-29", "2027-13-01", "2027-00-10", "2027-04-31", "2027-01-00",
                            "27-01-03", "2027-1-03", "2027/01/03", "2027-01-03 ", "abcd-ef-gh", "", "+027-01-03"})
        EXPECT_FALSE(daily::ParseIsoDate(bad)) << bad;
}

class DailyBoardOf : public ::testing::Test {
protected:
    // Loads the content once, on the first call, and shares one solver between the tests. The
    // content is static too and declared first, so the dictionary handed to the solver lasts as
    // long as the solver does.
    static const WordSolver& Solver() {
        static const std::shared_ptr<const GameContent> content = LoadContent(BuiltInContent{});
        static const WordSolver solver(*content->dictionary);
        return solver;
    }
};

TEST_F(DailyBoardOf, EveryDateHasAFairBoardByTheRuleAlone) {
    // Days long before and after any table could reach: the rule holds on every one.
    for (const engine::Date date : {engine::Date{2027, 1, 3}, engine::Date{2031, 7, 19}, engine::Date{1970, 1, 1},
                                    engine::Date{9999, 12, 31}, engine::Date{1600, 3, 1}}) {
        const daily::DailyBoard board = daily::BoardOf(date, Solver());
        EXPECT_EQ(board.level.BaseLetters.size(), 16u);
        // Both limits are inclusive: a board with exactly the fewest or the most words is fair.
        EXPECT_GE(board.firstBoardWords, daily::kFewestWords) << daily::IsoDate(date);
        EXPECT_LE(board.firstBoardWords, daily::kMostWords) << daily::IsoDate(date);
        // The count stored with the board must match a fresh count on the letters dealt from its
        // level and seed, or the limits above would have been checked on some other board.
        EXPECT_EQ(board.firstBoardWords, Solver().CountWords(daily::FirstBoard(board.level, board.boardSeed)));
        EXPECT_EQ(board.level.StarOne, daily::kStarOne);
        EXPECT_FALSE(board.level.HasTutorial());
        // Asking again for the same date must give the same letters, consonants and seed; with any
        // of them different, two players could get different boards on one day.
        const daily::DailyBoard again = daily::BoardOf(date, Solver());
        EXPECT_EQ(again.level.BaseLetters, board.level.BaseLetters);
        EXPECT_EQ(again.level.BaseConsonants, board.level.BaseConsonants);
        EXPECT_EQ(again.boardSeed, board.boardSeed);
    }
}

TEST_F(DailyBoardOf, NeighbouringDaysDiffer) {
    const daily::DailyBoard today = daily::BoardOf({2027, 1, 3}, Solver());
    // The day before, the day after, and the same day a year on, which would match if the year
    // were left out of the rule.
    for (const engine::Date other : {engine::Date{2027, 1, 2}, engine::Date{2027, 1, 4}, engine::Date{2028, 1, 3}}) {
        const daily::DailyBoard board = daily::BoardOf(other, Solver());
        // The dealt letters are compared as well as the seeds, since different seeds alone would
        // not prove different boards.
        EXPECT_NE(daily::FirstBoard(board.level, board.boardSeed), daily::FirstBoard(today.level, today.boardSeed));
        EXPECT_NE(board.boardSeed, today.boardSeed);
    }
}

}  // namespace
}  // namespace wordwyrm
