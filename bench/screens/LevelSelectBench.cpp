// One frame of the level select while the whole list of the game's levels is being dragged:
// the game logic, and the list of what to draw that the window then paints.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "GameSession.h"
#include "Launch.h"
#include "core/GameController.h"
#include "engine/DrawList.h"
#include "engine/World.h"
#include "engine/services/MemoryServices.h"

namespace {

using namespace wordwyrm;

void BM_LevelSelectFrameWhileDragging(benchmark::State& state) {
    engine::MemoryServices services;
    std::string scores;
    for (int i = 0; i < 30; ++i) scores += i ? ",400" : "400";
    services.store.SetString("HighScores", scores);
    engine::World world(services.Get());
    LaunchGame(world, LoadContent(BuiltInContent{}));
    for (int i = 0; i < 70; ++i) world.Frame(1.0f / 60);
    GameSession::Of(world).gameController->GoToLevelSelect();
    for (int i = 0; i < 60; ++i) world.Frame(1.0f / 60);

    std::vector<double> micros;
    micros.reserve(100000);
    float y = 1500, step = -12;
    world.Pointer().Down({540, y});
    std::size_t items = 0;
    for (auto _ : state) {
        // Back and forth over the whole list.
        if (y < 400 || y > 1600) step = -step;
        y += step;
        auto start = std::chrono::steady_clock::now();
        world.Pointer().Move({540, y});
        world.Frame(1.0f / 60);
        engine::DrawList list = engine::CollectDrawList(world);
        benchmark::DoNotOptimize(list.Fingerprint());
        auto end = std::chrono::steady_clock::now();
        items = list.items.size();
        micros.push_back(std::chrono::duration<double, std::micro>(end - start).count());
    }
    world.Pointer().Up({540, y});
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["drawn"] = static_cast<double>(items);
    state.counters["levels"] = static_cast<double>(GameSession::Of(world).gameController->Levels.levelDetails.size());
}
BENCHMARK(BM_LevelSelectFrameWhileDragging)->Iterations(5000);

}  // namespace

BENCHMARK_MAIN();
