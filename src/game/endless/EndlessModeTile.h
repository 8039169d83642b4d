#pragma once

#include "board/LetterTile.h"

namespace wordwyrm {

// The tile of the endless board. A tile talks to the board that created it, so the endless
// tile is the numbered-level tile itself.
using EndlessModeTile = LetterTile;

}  // namespace wordwyrm
