#pragma once

#include "engine/Math.h"

// The game's colours: a warm dusk sky, cream tiles, a green wyrm and bright buttons.
namespace wordwyrm::palette {

using engine::Color;
using engine::Hex;

inline constexpr Color kSkyTop = Hex(0x2b1b5e);
inline constexpr Color kSkyBottom = Hex(0x6b3fa0);
inline constexpr Color kLetterbox = Hex(0x1b1140);
inline constexpr Color kInk = Hex(0x3a2356);          // text on light surfaces
inline constexpr Color kLightText = Hex(0xfff7e8);    // text on dark surfaces
inline constexpr Color kMutedInk = Hex(0x7a6590);    // quieter text on light surfaces
inline constexpr Color kGold = Hex(0xffc940);
inline constexpr Color kPanel = Hex(0xfff4dc);
inline constexpr Color kPanelEdge = Hex(0xe8c98f);
inline constexpr Color kShadow = Hex(0x140a30, 0.35f);

inline constexpr Color kOrangeTop = Hex(0xffb33c);
inline constexpr Color kOrangeBottom = Hex(0xf07b12);
inline constexpr Color kTealTop = Hex(0x4fd8c6);
inline constexpr Color kTealBottom = Hex(0x1fa594);
inline constexpr Color kPinkTop = Hex(0xff7aa8);
inline constexpr Color kPinkBottom = Hex(0xe0457b);
inline constexpr Color kBlueTop = Hex(0x6fa8ff);
inline constexpr Color kBlueBottom = Hex(0x3c6fe0);
inline constexpr Color kButtonEdge = Hex(0x3a2356, 0.55f);
inline constexpr Color kRibbonInk = Hex(0x6a3a08);  // text on the golden ribbon

inline constexpr Color kTileDefault = Hex(0xfff1d6);
inline constexpr Color kTileHighlight = Hex(0xffc940);
inline constexpr Color kTileReplacement = Hex(0xffe4c4);
inline constexpr Color kTileRefused = Hex(0xff7b6b);

inline constexpr Color kWyrmBody = Hex(0x6fd08c);
inline constexpr Color kWyrmBelly = Hex(0xc9f2b5);
inline constexpr Color kWyrmEdge = Hex(0x2f8a55);
inline constexpr Color kWyrmCheek = Hex(0xff8fa3);

}  // namespace wordwyrm::palette
