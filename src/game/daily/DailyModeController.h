#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "DailyBoard.h"
#include "ShareText.h"
#include "board/GameBoardController.h"
#include "engine/services/MemoryServices.h"

namespace engine {
class Image;
}

namespace wordwyrm {

// What the daily results show once the result is shared: a heading that says where it went, and
// the text's lines with its stars drawn.
struct SharedView {
    engine::GameObject& panel;
    engine::Label& heading;
    engine::Label& title;
    std::array<engine::Image*, 3> stars;
    engine::Label& points;
    engine::Label& rest;  // the longest word and the streak
};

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
    daily::ShareText Shared() const;
    // Passes the day's result on, and shows what was sent.
    void Share();
    void AttachShared(const SharedView& view) { shared_.emplace(view); }

protected:
    bool PickLevel() override;

private:
    std::int64_t Day() const { return daily::DayNumber(today_.date); }
    daily::DailyBoard today_;
    std::optional<engine::SeededRandomSource> random_;
    std::optional<SharedView> shared_;
    bool counts_ = false;
};

}  // namespace wordwyrm
