#pragma once

// A long round of the "Game" scene for the frame benchmarks: the simulated player plays word after word through the
// real board (pointer drags, so tiles really sink and refill) while the timer bar is topped up every frame, so that
// one round goes on for as long as a benchmark wants.

#include <functional>

#include "sim/SimulatedPlayer.h"

namespace engine {
class World;
}

namespace wordwyrm {
class BoardController;
}

namespace wordwyrm::bench {

inline constexpr float kFrameSeconds = 1.0f / 60.0f;

// The level, seed and player of every session, so that runs compare.
struct SessionSetup {
    int levelIndex = 0;  // the first numbered level without a tutorial, so play starts at once
    int levelShown = 0;
    std::uint64_t seed = 7;
    const char* player = "expert";
};

// Called for every frame of play in place of `world.Frame(dt)`, which it must call. Returns false to end the round:
// the timer bar is emptied and a frame that ends the round follows.
using PlayFrame = std::function<bool(engine::World& world, BoardController& board, float dt)>;

// Plays the session's round on the built-in content until `playFrame` ends it.
RoundResult PlaySession(const PlayFrame& playFrame, SessionSetup* setup = nullptr);

// What the desktop loop does for the game each frame: the world's frame and collecting the draw list. In microseconds.
double FrameLogicMicros(engine::World& world, float dt);

// Words played so far in the round.
int WordsPlayed(const BoardController& board);
// Every object of the scene tree, shown or not.
long CountObjects(const engine::World& world);
// This process's resident memory in KiB, from /proc/self/status.
long ResidentKiB();

}  // namespace wordwyrm::bench
