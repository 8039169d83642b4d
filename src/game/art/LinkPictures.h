#pragma once

#include "engine/VectorImage.h"

// Small white pictures for the buttons that lead to the game maker's social pages: plain
// everyday things a player knows them by, drawn for this game. Each is square, made once and kept.
namespace wordwyrm::pictures {

// Two friends side by side, for the page where friends gather.
const engine::VectorImage& Friends();
// A little songbird, for the page of short messages.
const engine::VectorImage& Songbird();
// A camera, for the page of photos.
const engine::VectorImage& Camera();

}  // namespace wordwyrm::pictures
