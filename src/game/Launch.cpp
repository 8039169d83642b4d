#include "Launch.h"

#include "challenge/ChallengeMenuController.h"
#include "core/PlayerProgress.h"
#include "engine/World.h"
#include "scenes/Scenes.h"

namespace wordwyrm {

void LaunchGame(engine::World& world, std::shared_ptr<const GameContent> content) {
    PlayerProgress::Use(world.GetServices().store, world.GetServices().log);
    ChallengeMenuController::instance.reset();  // a challenge controller belongs to the world it was made in
    RegisterScenes(world, std::move(content));
    world.StartWith(kFirstScene);
}

}  // namespace wordwyrm
