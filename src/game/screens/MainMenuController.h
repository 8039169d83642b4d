#pragma once

#include "engine/Component.h"

namespace wordwyrm {

// The hub: each handler plays the click and asks the game controller for a scene.
class MainMenuController : public engine::Component {
public:
    void StartGame();
    void GoToLevelSelect();
    void OpenStatistics();
    void GoToSettings();
    void OpenChallenge();
    void PlayEndlessMode();
};

}  // namespace wordwyrm
