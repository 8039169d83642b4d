#include "BoardReport.h"

#include "GameSession.h"
#include "board/BoardController.h"
#include "board/LetterTile.h"
#include "board/TimerScript.h"
#include "engine/GameObject.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm {

namespace {
void Report(const BoardController* board, nlohmann::json& state) {
    if (!board || board->BoardTiles.empty()) {
        state["board"] = nullptr;
        return;
    }
    nlohmann::json tiles = nlohmann::json::array();
    for (const auto& line : board->BoardTiles) {
        for (const LetterTile* tile : line) {
            engine::Vec3 p = tile->Object().position;
            tiles.push_back(
                {{"letter", tile->Letter}, {"x", p.x}, {"y", p.y}, {"moving", board->InMovingList(tile->Guid)}});
        }
    }
    state["board"] = std::move(tiles);
    state["score"] = board->ShownScore();
    // The bar's width, the timer's own width after its last tick, and the bar as drawn.
    const TimerScript& timer = board->View().timerScript;
    state["timer"] = timer.Width();
    state["xScale"] = timer.xScale;
    state["timerBar"] = {{"shown", timer.ShownWidth()}, {"red", timer.Low()}};
    state["paused"] = board->Paused();
    // Where the cells lie on the canvas, for a script that touches them as a finger would: the
    // canvas points of the centres of cells (0, 0) and (1, 1).
    const engine::GameObject* space = board->Object().Parent();
    if (const auto* view = space ? space->GetComponent<engine::WorldView>() : nullptr) {
        const engine::Vec2 first = view->ToCanvas({0, 0}), next = view->ToCanvas({1, 1});
        state["cells"] = {first.x, first.y, next.x, next.y};
    }
}

}  // namespace

std::function<void(nlohmann::json& state)> ReportBoard(engine::World& world) {
    return [&world](nlohmann::json& state) { Report(GameSession::Of(world).liveBoard, state); };
}

}  // namespace wordwyrm
