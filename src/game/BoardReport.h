#pragma once

#include <functional>
#include <nlohmann/json.hpp>

namespace engine {
class World;
}

namespace wordwyrm {

// What adds the board of the scene being played in `world` to an automation state: its tiles
// as {"letter","x","y","moving"}, the score, the timer bar's width and whether the round is paused.
std::function<void(nlohmann::json& state)> ReportBoard(engine::World& world);

}  // namespace wordwyrm
