#include "Scenes.h"

namespace wordwyrm {

void BuildChallengeMenuScene(engine::World& world) { BuildPlaceholderScene(world, "ChallengeMenu"); }

}  // namespace wordwyrm
