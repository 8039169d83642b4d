#include "GameUIController.h"

#include <limits>

#include "GameBoardController.h"
#include "core/AnalyticsEvents.h"
#include "core/GameController.h"
#include "core/PlayerProgress.h"
#include "engine/World.h"

namespace wordwyrm {

namespace {
engine::Analytics& Analytics(const engine::Component& c) { return *c.GetWorld().GetServices().analytics; }
}  // namespace

void GameUIController::ReturnToMenu() {
    Analytics(*this).Report(events::kLevelQuit, {{"level", PlayerProgress::CurrentLevel}});
    GameController::instance->PlaySFX_ButtonClick();
    GameController::instance->ReturnToMainMenu();
}

void GameUIController::ReturnToMenuFromGameCompleteScreen() {
    std::int32_t level =
        GameBoardController::instance ? GameBoardController::instance->Level : PlayerProgress::CurrentLevel;
    Analytics(*this).Report(events::kGameOver, {{"level", level}});
    GameController::instance->PlaySFX_ButtonClick();
    GameController::instance->ReturnToMainMenu();
}

void GameUIController::ReturnToMenuFromEndlessScreen() {
    Analytics(*this).Report(events::kGameOver, {{"level", PlayerProgress::CurrentLevel}});
    GameController::instance->PlaySFX_ButtonClick();
    GameController::instance->ReturnToMainMenu();
}

void GameUIController::PlayAgain() {
    GameController::instance->PlaySFX_ButtonClick();
    GameController::instance->StartGame();
}

void GameUIController::CompleteTutorial() {
    GameController::instance->PlaySFX_ButtonClick();
    Analytics(*this).Report(events::kTutorialComplete,
                            {{"tutorial", "Level:" + std::to_string(PlayerProgress::CurrentLevel)}});
    if (GameBoardController::instance) GameBoardController::instance->StartGame();
}

void GameUIController::PlayNextLevel() {
    ++PlayerProgress::CurrentLevel;
    GameController::instance->StartGame();
}

void GameUIController::NextEndlessLevel() {
    // Endless numbers grow without end; the last one the counter can hold is played again.
    if (PlayerProgress::CurrentLevel < std::numeric_limits<std::int32_t>::max()) ++PlayerProgress::CurrentLevel;
    GameController::instance->PlayEndlessMode();
}

void GameUIController::ReplayEndlessLevel() { GameController::instance->PlayEndlessMode(); }

}  // namespace wordwyrm
