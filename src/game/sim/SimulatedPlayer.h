#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "SkillProfile.h"
#include "core/GameContent.h"
#include "core/WordSolver.h"
#include "engine/Services.h"

namespace engine {
class World;
}

namespace wordwyrm {

class BoardController;

// What one simulated round ended with, as the game itself reports it.
struct RoundResult {
    std::int32_t score = 0;                   // the board's score after the results counted in
    int stars = 0;                            // the stars the board rated the round with
    std::int32_t storedHighScore = 0;         // the level's stored high score after the round
    std::string finalScoreText;               // the results screen's score label
    std::string baseLetters;                  // the letters of the level record the board played
    std::vector<std::string> words;           // the words dragged, in order
    int gems = 0;                             // gems collected
    double playSeconds = 0.0;                 // game time from the first board to the time-up
    std::vector<double> gemSeconds;           // for each gem collected, in order: the play time it came at
    std::vector<std::string> watchedOnBoard;  // the watched words a resting board offered, first offer first
};

// Plays numbered, endless and challenge levels through the real game in a world of its own: the
// "Game", "EndlessMode" or "Challenge" scene with its tiles, timer, gems and results. It waits for the board to rest,
// looks for a while, picks one of the words that the solver finds on the resting tiles as its skill allows, drags it
// with pointer events and repeats until the time is up; then it lets the results run. Frames are stepped at 1/60 s
// without drawing, and a round repeats exactly for the same seed.
class SimulatedPlayer {
public:
    SimulatedPlayer(std::shared_ptr<const GameContent> content, const WordSolver& solver, SkillProfile skill);
    ~SimulatedPlayer();

    // Plays the numbered level at `level` (its index in the content) once, on a fresh store.
    // Throws std::out_of_range for a level the content does not have, std::runtime_error when
    // the game does not reach a step of the round.
    RoundResult Play(int level, std::uint64_t seed) const;
    // Plays endless level `level` (0 or more) once, on a fresh store, entered from the main menu's
    // endless button. Throws std::out_of_range for a negative level.
    RoundResult PlayEndless(int level, std::uint64_t seed) const;
    // Plays challenge level `level` (its index, from 0) once, on a fresh store, selected in the
    // challenge menu; the round ends at its gem target or when the time is up. `score` and `gems`
    // are the gems collected. Throws std::out_of_range for a level the challenge does not have.
    RoundResult PlayChallenge(int level, std::uint64_t seed) const;
    // Plays the daily board of `date` once, on a fresh store, entered from the main menu's daily
    // button; `seed` moves the player, not the board.
    RoundResult PlayDaily(const engine::Date& date, std::uint64_t seed) const;

    const SkillProfile& Skill() const { return skill_; }
    // Words to look out for, in any case: each round reports which of them a resting board held.
    void Watch(std::vector<std::string> words);
    // Runs every frame of a round in place of `world.Frame(dt)`, which it must call: lets a benchmark time the
    // frames and act between them.
    using FrameRunner = std::function<void(engine::World& world, float dt)>;
    void RunFramesWith(FrameRunner runner) { runner_ = std::move(runner); }
    // Whether all sixteen tiles are on the board and none of them moves.
    static bool Resting(const BoardController& board);

private:
    enum class Kind { Numbered, Endless, Challenge, Daily };
    struct Round;

    RoundResult PlayRound(Round& round, int level) const;
    void EnterLevel(Round& round, int level) const;
    void PlayUntilTimeIsUp(Round& round) const;
    void WatchResults(Round& round) const;
    void Look(Round& round) const;
    std::optional<FoundWord> ChooseWord(Round& round) const;
    void Drag(Round& round, const FoundWord& word) const;
    static void Click(Round& round, const std::string& handler);
    static void AdvanceUntil(Round& round, const std::function<bool()>& done, double seconds, const std::string& what);
    static BoardLetters ReadBoard(const BoardController& board);

    std::shared_ptr<const GameContent> content_;
    const WordSolver& solver_;
    SkillProfile skill_;
    std::vector<std::string> watched_;  // upper case, sorted
    FrameRunner runner_;                // empty: plain frames
};

}  // namespace wordwyrm
