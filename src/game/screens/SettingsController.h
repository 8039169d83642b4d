#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/VectorImage.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace wordwyrm {

// The settings screen: the sound switch, the switches for reduced motion and large text, the
// high-score reset, the feedback survey and the version.
class SettingsController : public engine::Component {
public:
    bool PlaySounds = true;
    const engine::VectorImage* SoundsOn = nullptr;
    const engine::VectorImage* SoundsOff = nullptr;
    engine::GameObject* SFXButton = nullptr;
    engine::Label* BuildVersionText = nullptr;

    // The "Reduce motion" and "Large text" switches (ComfortSettings), pictured like the sound's.
    const engine::VectorImage* SwitchOn = nullptr;
    const engine::VectorImage* SwitchOff = nullptr;
    engine::GameObject* ReduceMotionButton = nullptr;
    engine::GameObject* LargeTextButton = nullptr;

    // Erasing every high score cannot be undone, and neither can the testers' fill that replaces
    // them, so each only asks: its panel's confirm button acts, its cancel button closes it. A note
    // in the high-score row then says what was done.
    engine::GameObject* ConfirmResetPanel = nullptr;
    engine::GameObject* HighscoresErasedNote = nullptr;
    engine::GameObject* ConfirmFillPanel = nullptr;
    engine::GameObject* HighscoresFilledNote = nullptr;

    // Taps on the version label that ask for the testers' `SetMaxHighscore`, each within
    // `SecretTapWindow` seconds of the one before.
    std::int32_t SecretTaps = 5;
    float SecretTapWindow = 1.5f;

    void Start() override;

    void ChangeSFXSetting();
    void ChangeReduceMotion();
    // Also resizes this screen's own captions at once.
    void ChangeLargeText();
    void AskResetHighscore();
    void CancelResetHighscore();
    void ResetHighscore();
    void OpenFeedbackSurvey();
    // Shows the licences of the game and of what it carries from others.
    void OpenLicences();
    void ReturnToMenu();
    void CancelSetMaxHighscore();
    void SetMaxHighscore();
    void TapVersionLabel();
    void ShowSFXStatus();
    void ShowComfortStatus();

private:
    void Ask(engine::GameObject* question);
    void CloseQuestion(engine::GameObject* question);
    // Closes the question that was answered yes and shows the note that says what was done.
    void ShowDone(engine::GameObject* question, engine::GameObject* note);

    std::int32_t tapsInARow_ = 0;
    double lastTap_ = 0.0;
};

}  // namespace wordwyrm
