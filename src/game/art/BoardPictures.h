#pragma once

#include <vector>

#include "engine/VectorImage.h"

// The pictures of the playing screen: tiles, gems, the mascot, stars, the
// timer bar and the board's frame. Each is made once and kept.
namespace wordwyrm::pictures {

// A letter tile, square. Its face is tinted by the image's colour; the face
// sits in the upper 88% of the box, above the tile's thickness.
const engine::VectorImage& TileFace();
// The capital letter for a tile face, in dark ink, centred on the face.
// Lower case reads as upper case; anything else gives an empty picture.
const engine::VectorImage& LetterGlyph(char c);
// The gem tiles, levels 0 to 3 (emerald, sapphire, amethyst, diamond), each
// a whole tile in place of the face. Levels outside the range are clamped.
const engine::VectorImage& Gem(int level);
// A little gold and white twinkle for a gem tile's corner.
const engine::VectorImage& GemSparkle();

// The mascot's head, facing right, square. The neck leaves the box at the
// bottom right, towards the body.
const engine::VectorImage& WyrmHead();
const engine::VectorImage& WyrmHeadEmbarrassed();
// The head with its eyes shut, for a blink.
const engine::VectorImage& WyrmHeadBlink();
// Brows up, mouth down and a tear: the round earned no star.
const engine::VectorImage& WyrmHeadSad();
// The tail end, for a box 4:3 wide: thick at the middle of its left edge,
// tapering to a golden leaf at the right.
const engine::VectorImage& WyrmTail();
// The tail's idle sway, one pose after another round a loop; the first is WyrmTail, at rest.
const std::vector<const engine::VectorImage*>& WyrmTailSway();
// One round body segment, square; segments overlap in a row.
const engine::VectorImage& WyrmSegment();
// The letter on a body segment: cream with a dark green edge. Same rules as LetterGlyph.
const engine::VectorImage& SegmentLetter(char c);

const engine::VectorImage& StarFull();
const engine::VectorImage& StarEmpty();
// A cream bubble for a box about 1.9:1, its tail pointing down to the bottom
// left corner. The bubble's body fills the upper 85% of the box.
const engine::VectorImage& SpeechBubble();

// The timer's track, and its fill that the game stretches sideways; both
// made for very wide boxes.
const engine::VectorImage& TimerBarBack();
const engine::VectorImage& TimerBarFill();
const engine::VectorImage& TimerBarFillLow();  // the fill in the round's last fifth
// The board's backdrop, square: a panel with a 4 by 4 grid of cell wells in
// the middle 18/19 of the box (a margin of 1/38 on every side).
const engine::VectorImage& BoardFrame();

// White tinted shapes, coloured by whoever draws them.
const engine::VectorImage& ParticleDot();
const engine::VectorImage& ParticleStar();
// A soft glowing dot; rows of them trace the selected chain.
const engine::VectorImage& ChainLink();

}  // namespace wordwyrm::pictures
