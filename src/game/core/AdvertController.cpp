/*
 * Plays the success sound, then starts the challenge round or the normal one, as the game
 * controller's `PlayingChallengeLevel` says.
 */
#include "AdvertController.h"

#include "GameController.h"
#include "GameSession.h"

namespace wordwyrm {

void AdvertController::ContinueToGame() {
    GameController& game = *Session(*this).gameController;
    game.PlaySFX_Success();
    if (game.PlayingChallengeLevel)
        game.PlayChallengeAfterAdvert();
    else
        game.PlayGameAfterAdvert();
}

}  // namespace wordwyrm
