#include "MainMenuController.h"

#include "GameSession.h"
#include "core/GameController.h"

namespace wordwyrm {

namespace {
GameController& Clicked(const MainMenuController& menu) {
    GameController& game = *Session(menu).gameController;
    game.PlaySFX_ButtonClick();
    return game;
}
}  // namespace

void MainMenuController::StartGame() { Clicked(*this).StartGame(); }
void MainMenuController::GoToLevelSelect() { Clicked(*this).GoToLevelSelect(); }
void MainMenuController::OpenStatistics() { Clicked(*this).GoToStatistics(); }
void MainMenuController::GoToSettings() { Clicked(*this).GoToSettings(); }
void MainMenuController::OpenChallenge() { Clicked(*this).GoToChallengeMenu(); }
void MainMenuController::PlayEndlessMode() { Clicked(*this).PlayEndlessMode(); }

}  // namespace wordwyrm
