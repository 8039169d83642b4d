// The game logic of one frame of the "Game" scene while all sixteen tiles move.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "Launch.h"
#include "board/GameBoardController.h"
#include "board/LetterTile.h"
#include "board/TimerScript.h"
#include "core/GameController.h"
#include "core/PlayerProgress.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/services/MemoryServices.h"

namespace {

using namespace wordwyrm;

void BM_GameFrameAllTilesMoving(benchmark::State& state) {
    engine::MemoryServices services;
    // The first numbered level without a tutorial, so play starts at once.
    auto content = LoadContent(BuiltInContent{});
    int level = 0;
    while (level < static_cast<int>(content->levels.levelDetails.size()) &&
           content->levels.levelDetails[static_cast<std::size_t>(level)].HasTutorial())
        ++level;
    engine::World world(services.Get());
    LaunchGame(world, content);
    for (int i = 0; i < 70; ++i) world.Frame(1.0f / 60);
    PlayerProgress::CurrentLevel = level;
    GameController::instance->StartGame();
    for (int i = 0; i < 120; ++i) world.Frame(1.0f / 60);
    GameBoardController& board = *GameBoardController::instance;

    std::vector<double> micros;
    micros.reserve(100000);
    int frame = 0;
    for (auto _ : state) {
        if (frame++ % 10 == 0) {
            // Lift every resting tile so that all sixteen glide back down.
            state.PauseTiming();
            for (auto& line : board.BoardTiles)
                for (LetterTile* tile : line) tile->Object().position.y = tile->Destination.y + 3.0f;
            state.ResumeTiming();
        }
        auto start = std::chrono::steady_clock::now();
        world.Frame(1.0f / 60);
        auto end = std::chrono::steady_clock::now();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
        // Keep the round going: the timer would end it after 41 s.
        board.timerScript->AddScoreToTime(1.0f);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["moving"] = static_cast<double>(board.MovingTiles.size());
}
BENCHMARK(BM_GameFrameAllTilesMoving)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
