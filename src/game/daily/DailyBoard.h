#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "DailyCalibration.h"
#include "core/LevelDetails.h"
#include "core/WordSolver.h"
#include "engine/Services.h"

namespace wordwyrm::daily {

// Days since 1 January 1970, for any date of the proleptic Gregorian calendar.
std::int64_t DayNumber(const engine::Date& date);
// The date of a day number.
engine::Date DateOfDay(std::int64_t day);
// "yyyy-mm-dd"; the form the command line takes.
std::string IsoDate(const engine::Date& date);
// "3 Jan", as the round shows its day, and "3 Jan 2027".
std::string DayAndMonth(const engine::Date& date);
std::string ShortDate(const engine::Date& date);
// A date in the form "yyyy-mm-dd" that the calendar has; none otherwise.
std::optional<engine::Date> ParseIsoDate(const std::string& text);

// What every player plays on one day: its level record and the seed of the board's random source,
// which deals the first arrangement, the refills and the gems' kinds.
struct DailyBoard {
    engine::Date date;
    wordwyrm::LevelDetails level;
    std::uint64_t boardSeed = 0;
    std::size_t firstBoardWords = 0;  // the words the solver finds on the first board
};

// A first board with fewer words than the calibration's floor (kFewestWords) is not dealt, nor one
// with more than this: too easy a day would spread the days' scores too far for one set of stars.
inline constexpr std::size_t kMostWords = 90;
// How many supplies a day may try; where none fits (a small dictionary), the day takes the one
// nearest to fitting.
inline constexpr int kCandidates = 64;

// The day's board, by a rule on the date alone: candidate supplies are drawn from generators seeded
// by the day and the candidate's number, and the first whose first board the solver finds enough
// words on is the day's.
DailyBoard BoardOf(const engine::Date& date, const WordSolver& solver);
// The first sixteen letters the day's board shows, as the solver reads them.
BoardLetters FirstBoard(const wordwyrm::LevelDetails& level, std::uint64_t boardSeed);

}  // namespace wordwyrm::daily
