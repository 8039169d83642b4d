/*
 * Plays the success sound, then lets the game controller's PlayingChallengeLevel flag decide which
 * kind of round starts.
 */
#include "AdvertController.h"

#include "GameController.h"

namespace wordwyrm {

void AdvertController::ContinueToGame() {
    GameController& game = *GameController::instance;
    game.PlaySFX_Success();
    if (game.PlayingChallengeLevel)
        game.PlayChallengeAfterAdvert();
    else
        game.PlayGameAfterAdvert();
}

}  // namespace wordwyrm
