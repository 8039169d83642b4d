/*
 * Reduces a profile's scores on a level to five percentiles and blends those of three profiles, by
 * the level's progress, into three star scores. The results are multiples of five, at least 5, and
 * each lies at least five above the one before.
 */
#include "StarThresholds.h"

#include <algorithm>
#include <cmath>

namespace wordwyrm::calibrate {

namespace {
double Mix(double from, double to, double t) { return from + (to - from) * std::clamp(t, 0.0, 1.0); }
std::int32_t DownToFive(double value) { return std::max(5, static_cast<std::int32_t>(std::floor(value / 5.0)) * 5); }
std::int32_t NearFive(double value) { return std::max(5, static_cast<std::int32_t>(std::lround(value / 5.0)) * 5); }
}  // namespace

ScoreSpread ScoreSpread::Of(std::vector<std::int32_t> scores) {
    std::sort(scores.begin(), scores.end());
    auto at = [&](double percent) { return NearestRank(scores, percent); };
    return {at(10), at(25), at(50), at(75), at(90)};
}

Thresholds StarThresholds::Choose(const ScoreSpread& casual, const ScoreSpread& good, const ScoreSpread& expert,
                                  double progress) {
    // The first ten levels are the first sixth of sixty: one star below the casual player's p10 there.
    const double early = progress * 6.0;
    // The factor 1.2 stretches the remaining five sixths to a full 0 to 1. A casual p10 of 103
    // gives 82.4, so 80, before the switch and 103, so 100, right at it.
    const double one = early < 1.0 ? 0.8 * casual.p10 : Mix(casual.p10, casual.p25, (progress - 1.0 / 6.0) * 1.2);
    const double three = progress < 0.5 ? Mix(good.p75, expert.p75, progress * 2.0)
                                        : Mix(expert.p75, expert.p90, (progress - 0.5) * 2.0);
    const double two = Mix(std::max(casual.p75, good.p25), good.p50, progress);
    Thresholds t;
    t.one = DownToFive(one);
    t.two = std::max(NearFive(two), t.one + 5);
    t.three = std::max(NearFive(three), t.two + 5);
    return t;
}

}  // namespace wordwyrm::calibrate
