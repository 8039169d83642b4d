#include "Launch.h"

#include "core/PlayerProgress.h"
#include "engine/World.h"
#include "scenes/Scenes.h"

namespace wordwyrm {

void LaunchGame(engine::World& world, std::shared_ptr<const GameContent> content) {
    PlayerProgress::Use(world.GetServices().store, world.GetServices().log);
    RegisterScenes(world, std::move(content));
    world.StartWith(kFirstScene);
}

}  // namespace wordwyrm
