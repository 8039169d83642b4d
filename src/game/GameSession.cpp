/*
 * Ties a session to its world: Of returns the one the world keeps, or has Begin make it on first
 * use.
 */
#include "GameSession.h"

#include "challenge/ChallengeMenuController.h"
#include "engine/Component.h"
#include "engine/World.h"

namespace wordwyrm {

std::string ChallengeChoice::Text() const {
    return "ChallengeLevel=" + std::to_string(index) + " Challenges.challengelevels=" + level.ToText();
}

GameSession::GameSession(engine::World& world) : progress(world.GetServices().store, world.GetServices().log) {}

GameSession& GameSession::Begin(engine::World& world) {
    auto session = std::make_shared<GameSession>(world);
    // Taken before the move empties the pointer; the session itself stays put.
    GameSession& begun = *session;
    world.KeepGameState(std::move(session));
    return begun;
}

GameSession& GameSession::Of(engine::World& world) {
    // The pointer is untyped, so a world may keep nothing but a GameSession.
    if (void* state = world.GameState()) return *static_cast<GameSession*>(state);
    return Begin(world);
}

GameSession& Session(const engine::Component& component) { return GameSession::Of(component.GetWorld()); }

}  // namespace wordwyrm
