#pragma once

#include <cstdint>
#include <string>

namespace engine {
class KeyValueStore;
class Log;
}  // namespace engine

namespace wordwyrm {

// The player's level progress: the high-score list in the store, and the
// level the next game plays. One per running game, in its session.
class PlayerProgress {
public:
    // The store and log the progress lives in.
    PlayerProgress(engine::KeyValueStore* store, engine::Log* log) : store_(store), log_(log) {}

    std::int32_t CurrentLevel = 0;
    // The levels whose high scores the list keeps: far more than anyone plays, and a list the
    // store still writes in one go. A later endless level's score is not kept.
    static constexpr std::int32_t kMostLevels = 100000;

    std::string GetAllHighScores() const;
    std::int32_t GetLevelHighScore(std::int32_t level) const;
    // One entry of the high-score list as a score. Every score the game stores is positive, so an
    // entry that is not a number, or is below 0, can only be damage: it counts as no score, 0.
    static std::int32_t ScoreOfEntry(const std::string& entry);
    std::int32_t GetMaxLevel() const;
    // Writes `score` at entry `level`. A level past the list's end gets it there, the levels
    // between having no score ("0"), so that no other level takes a score it was never played for.
    void SaveHighScore(std::int32_t score, std::int32_t level);
    void SetMaxLevel(std::int32_t max);
    void ResetAllHighScores();

private:
    engine::KeyValueStore* store_;
    engine::Log* log_;
};

// Stored keys and their defaults.
namespace keys {
inline constexpr const char* kHighScores = "HighScores";
inline constexpr const char* kPlaySounds = "PlaySounds";
inline constexpr const char* kPlayMusic = "PlayMusic";
inline constexpr const char* kHighScore = "HighScore";
inline constexpr const char* kLettersFound = "lettersFound";
inline constexpr const char* kGemsFound = "gemsFound";
inline constexpr const char* kNaughtyFound = "naughtyFound";
inline constexpr const char* kAskedForReview = "AskedForReview";
inline constexpr const char* kBadgesCollected = "badgesCollected";
inline constexpr const char* kReduceMotion = "ReduceMotion";  // 1 on; anything else off (ComfortSettings)
inline constexpr const char* kLargeText = "LargeText";        // the same
// The daily board (DailyRecord).
inline constexpr const char* kDailyLastDate = "DailyLastDate";
inline constexpr const char* kDailyStreak = "DailyStreak";
inline constexpr const char* kDailyBestStreak = "DailyBestStreak";
inline constexpr const char* kDailyScore = "DailyScore";
inline constexpr const char* kDailyStars = "DailyStars";
inline constexpr const char* kDailyLongestWord = "DailyLongestWord";
inline constexpr const char* kDailyDaysPlayed = "DailyDaysPlayed";
inline constexpr const char* kHighScoresDefault = "0";
inline constexpr const char* kLettersFoundDefault = "0,0,0,0,0,0";
}  // namespace keys

}  // namespace wordwyrm
