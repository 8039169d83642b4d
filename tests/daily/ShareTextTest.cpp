/*
 * Builds the text a player shares for a day from a table of dates and results, and compares all
 * four of its lines, line breaks and stars included, with the exact text expected.
 */
#include <gtest/gtest.h>

#include "daily/ShareText.h"

namespace wordwyrm {
namespace {

TEST(ShareText, TellsTheDayWithoutTheLongestWordItself) {
    struct Case {
        engine::Date date;
        std::int32_t score;
        int stars, longest, streak;
        const char* text;
    };
    // The wording follows the numbers: 1 point, 1 letter and 1 day are singular, 0 takes the
    // plural, and a longest word of 0 letters turns the whole line into "No words".
    const Case cases[] = {
        {{2027, 1, 3},
         420,
         2,
         7,
         3,
         "Wordwyrm Daily 2027-01-03\n\u2605\u2605\u2606 420 points\nLongest word: 7 letters\nStreak: 3 days"},
        {{2027, 12, 31},
         1,
         0,
         1,
         1,
         "Wordwyrm Daily 2027-12-31\n\u2606\u2606\u2606 1 point\nLongest word: 1 letter\nStreak: 1 day"},
        {{2028, 2, 29}, 0, 0, 0, 0, "Wordwyrm Daily 2028-02-29\n\u2606\u2606\u2606 0 points\nNo words\nStreak: 0 days"},
        {{2027, 6, 1},
         1500,
         3,
         8,
         120,
         "Wordwyrm Daily 2027-06-01\n\u2605\u2605\u2605 1500 points\nLongest word: 8 letters\nStreak: 120 days"},
        // Stars outside 0 to 3 (a damaged store) show as the nearest.
        {{2027, 6, 2},
         10,
         7,
         3,
         2,
         "Wordwyrm Daily 2027-06-02\n\u2605\u2605\u2605 10 points\nLongest word: 3 letters\nStreak: 2 days"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(daily::ShareText(c.date, c.score, c.stars, c.longest, c.streak).Text(), c.text);
}

}  // namespace
}  // namespace wordwyrm
