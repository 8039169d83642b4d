#pragma once

#include <string>
#include <vector>

#include "SceneKit.h"

namespace engine {
class ParticleEffect;
}

namespace wordwyrm {
class ChallengeWordScript;
}

// What the challenge menu and the challenge round share on screen.
namespace wordwyrm::kit {

inline constexpr engine::Vec2 kChallengeWordSize{420, 92};  // one entry of a word list

// A challenge word's entry under `list`: a plate with the word, and its found mark (a green plate
// with a tick) hidden.
ChallengeWordScript& AddChallengeWordEntry(engine::GameObject& list);

// A burst of stars named `name` under `parent`, longer-lived than the board's and falling like fireworks.
engine::ParticleEffect& AddFireworks(engine::GameObject& parent, const std::string& name,
                                     std::vector<engine::Color> colours, int count, float speed);

}  // namespace wordwyrm::kit
