#pragma once

#include "engine/World.h"

// Pages that lay the game's pictures out on the canvas at the sizes the game uses.
namespace art_sheet {

// A playing screen: timer, mascot spelling a word, the board with tiles, gems and a chain.
void BuildBoardPage(engine::World& world);
// Every picture on its own: tile states, gems, heads, the mascot, the results scene, stars, particles.
void BuildPartsPage(engine::World& world);
// The four gems and the challenge gem side by side, at a board's size and a phone's, and on a board.
void BuildGemsPage(engine::World& world);
// The challenge's pictures: its gem beside the board's gems, the level button in its three
// states, the word plates, the badge, its rays and the ribbon.
void BuildChallengePage(engine::World& world);

}  // namespace art_sheet
