#pragma once

#include <cstdint>
#include <optional>

#include "engine/Services.h"

namespace wordwyrm {

// The day's result and the streak, as the store keeps them.
struct DailyResult {
    std::optional<std::int64_t> lastDay;  // the day number of the last daily with a result
    std::int32_t streak = 0;              // days in a row with a result, up to the last one
    std::int32_t bestStreak = 0;
    std::int32_t score = 0;  // of the last day's round
    int stars = 0;
    std::int32_t longestWord = 0;  // letters of the last day's longest word
    std::int32_t daysPlayed = 0;

    // The streak as it stands on `today`: a day missed since the last result has broken it.
    std::int32_t StreakOn(std::int64_t today) const;
};

// Reads and writes the daily keys. The first round of a day is the day's result: it is taken when
// the round starts (so that leaving it does not give a second try) and filled in when it ends.
// A day on or before the last one with a result (played already, or a clock set back) takes none,
// so a clock that goes back never breaks the streak nor overwrites the result. A damaged value
// reads as its default; counters stop at the largest value the store holds.
class DailyRecord {
public:
    explicit DailyRecord(engine::KeyValueStore& store) : store_(store) {}

    DailyResult Read() const;
    // Whether a round started on `today` is the day's result.
    bool CountsOn(std::int64_t today) const;
    // A round that counts starts on `today`: the streak goes on from yesterday or starts again.
    void Start(std::int64_t today);
    // The day's round has ended with its score, stars and longest word.
    void Finish(std::int32_t score, int stars, std::int32_t longestWord);

private:
    engine::KeyValueStore& store_;
};

}  // namespace wordwyrm
