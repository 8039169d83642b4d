#pragma once

#include <memory>

#include "core/GameContent.h"

namespace engine {
class World;
}

namespace wordwyrm {

// Readies a fresh game in `world`: its session (the progress store and what the scenes share),
// every scene, and the splash screen as the first scene. Safe to call again for a new world.
void LaunchGame(engine::World& world, std::shared_ptr<const GameContent> content);

}  // namespace wordwyrm
