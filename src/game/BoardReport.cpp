#include "BoardReport.h"

#include "board/BoardController.h"
#include "board/LetterTile.h"
#include "board/TimerScript.h"
#include "engine/GameObject.h"

namespace wordwyrm {

void ReportBoard(nlohmann::json& state) {
    BoardController* board = BoardController::Live();
    if (!board || board->BoardTiles.empty()) {
        state["board"] = nullptr;
        return;
    }
    nlohmann::json tiles = nlohmann::json::array();
    for (const auto& line : board->BoardTiles) {
        for (const LetterTile* tile : line) {
            engine::Vec3 p = tile->Object().position;
            tiles.push_back({{"letter", tile->Letter}, {"x", p.x}, {"y", p.y}, {"moving", board->InMovingList(tile->Guid)}});
        }
    }
    state["board"] = std::move(tiles);
    state["score"] = board->score;
    if (board->timerScript) state["timer"] = board->timerScript->bar ? board->timerScript->bar->scale.x : board->timerScript->xScale;
}

}  // namespace wordwyrm
