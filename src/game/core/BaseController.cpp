/*
 * Loads the sound switches and high score from the store; any number but 0 turns a switch on.
 */
#include "BaseController.h"

#include "PlayerProgress.h"
#include "engine/World.h"

namespace wordwyrm {

void BaseController::Awake() {
    engine::KeyValueStore& store = *GetWorld().GetServices().store;
    PlayMusic = store.GetInt(keys::kPlayMusic, 1) != 0;
    PlaySounds = store.GetInt(keys::kPlaySounds, 1) != 0;
    HighScore = store.GetInt(keys::kHighScore, 0);
}

}  // namespace wordwyrm
