#include "Scenes.h"

namespace wordwyrm {

void BuildChallengeScene(engine::World& world) { BuildPlaceholderScene(world, "Challenge"); }

}  // namespace wordwyrm
