#include "DailyBoard.h"

#include <cstdio>
#include <string_view>

#include "board/BoardModel.h"
#include "engine/services/MemoryServices.h"

namespace wordwyrm::daily {

namespace {

// The letters the first board is drawn from, each as often as it should come: the everyday
// letters of the early numbered levels, none of the hard ones.
constexpr std::string_view kVowelTable = "EEEEEAAAAIIIOOOU";
constexpr std::string_view kConsonantTable = "RRRSSSTTTNNNLLLDDDCCMMPPHHGGBBYFWKV";
// The refills' pots: the same letters every day, in the day's order, so that no day's refills
// run poorer than another's.
constexpr std::string_view kVowelPot = "EEEAAAIIOOU";
constexpr std::string_view kConsonantPot = "RRSSTTNNLLDDCMPHGBY###";
// The first board's sixteen letters.
constexpr int kFirstVowels = 6;
constexpr int kFirstConsonants = 8;
constexpr int kFirstGems = 2;

// A 64-bit mix of the day and the candidate (splitmix64), so that near days differ in every bit.
std::uint64_t Mix(std::int64_t day, int candidate, std::uint64_t stream) {
    std::uint64_t z =
        static_cast<std::uint64_t>(day) * 0x9E3779B97F4A7C15ull + static_cast<std::uint64_t>(candidate) + stream;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::string Draw(std::string_view table, int count, engine::RandomGenerator& random) {
    std::string letters;
    for (int i = 0; i < count; ++i)
        letters += table[static_cast<std::size_t>(random.Range(0, static_cast<std::int32_t>(table.size())))];
    return letters;
}

LevelDetails Candidate(std::int64_t day, int candidate) {
    engine::RandomGenerator random(Mix(day, candidate, 0));
    LevelDetails level;
    level.LevelNumber = -1;  // no numbered level's: no rating prompt, no high-score entry
    level.BaseVowels = std::string(kVowelPot);
    Shuffle(level.BaseVowels, random);
    level.BaseConsonants = std::string(kConsonantPot);
    Shuffle(level.BaseConsonants, random);
    // One draw after another: the order of a sum's operands is the compiler's, and every build
    // must deal the same day alike.
    level.BaseLetters = Draw(kVowelTable, kFirstVowels, random);
    level.BaseLetters += Draw(kConsonantTable, kFirstConsonants, random);
    level.BaseLetters += std::string(kFirstGems, '#');
    Shuffle(level.BaseLetters, random);
    level.StarOne = kStarOne;
    level.StarTwo = kStarTwo;
    level.StarThree = kStarThree;
    level.GemRange = "0,1";
    return level;
}

// How far a first board's word count lies outside the window; 0 inside.
std::size_t Miss(std::size_t words) {
    if (words < kFewestWords) return kFewestWords - words;
    return words > kMostWords ? words - kMostWords : 0;
}

}  // namespace

std::int64_t DayNumber(const engine::Date& date) {
    // Days from civil (H. Hinnant): years start in March, so the leap day ends a year.
    const std::int64_t y = std::int64_t{date.year} - (date.month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yoe = y - era * 400;
    const std::int64_t mp = (date.month + 9) % 12;
    const std::int64_t doy = (153 * mp + 2) / 5 + date.day - 1;
    const std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

engine::Date DateOfDay(std::int64_t day) {
    const std::int64_t z = day + 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t doe = z - era * 146097;
    const std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const std::int64_t mp = (5 * doy + 2) / 153;
    const std::int64_t d = doy - (153 * mp + 2) / 5 + 1;
    const std::int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(yoe + era * 400 + (m <= 2 ? 1 : 0)), static_cast<int>(m), static_cast<int>(d)};
}

std::string IsoDate(const engine::Date& date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

std::string DayAndMonth(const engine::Date& date) {
    static constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                              "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const int month = date.month >= 1 && date.month <= 12 ? date.month - 1 : 0;
    return std::to_string(date.day) + " " + kMonths[month];
}

std::string ShortDate(const engine::Date& date) { return DayAndMonth(date) + " " + std::to_string(date.year); }

std::optional<engine::Date> ParseIsoDate(const std::string& text) {
    if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
    for (std::size_t i : {0u, 1u, 2u, 3u, 5u, 6u, 8u, 9u})
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    const engine::Date date{std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)), std::stoi(text.substr(8, 2))};
    if (date.month < 1 || date.month > 12 || date.day < 1) return std::nullopt;
    const engine::Date back = DateOfDay(DayNumber(date));
    if (back.year != date.year || back.month != date.month || back.day != date.day) return std::nullopt;
    return date;
}

BoardLetters FirstBoard(const LevelDetails& level, std::uint64_t boardSeed) {
    BoardModel model;
    model.CreatePotLetters(level.BaseLetters, level.BaseVowels, level.BaseConsonants);
    engine::SeededRandomSource random(boardSeed);
    model.BoardSetup(random.NewGenerator());
    return model.Letters();
}

DailyBoard BoardOf(const engine::Date& date, const WordSolver& solver) {
    const std::int64_t day = DayNumber(date);
    DailyBoard best;
    std::size_t bestMiss = 0;
    for (int candidate = 0; candidate < kCandidates; ++candidate) {
        DailyBoard board{date, Candidate(day, candidate), Mix(day, candidate, 1), 0};
        board.firstBoardWords = solver.CountWords(FirstBoard(board.level, board.boardSeed));
        const std::size_t miss = Miss(board.firstBoardWords);
        if (candidate == 0 || miss < bestMiss) {
            best = board;
            bestMiss = miss;
        }
        if (miss == 0) break;
    }
    return best;
}

}  // namespace wordwyrm::daily
