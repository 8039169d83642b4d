#pragma once

#include "engine/Component.h"

namespace wordwyrm {

// The button handlers of the game scenes.
class GameUIController : public engine::Component {
public:
    void ReturnToMenu();
    void ReturnToMenuFromGameCompleteScreen();
    // The endless result screen's way back: the level played is the current level, as no
    // numbered-level board exists there.
    void ReturnToMenuFromEndlessScreen();
    void PlayAgain();
    void CompleteTutorial();
    void PlayNextLevel();
    void NextEndlessLevel();
    void ReplayEndlessLevel();
    // The daily board's: play it again (practice once the day has a result), share the day's
    // result, and back to the menu.
    void ReplayDaily();
    void ShareDaily();
    void ReturnToMenuFromDailyScreen();
};

}  // namespace wordwyrm
