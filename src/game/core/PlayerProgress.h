#pragma once

#include <cstdint>
#include <string>

namespace engine {
class KeyValueStore;
class Log;
}  // namespace engine

namespace wordwyrm {

// The player's level progress: the high-score list in the store, and the
// level the next game plays. Static, as every screen reaches it directly.
class PlayerProgress {
public:
    PlayerProgress() = delete;

    // The store and log the progress lives in; set once at start-up (and by tests).
    static void Use(engine::KeyValueStore* store, engine::Log* log);

    static std::int32_t CurrentLevel;
    // The levels whose high scores the list keeps: far more than anyone plays, and a list the
    // store still writes in one go. A later endless level's score is not kept.
    static constexpr std::int32_t kMostLevels = 100000;

    static std::string GetAllHighScores();
    static std::int32_t GetLevelHighScore(std::int32_t level);
    // One entry of the high-score list as a score. Every score the game stores is positive, so an
    // entry that is not a number, or is below 0, can only be damage: it counts as no score, 0.
    static std::int32_t ScoreOfEntry(const std::string& entry);
    static std::int32_t GetMaxLevel();
    // Writes `score` at entry `level`. A level past the list's end gets it there, the levels
    // between having no score ("0"), so that no other level takes a score it was never played for.
    static void SaveHighScore(std::int32_t score, std::int32_t level);
    static void SetMaxLevel(std::int32_t max);
    static void ResetAllHighScores();

private:
    static engine::KeyValueStore* store_;
    static engine::Log* log_;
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
inline constexpr const char* kHighScoresDefault = "0";
inline constexpr const char* kLettersFoundDefault = "0,0,0,0,0,0";
}  // namespace keys

}  // namespace wordwyrm
