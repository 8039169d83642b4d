#pragma once

#include <nlohmann/json.hpp>

namespace wordwyrm {

// Adds the board of the scene being played to an automation state: its tiles
// as {"letter","x","y","moving"}, the score and the timer bar's width.
void ReportBoard(nlohmann::json& state);

}  // namespace wordwyrm
