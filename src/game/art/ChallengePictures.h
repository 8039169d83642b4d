#pragma once

#include "engine/VectorImage.h"

// The pictures of the challenge: its gem tile, its menu's level buttons, the
// word list and the badge. Each is made once and kept.
namespace wordwyrm::pictures {

// The challenge's gem tile, a whole tile in place of the face like Gem(level):
// a golden hexagon on a ruby tile.
const engine::VectorImage& ChallengeGem();

// A level button's face: a big tile like the board's, its colour taken from
// the image's, over silver that softens dark tints.
const engine::VectorImage& LevelButtonFace();
// The round badge that carries a level's number: a white disc (tinted by the
// image's colour) in a golden ring.
const engine::VectorImage& LevelBadge();
// A dusky veil over a locked level button (the face's shape), and its padlock.
const engine::VectorImage& LockedVeil();
const engine::VectorImage& Padlock();
// A white tick on a round green seal: a word found.
const engine::VectorImage& Tick();
// The same tick on a golden seal, like the level badge's ring: a challenge level completed.
const engine::VectorImage& GoldTick();
// The tints the challenge menu gives a level button's face: open, and completed, a warmer gold
// as bright as the open one. Locked buttons keep the open face under a dusky veil, the only
// dimmed state.
inline constexpr engine::Color kLevelFaceOpen = engine::Hex(0xffe4a8);
inline constexpr engine::Color kLevelFaceCompleted = engine::Hex(0xffd66b);

// One entry of the word list, for a box about 4:1: a light plate, and the
// green plate of a word that has been found.
const engine::VectorImage& WordPlate();
const engine::VectorImage& WordPlateFound();
// Strips that fade the panel's cream over what scrolls beneath them, solid at
// the panel's edge: for the top and the bottom of a list.
const engine::VectorImage& PanelFadeTop();
const engine::VectorImage& PanelFadeBottom();
// The dimmed sky behind a panel laid over the screen.
const engine::VectorImage& ScreenShade();

// The challenge's badge: a golden rosette holding the challenge gem, on two
// ribbon tails; square.
const engine::VectorImage& ChallengeBadge();
// Soft golden rays and glow, to shine behind the badge; square.
const engine::VectorImage& BadgeRays();
// A golden banner with folded ends, for a box about 4.5:1.
const engine::VectorImage& Ribbon();

}  // namespace wordwyrm::pictures
