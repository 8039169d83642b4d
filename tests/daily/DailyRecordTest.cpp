// The day's result and the streak in the store: one result a day, a streak of days in a row, a
// clock set back that breaks nothing, damaged values and full counters.

#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "core/PlayerProgress.h"
#include "daily/DailyBoard.h"
#include "daily/DailyRecord.h"
#include "engine/services/MemoryServices.h"

namespace wordwyrm {
namespace {

constexpr std::int64_t kMonday = 20825;  // 2027-01-07

// What the player does on a day: plays it (the first round counts when the day allows), with a
// score, stars and longest word; and what the store holds after.
struct Step {
    const char* what;
    std::int64_t day;
    std::int32_t score;
    bool counts;  // the round is the day's result
    std::int32_t streak, best, daysPlayed;
    const char* lastDate;
    std::int32_t storedScore;
};

TEST(DailyRecord, OneResultADayAndAStreakOfDaysInARowWhateverTheClockDoes) {
    const Step steps[] = {
        {"first day", kMonday, 420, true, 1, 1, 1, "2027-01-07", 420},
        {"the next day", kMonday + 1, 300, true, 2, 2, 2, "2027-01-08", 300},
        {"again the same day: practice", kMonday + 1, 900, false, 2, 2, 2, "2027-01-08", 300},
        {"the clock goes back a day", kMonday, 800, false, 2, 2, 2, "2027-01-08", 300},
        {"the clock goes back a year", kMonday - 365, 800, false, 2, 2, 2, "2027-01-08", 300},
        {"the clock right again, the next day", kMonday + 2, 150, true, 3, 3, 3, "2027-01-09", 150},
        {"a day missed", kMonday + 4, 50, true, 1, 3, 4, "2027-01-11", 50},
        {"the next day", kMonday + 5, 60, true, 2, 3, 5, "2027-01-12", 60},
    };
    engine::MemoryStore store;
    DailyRecord record(store);
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        EXPECT_EQ(record.CountsOn(step.day), step.counts);
        if (record.CountsOn(step.day)) {
            record.Start(step.day);
            EXPECT_EQ(record.Read().score, 0);  // a round left before its end keeps the day
            record.Finish(step.score, 2, 6);
        }
        const DailyResult result = record.Read();
        EXPECT_EQ(result.streak, step.streak);
        EXPECT_EQ(result.bestStreak, step.best);
        EXPECT_EQ(result.daysPlayed, step.daysPlayed);
        EXPECT_EQ(store.GetString(keys::kDailyLastDate, ""), step.lastDate);
        EXPECT_EQ(result.score, step.storedScore);
    }
}

TEST(DailyRecord, TheStreakShownIsBrokenOnceADayIsMissed) {
    engine::MemoryStore store;
    DailyRecord record(store);
    record.Start(kMonday);
    record.Start(kMonday + 1);
    const DailyResult result = record.Read();
    EXPECT_EQ(result.StreakOn(kMonday + 1), 2);  // played today
    EXPECT_EQ(result.StreakOn(kMonday + 2), 2);  // not yet today: it can still go on
    EXPECT_EQ(result.StreakOn(kMonday + 3), 0);
    EXPECT_EQ(DailyResult{}.StreakOn(kMonday), 0);
}

TEST(DailyRecord, DamagedValuesReadAsDefaultsAndCountersStopAtTheTop) {
    engine::MemoryStore store;
    store.SetString(keys::kDailyLastDate, "07/01/2027");
    store.SetInt(keys::kDailyStreak, -4);
    store.SetInt(keys::kDailyBestStreak, -1);
    store.SetInt(keys::kDailyScore, -100);
    store.SetInt(keys::kDailyStars, 9);
    store.SetString(keys::kDailyDaysPlayed, "many");
    DailyRecord record(store);
    DailyResult result = record.Read();
    EXPECT_FALSE(result.lastDay);
    EXPECT_EQ(result.streak, 0);
    EXPECT_EQ(result.bestStreak, 0);
    EXPECT_EQ(result.score, 0);
    EXPECT_EQ(result.stars, 0);
    EXPECT_EQ(result.daysPlayed, 0);
    EXPECT_TRUE(record.CountsOn(kMonday));

    constexpr std::int32_t kTop = std::numeric_limits<std::int32_t>::max();
    store.SetString(keys::kDailyLastDate, "2027-01-07");
    store.SetInt(keys::kDailyStreak, kTop);
    store.SetInt(keys::kDailyBestStreak, kTop);
    store.SetInt(keys::kDailyDaysPlayed, kTop);
    record.Start(kMonday + 1);
    result = record.Read();
    EXPECT_EQ(result.streak, kTop);
    EXPECT_EQ(result.bestStreak, kTop);
    EXPECT_EQ(result.daysPlayed, kTop);
}

}  // namespace
}  // namespace wordwyrm
