#pragma once

#include <functional>
#include <memory>

#include "core/GameContent.h"

namespace engine {
class World;
}

namespace wordwyrm {

// Readies a fresh game in `world`: its session (the progress store and what the scenes share),
// every scene, and the splash screen as the first scene. Safe to call again for a new world.
void LaunchGame(engine::World& world, std::shared_ptr<const GameContent> content);

// Reads the game's content when the game first needs it; null once it has reported why it cannot.
using ContentLoader = std::function<std::shared_ptr<const GameContent>()>;
// The same, with the content read on the frame after the splash's first, so that the first
// picture does not wait for it.
void LaunchGame(engine::World& world, ContentLoader content);

}  // namespace wordwyrm
