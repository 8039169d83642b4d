/*
 * Each handler goes through one helper, which plays the click before the scene is requested and
 * hands back the game controller. The controller's instance must therefore exist before a handler
 * runs.
 */
#include "MainMenuController.h"

#include "core/GameController.h"

namespace wordwyrm {

namespace {
GameController& Clicked() {
    GameController& game = *GameController::instance;
    game.PlaySFX_ButtonClick();
    return game;
}
}  // namespace

void MainMenuController::StartGame() { Clicked().StartGame(); }
void MainMenuController::GoToLevelSelect() { Clicked().GoToLevelSelect(); }
void MainMenuController::OpenStatistics() { Clicked().GoToStatistics(); }
void MainMenuController::GoToSettings() { Clicked().GoToSettings(); }
void MainMenuController::OpenChallenge() { Clicked().GoToChallengeMenu(); }
void MainMenuController::PlayEndlessMode() { Clicked().PlayEndlessMode(); }

}  // namespace wordwyrm
