#include "Scenes.h"
#include "challenge/ChallengeMenuController.h"
#include "engine/World.h"

namespace wordwyrm {

void BuildChallengeMenuScene(engine::World& world) {
    BuildPlaceholderScene(world, "ChallengeMenu");
    world.CreateObject("ChallengeMenuController").AddComponent<ChallengeMenuScript>();
}

}  // namespace wordwyrm
