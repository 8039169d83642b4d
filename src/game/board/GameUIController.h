#pragma once

#include "engine/Component.h"

namespace wordwyrm {

// The button handlers of the game scenes.
class GameUIController : public engine::Component {
public:
    void ReturnToMenu();
    void ReturnToMenuFromGameCompleteScreen();
    void PlayAgain();
    void CompleteTutorial();
    void PlayNextLevel();
    void StartGame();
    void NextEndlessLevel();
    void ReplayEndlessLevel();
};

}  // namespace wordwyrm
