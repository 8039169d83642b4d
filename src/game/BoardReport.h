#pragma once

#include <nlohmann/json.hpp>

#include "engine/headless/HeadlessSession.h"

namespace engine {
class World;
}

namespace wordwyrm {

// What adds the board of the scene being played in `world` to an automation state: its tiles
// as {"letter","x","y","moving"}, the score and the timer bar's width.
engine::headless::HeadlessSession::StateHook ReportBoard(engine::World& world);

}  // namespace wordwyrm
