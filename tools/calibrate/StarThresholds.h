#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace wordwyrm::calibrate {

// The nearest-rank percentile of a sorted list; the default value for an empty one.
template <typename T>
T NearestRank(const std::vector<T>& sorted, double percent) {
    if (sorted.empty()) return T{};
    auto rank = static_cast<std::size_t>(std::ceil(percent / 100.0 * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

// Where one profile's simulated scores on a level lie.
struct ScoreSpread {
    std::int32_t p10 = 0, p25 = 0, p50 = 0, p75 = 0, p90 = 0;
    // Nearest-rank percentiles of the scores; all zero for none.
    static ScoreSpread Of(std::vector<std::int32_t> scores);
};

struct Thresholds {
    std::int32_t one = 0, two = 0, three = 0;
};

// The rule that turns the simulated scores of a level into its star thresholds. One star comes
// almost always for a casual player on the first levels and stays within its reach later; three
// stars move from what a good player usually makes to what only the better expert rounds make.
class StarThresholds {
public:
    // `progress` runs from 0 on the first level to 1 on the last.
    static Thresholds Choose(const ScoreSpread& casual, const ScoreSpread& good, const ScoreSpread& expert,
                             double progress);
};

}  // namespace wordwyrm::calibrate
