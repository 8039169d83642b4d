#pragma once

#include "Pictures.h"
#include "engine/VectorImage.h"

// The pictures of the side screens: the sound switch, the statistics cards and badges, and the
// shade behind a question. Each is made once and kept.
namespace wordwyrm::pictures {

// The sound switch, for a box twice as wide as tall: a teal track with the knob on the right and
// a sounding speaker, or a grey one with the knob on the left and a crossed-out speaker.
const engine::VectorImage& SoundsOnSwitch();
const engine::VectorImage& SoundsOffSwitch();
// The same switch with a plain knob, for the other settings.
const engine::VectorImage& SwitchOn();
const engine::VectorImage& SwitchOff();

// How many badge pictures there are; `StatisticsBadge` takes 0 to one less.
inline constexpr int kStatisticsBadgeCount = 3;
// A gold medal on a ribbon with a gem at its heart, square; each index has its own ribbon and
// gem colours. Indexes outside the range are clamped.
const engine::VectorImage& StatisticsBadge(int i);

// A coloured card for a big number, in the colours of the button style.
const engine::VectorImage& StatisticsCard(ButtonStyle style);
// A cream plate with round ends, for one line of a list.
const engine::VectorImage& RowPlate();
// A small pink pill behind a count.
const engine::VectorImage& CountPill();
// A thin line between the rows of a panel.
const engine::VectorImage& Divider();
// The dusk-coloured shade laid over a screen behind a question.
const engine::VectorImage& Shade();

}  // namespace wordwyrm::pictures
