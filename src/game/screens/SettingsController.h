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

    // Erasing every high score cannot be undone, so the reset button only asks: the panel's
    // confirm button erases, its cancel button closes it. The note says it has been done.
    engine::GameObject* ConfirmResetPanel = nullptr;
    engine::GameObject* HighscoresErasedNote = nullptr;

    // Taps on the version label that open the tester's `SetMaxHighscore`, each within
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
    void ReturnToMenu();
    void SetMaxHighscore();
    void TapVersionLabel();
    void ShowSFXStatus();
    void ShowComfortStatus();

private:
    std::int32_t tapsInARow_ = 0;
    double lastTap_ = 0.0;
};

}  // namespace wordwyrm
