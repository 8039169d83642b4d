/*
 * Keeps the daily result and the streak in the key-value store, with no copy in memory: each
 * question reads the keys afresh. CountsOn has to be asked before Start, because Start writes
 * today as the last day and CountsOn then answers false. Start does not check the day itself.
 */
#include "DailyRecord.h"

#include <algorithm>

#include "DailyBoard.h"
#include "core/PlayerProgress.h"
#include "core/StoredLists.h"

namespace wordwyrm {

namespace {
// A stored count; a negative one is damaged and reads as 0.
std::int32_t Count(engine::KeyValueStore& store, const char* key) { return std::max(0, store.GetInt(key, 0)); }
}  // namespace

// Yesterday's result still holds the streak, as today's round may yet be played: with lastDay 100
// and streak 5, days 100 and 101 give 5 and day 102 gives 0.
std::int32_t DailyResult::StreakOn(std::int64_t today) const {
    return lastDay && (*lastDay == today || *lastDay == today - 1) ? streak : 0;
}

DailyResult DailyRecord::Read() const {
    DailyResult result;
    if (std::optional<engine::Date> date = daily::ParseIsoDate(store_.GetString(keys::kDailyLastDate, "")))
        result.lastDay = daily::DayNumber(*date);
    result.streak = Count(store_, keys::kDailyStreak);
    result.bestStreak = std::max(result.streak, Count(store_, keys::kDailyBestStreak));
    result.score = Count(store_, keys::kDailyScore);
    const std::int32_t stars = store_.GetInt(keys::kDailyStars, 0);
    result.stars = stars >= 0 && stars <= 3 ? stars : 0;
    result.longestWord = Count(store_, keys::kDailyLongestWord);
    result.daysPlayed = Count(store_, keys::kDailyDaysPlayed);
    return result;
}

bool DailyRecord::CountsOn(std::int64_t today) const {
    const DailyResult last = Read();
    return !last.lastDay || *last.lastDay < today;
}

void DailyRecord::Start(std::int64_t today) {
    const DailyResult last = Read();
    // With lastDay 100 and streak 5, a start on day 101 stores 6 and one on day 103 stores 1.
    const std::int32_t streak = last.lastDay && *last.lastDay == today - 1 ? CounterPlus(last.streak, 1) : 1;
    store_.SetString(keys::kDailyLastDate, daily::IsoDate(daily::DateOfDay(today)));
    store_.SetInt(keys::kDailyStreak, streak);
    store_.SetInt(keys::kDailyBestStreak, std::max(streak, last.bestStreak));
    store_.SetInt(keys::kDailyDaysPlayed, CounterPlus(last.daysPlayed, 1));
    // Clears the previous day's result, so a round that is left early stands as zeros under
    // today's date.
    Finish(0, 0, 0);
}

void DailyRecord::Finish(std::int32_t score, int stars, std::int32_t longestWord) {
    store_.SetInt(keys::kDailyScore, score);
    store_.SetInt(keys::kDailyStars, stars);
    store_.SetInt(keys::kDailyLongestWord, longestWord);
}

}  // namespace wordwyrm
