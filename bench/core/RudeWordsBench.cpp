// The rude-word statistics of a player with many different rude words (a store filled outside the
// game): saving one more word at the end of a level, and opening the statistics screen.

#include <benchmark/benchmark.h>

#include <string>

#include "GameSession.h"
#include "Launch.h"
#include "core/GameController.h"
#include "engine/World.h"
#include "engine/services/MemoryServices.h"

namespace {

using namespace wordwyrm;

// "w0:1,w1:1,…" with `entries` different words.
std::string StoredWords(std::int64_t entries) {
    std::string stored;
    for (std::int64_t i = 0; i < entries; ++i) stored += (i ? ",w" : "w") + std::to_string(i) + ":1";
    return stored;
}

// A game on the main menu whose store holds `entries` rude words.
struct RudeWordsGame {
    explicit RudeWordsGame(std::int64_t entries) : world(services.Get()) {
        services.store.SetString("naughtyFound", StoredWords(entries));
        LaunchGame(world, LoadContent(BuiltInContent{}));
        for (int i = 0; i < 70; ++i) world.Frame(1.0f / 60);
    }
    GameController& Controller() { return *GameSession::Of(world).gameController; }
    engine::MemoryServices services;
    engine::World world;
};

void BM_SaveRudeWord(benchmark::State& state) {
    RudeWordsGame game(state.range(0));
    for (auto _ : state) game.Controller().SaveNaughtyFound("PANTS");
}
BENCHMARK(BM_SaveRudeWord)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// From the menu to the statistics screen and back, with one frame of the screen shown.
void BM_OpenStatistics(benchmark::State& state) {
    RudeWordsGame game(state.range(0));
    for (auto _ : state) {
        game.Controller().GoToStatistics();
        for (int i = 0; i < 3; ++i) game.world.Frame(1.0f / 60);
        if (game.world.CurrentSceneName() != "Statistics") state.SkipWithError("the statistics did not open");
        game.Controller().ReturnToMainMenu();
        for (int i = 0; i < 3; ++i) game.world.Frame(1.0f / 60);
    }
}
BENCHMARK(BM_OpenStatistics)->Arg(20000)->Arg(100000)->Unit(benchmark::kMillisecond);

// One frame of the statistics screen at rest.
void BM_StatisticsFrame(benchmark::State& state) {
    RudeWordsGame game(state.range(0));
    game.Controller().GoToStatistics();
    for (int i = 0; i < 3; ++i) game.world.Frame(1.0f / 60);
    if (game.world.CurrentSceneName() != "Statistics") state.SkipWithError("the statistics did not open");
    for (auto _ : state) game.world.Frame(1.0f / 60);
}
BENCHMARK(BM_StatisticsFrame)->Arg(20000)->Arg(100000)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
