#pragma once

#include "board/LetterTile.h"

namespace wordwyrm {

// The tile of the challenge board: the board's own tile, reporting to the board that made it.
// A challenge board has one gem kind, so its gems show the tile's first gem picture and their
// points are never read.
using ChallengeLetterTile = LetterTile;

}  // namespace wordwyrm
