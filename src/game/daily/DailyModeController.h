#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "DailyBoard.h"
#include "board/GameBoardController.h"
#include "engine/services/MemoryServices.h"

namespace wordwyrm {

// The daily board (scene "DailyMode"): the numbered-level mode with the day's level record, its
// board dealt from a random source seeded by the date, so that every player meets the same
// letters, arrangement, refills and gems on the same day in universal time. The first round of a
// day is the day's result and keeps the streak (DailyRecord); later ones that day are practice.
class DailyModeController : public GameBoardController {
public:
    ~DailyModeController() override;

    bool Claim() override;
    void Announce() override;
    void RecordLevelResult() override;
    void ProcessLevelScore() override;
    engine::RandomSource* OwnRandom() override { return random_ ? &*random_ : nullptr; }

    const daily::DailyBoard& Today() const { return today_; }
    // Whether this round is the day's result.
    bool Counts() const { return counts_; }
    // The day's result as the player sends it.
    std::string ShareText() const;
    // Passes the day's result on, and shows what was sent.
    void Share();

protected:
    bool PickLevel() override;

private:
    std::int64_t Day() const { return daily::DayNumber(today_.date); }
    daily::DailyBoard today_;
    std::optional<engine::SeededRandomSource> random_;
    bool counts_ = false;
};

}  // namespace wordwyrm
