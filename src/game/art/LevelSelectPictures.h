#pragma once

#include "engine/VectorImage.h"

// The pictures of the level select. Each is made once and kept.
namespace wordwyrm::pictures {

// A level's card, for a box about four times wider than tall; the locked one is dimmed.
const engine::VectorImage& LevelCard();
const engine::VectorImage& LevelCardLocked();
// The round badge that carries a level's number, square.
const engine::VectorImage& LevelNumberBadge();
const engine::VectorImage& LevelNumberBadgeLocked();
// The track and the thumb of a list's scroll bar, for tall thin boxes.
const engine::VectorImage& ScrollTrack();
const engine::VectorImage& ScrollThumb();
// The padlock of a locked level card, muted to sit on it; for a box 4:5 wide.
const engine::VectorImage& LockedLevelPadlock();

}  // namespace wordwyrm::pictures
