#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/Challengelevel.h"
#include "core/PlayerProgress.h"

namespace engine {
class Component;
class World;
}  // namespace engine

namespace wordwyrm {

class BoardController;
class ChallengeController;
class ChallengeMenuController;
class DailyModeController;
class GameBoardController;
class GameController;
class RandomModeController;

// The challenge level chosen in the challenge menu, handed to the round it starts.
struct ChallengeChoice {
    std::int32_t index = 0;  // into the challenge's levels
    Challengelevel level;
    std::string shortname;  // the challenge's
    // The log's line for the round that plays it.
    std::string Text() const;
};

// What one running game shares between its scenes: the controller that lives for the whole run, the
// player's progress, the live board of each kind and the challenge level chosen in the menu. A world
// has one, made when the game launches in it, so a test, a simulated round or a fuzz input plays a
// fresh game with nothing left over from another world.
class GameSession {
public:
    explicit GameSession(engine::World& world);
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    // A fresh session for `world`, in place of any it had.
    static GameSession& Begin(engine::World& world);
    // The session of `world`, begun on first use (a world no game was launched in gets a fresh one).
    static GameSession& Of(engine::World& world);

    PlayerProgress progress;
    GameController* gameController = nullptr;  // made by the splash scene; it survives scene changes
    // Each kind of board takes its place while no live one holds it (a scene has one board).
    GameBoardController* gameBoardController = nullptr;
    RandomModeController* randomModeController = nullptr;
    ChallengeController* challengeController = nullptr;
    DailyModeController* dailyModeController = nullptr;
    BoardController* liveBoard = nullptr;  // the board made last, of any kind, while it lives
    // The challenge menu's controller: it keeps the challenge's progress for the round the menu starts
    // (and outlives the menu's scene object for it).
    std::shared_ptr<ChallengeMenuController> challengeMenuController;
    std::optional<ChallengeChoice> challengeLevel;  // none until a level is chosen in the menu
};

// The session of the world `component` lives in.
GameSession& Session(const engine::Component& component);

}  // namespace wordwyrm
