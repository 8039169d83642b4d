/*
 * Keeps the event names as inline constants, so all code that includes the header shares one
 * definition and a misspelt constant fails to compile instead of going out as a different event.
 */
#pragma once

// Names of the game's standard analytics events.
namespace wordwyrm::events {
inline constexpr const char* kLevelStart = "LevelStart";
inline constexpr const char* kLevelFail = "LevelFail";
inline constexpr const char* kLevelComplete = "LevelComplete";
inline constexpr const char* kLevelQuit = "LevelQuit";
inline constexpr const char* kGameOver = "GameOver";
inline constexpr const char* kTutorialStart = "TutorialStart";
inline constexpr const char* kTutorialComplete = "TutorialComplete";
inline constexpr const char* kScreenVisit = "ScreenVisit";
inline constexpr const char* kAchievementStep = "AchievementStep";
inline constexpr const char* kAchievementUnlocked = "AchievementUnlocked";
}  // namespace wordwyrm::events
