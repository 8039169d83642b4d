// The game logic of one frame of the "Game" scene while all sixteen tiles move (the world's frame and collecting the
// draw list, as the desktop loop does each frame): on a fresh board, and after a long stretch of play in the same
// round, word after word through the real board.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <vector>

#include "PlaySession.h"
#include "board/GameBoardController.h"
#include "board/LetterTile.h"
#include "board/TimerScript.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace {

using namespace wordwyrm;

void MeasureFrames(benchmark::State& state, engine::World& world, BoardController& board) {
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
        micros.push_back(bench::FrameLogicMicros(world, bench::kFrameSeconds));
        // Keep the round going: the timer would end it after 41 s.
        board.View().timerScript.AddScoreToTime(1.0f);
    }
    std::sort(micros.begin(), micros.end());
    state.counters["median_us"] = micros[micros.size() / 2];
    state.counters["p99_us"] = micros[micros.size() * 99 / 100];
    state.counters["moving"] = static_cast<double>(board.MovingTiles.size());
    state.counters["words"] = bench::WordsPlayed(board);
    state.counters["objects"] = static_cast<double>(bench::CountObjects(world));
    state.SetLabel("goal: median_us < 100 and p99_us < 1000");
}

// Plays state.range(0) words first, then measures with the board at rest between words.
void BM_GameFrameAllTilesMoving(benchmark::State& state) {
    const auto wordsFirst = static_cast<int>(state.range(0));
    bool measured = false;
    bench::PlaySession([&](engine::World& world, BoardController& board, float dt) {
        world.Frame(dt);
        if (bench::WordsPlayed(board) < wordsFirst || !SimulatedPlayer::Resting(board) || board.MouseDown) return true;
        MeasureFrames(state, world, board);
        measured = true;
        return false;
    });
    if (!measured) state.SkipWithError("the round ended before the words were played");
}
BENCHMARK(BM_GameFrameAllTilesMoving)->ArgName("words")->Arg(0)->Arg(100)->Iterations(20000);

}  // namespace

BENCHMARK_MAIN();
