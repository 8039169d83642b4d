#include "BoardReport.h"

#include "GameSession.h"
#include "board/BoardController.h"
#include "board/LetterTile.h"
#include "board/TimerScript.h"
#include "engine/GameObject.h"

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
}

}  // namespace

std::function<void(nlohmann::json& state)> ReportBoard(engine::World& world) {
    return [&world](nlohmann::json& state) { Report(GameSession::Of(world).liveBoard, state); };
}

}  // namespace wordwyrm
