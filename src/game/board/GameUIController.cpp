/*
 * Handles the buttons of the menus and result screens. The handlers keep no state of their own:
 * they report to analytics where needed, change the session's CurrentLevel and hand over to the
 * session's gameController, which must exist by then. The board and daily controllers are optional
 * and are checked before use.
 */
#include "GameUIController.h"

#include <limits>

#include "GameBoardController.h"
#include "GameSession.h"
#include "core/AnalyticsEvents.h"
#include "core/GameController.h"
#include "core/PlayerProgress.h"
#include "daily/DailyModeController.h"
#include "engine/World.h"

namespace wordwyrm {

namespace {
engine::Analytics& Analytics(const engine::Component& c) { return *c.GetWorld().GetServices().analytics; }
}  // namespace

void GameUIController::ReturnToMenu() {
    Analytics(*this).Report(events::kLevelQuit, {{"level", Session(*this).progress.CurrentLevel}});
    Session(*this).gameController->PlaySFX_ButtonClick();
    Session(*this).gameController->ReturnToMainMenu();
}

// Takes the level from the board controller when the session has one, since that is the level it
// picked at its start; otherwise the progress counter stands in.
void GameUIController::ReturnToMenuFromGameCompleteScreen() {
    std::int32_t level = Session(*this).gameBoardController ? Session(*this).gameBoardController->Level
                                                            : Session(*this).progress.CurrentLevel;
    Analytics(*this).Report(events::kGameOver, {{"level", level}});
    Session(*this).gameController->PlaySFX_ButtonClick();
    Session(*this).gameController->ReturnToMainMenu();
}

void GameUIController::ReturnToMenuFromEndlessScreen() {
    Analytics(*this).Report(events::kGameOver, {{"level", Session(*this).progress.CurrentLevel}});
    Session(*this).gameController->PlaySFX_ButtonClick();
    Session(*this).gameController->ReturnToMainMenu();
}

void GameUIController::PlayAgain() {
    Session(*this).gameController->PlaySFX_ButtonClick();
    Session(*this).gameController->StartGame();
}

// Continues from the tutorial panel that PassGate left up: StartGame on the board controller
// begins the round held back there.
void GameUIController::CompleteTutorial() {
    Session(*this).gameController->PlaySFX_ButtonClick();
    Analytics(*this).Report(events::kTutorialComplete,
                            {{"tutorial", "Level:" + std::to_string(Session(*this).progress.CurrentLevel)}});
    if (Session(*this).gameBoardController) Session(*this).gameBoardController->StartGame();
}

// The counter moves before the start because PickLevel reads it when the scene begins. Going past
// the last numbered level is allowed here; PickLevel then switches to the endless scene.
void GameUIController::PlayNextLevel() {
    ++Session(*this).progress.CurrentLevel;
    Session(*this).gameController->StartGame();
}

void GameUIController::NextEndlessLevel() {
    // Endless numbers grow without end; the last one the counter can hold is played again.
    if (Session(*this).progress.CurrentLevel < std::numeric_limits<std::int32_t>::max())
        ++Session(*this).progress.CurrentLevel;
    Session(*this).gameController->PlayEndlessMode();
}

void GameUIController::ReplayEndlessLevel() { Session(*this).gameController->PlayEndlessMode(); }

void GameUIController::ReplayDaily() {
    Session(*this).gameController->PlaySFX_ButtonClick();
    Session(*this).gameController->PlayDailyMode();
}

// With no daily controller in the session the button only clicks.
void GameUIController::ShareDaily() {
    Session(*this).gameController->PlaySFX_ButtonClick();
    if (DailyModeController* daily = Session(*this).dailyModeController) daily->Share();
}

void GameUIController::ReturnToMenuFromDailyScreen() {
    Session(*this).gameController->PlaySFX_ButtonClick();
    Session(*this).gameController->ReturnToMainMenu();
}

}  // namespace wordwyrm
