#pragma once

#include <cstddef>
#include <cstdint>

// Written by tools/calibrate --part daily --write, with content/daily-calibration.md; do not edit by hand.

namespace wordwyrm::daily {

// The stars of every daily board.
inline constexpr std::int32_t kStarOne = 66;
inline constexpr std::int32_t kStarTwo = 270;
inline constexpr std::int32_t kStarThree = 1165;
// The fewest words a day's first board may have: the numbered levels' 10th percentile.
inline constexpr std::size_t kFewestWords = 38;

}  // namespace wordwyrm::daily
