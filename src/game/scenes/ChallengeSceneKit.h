#pragma once

#include "SceneKit.h"

namespace wordwyrm {
class ChallengeWordScript;
}

// What the challenge menu and the challenge round share on screen.
namespace wordwyrm::kit {

inline constexpr engine::Vec2 kChallengeWordSize{420, 92};  // one entry of a word list

// A challenge word's entry under `list`: a plate with the word, and its found mark (a green plate
// with a tick) hidden.
ChallengeWordScript& AddChallengeWordEntry(engine::GameObject& list);

}  // namespace wordwyrm::kit
