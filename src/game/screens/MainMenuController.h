#pragma once

#include "engine/Component.h"

namespace engine {
class Label;
}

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
    void PlayDaily();

    // Shows today's date on the daily button, and whether today's board has been played.
    void Start() override;
    engine::Label* dailyStatus = nullptr;  // scene data
};

}  // namespace wordwyrm
