/*
 * Drives one simulated round in which the caller's callback stands in for the world's frame, and
 * supplies the measurements that the callback can take as it runs. The player owns the loop and
 * calls the lambda once a frame. The lambda passes a frame to the callback only while a board is
 * playing and the round has not been told to end, and otherwise steps the world itself. The
 * measuring functions keep nothing between calls.
 */
#include "PlaySession.h"

#include <chrono>
#include <fstream>
#include <stdexcept>
#include <string>

#include "GameSession.h"
#include "board/GameBoardController.h"
#include "board/TimerScript.h"
#include "core/GameContent.h"
#include "core/WordSolver.h"
#include "engine/DrawList.h"
#include "engine/GameObject.h"
#include "engine/World.h"

namespace wordwyrm::bench {

RoundResult PlaySession(const PlayFrame& playFrame, SessionSetup* setupOut) {
    auto content = LoadContent(BuiltInContent{});
    SessionSetup setup;
    const auto& levels = content->levels.levelDetails;
    while (setup.levelIndex < static_cast<int>(levels.size()) &&
           levels[static_cast<std::size_t>(setup.levelIndex)].HasTutorial())
        ++setup.levelIndex;
    if (setup.levelIndex == static_cast<int>(levels.size())) throw std::runtime_error("every level has a tutorial");
    setup.levelShown = levels[static_cast<std::size_t>(setup.levelIndex)].LevelNumber + 1;
    if (setupOut) *setupOut = setup;

    const WordSolver solver(*content->dictionary);
    SimulatedPlayer player(content, solver, *SkillProfile::Named(setup.player));
    bool ending = false;
    player.RunFramesWith([&](engine::World& world, float dt) {
        GameBoardController* mode = GameSession::Of(world).gameBoardController;
        BoardController* board = mode ? &mode->Board() : nullptr;
        // The board is looked up anew each frame, so no pointer outlives a scene change. Frames
        // without a playing board, and those after the callback returned false, still have to step
        // the world or the player's loop would stand still.
        if (ending || !board || !board->GamePlaying) {
            world.Frame(dt);
            return;
        }
        if (playFrame(world, *board, dt)) {
            board->View().timerScript.AddScoreToTime(1.0f);
            return;
        }
        // Time is up at once: a frame that ends the round follows in the same step, so the player's own waits,
        // which were set before the benchmark took its time, do not run out.
        ending = true;
        board->View().timerScript.SetSize(0.0f);
        board->View().timerScript.xScale = 0.0f;
        world.Frame(dt);
    });
    return player.Play(setup.levelIndex, setup.seed);
}

// The list is still alive when the end time is taken, so building it counts and freeing it does
// not.
double FrameLogicMicros(engine::World& world, float dt) {
    const auto start = std::chrono::steady_clock::now();
    world.Frame(dt);
    const engine::DrawList list = engine::CollectDrawList(world);
    const auto end = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::micro>(end - start).count();
}

// The cast is unchecked, so the board's mode must be a GameBoardController.
int WordsPlayed(const BoardController& board) {
    int words = 0;
    for (const auto& [length, count] : static_cast<const GameBoardController&>(board.Mode()).LetterCounter)
        words += count;
    return words;
}

long CountObjects(const engine::World& world) {
    std::function<long(const engine::GameObject&)> count = [&](const engine::GameObject& object) {
        long n = 1;
        for (const auto& child : object.Children()) n += count(*child);
        return n;
    };
    // Each root counts itself as 1, hence the 2 taken off: three objects under one root and one
    // under the other give 4 + 2 - 2 = 4.
    return count(world.SceneRoot()) + count(world.PersistentRoot()) - 2;
}

long ResidentKiB() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // The label is six characters long. std::stol skips the padding after it and stops at the
    // unit. Without the file or the line the result is -1.
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return -1;
}

}  // namespace wordwyrm::bench
