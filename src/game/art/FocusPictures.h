#pragma once

#include "engine/VectorImage.h"

// The rings the keyboard focus draws around the button it is on.
namespace wordwyrm::pictures {

// Around a round-ended button (and a round one).
const engine::VectorImage& FocusRing();
// Around a square tile with rounded corners, like the challenge's level buttons.
const engine::VectorImage& TileFocusRing();

}  // namespace wordwyrm::pictures
