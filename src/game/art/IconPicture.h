#pragma once

#include "engine/VectorImage.h"

namespace wordwyrm::pictures {

// The game's icon, square: the wyrm's head on a dusk-coloured tile with rounded corners, for the
// window and the desktop. It has no text, so it can be drawn without a font and written as SVG.
const engine::VectorImage& GameIcon();

}  // namespace wordwyrm::pictures
