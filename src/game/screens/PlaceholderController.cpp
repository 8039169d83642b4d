/*
 * Plays the click, then has the game controller return to the main menu.
 */
#include "PlaceholderController.h"

#include "core/GameController.h"

namespace wordwyrm {

void PlaceholderController::ReturnToMenu() {
    GameController& game = *GameController::instance;
    game.PlaySFX_ButtonClick();
    game.ReturnToMainMenu();
}

}  // namespace wordwyrm
