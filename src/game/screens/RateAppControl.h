#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Services.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace wordwyrm {

// The rating prompt: asks once whether the player enjoys the game and, by the answers, leads to
// the game's page in the app store, to a feedback form, or simply says thank you. Four panels,
// captioned from the current language pack; the answer is reported as "ReviewRequested" and its
// date stored under "AskedForReview".
class RateAppControl : public engine::Component {
public:
    // --- Scene data ---
    engine::GameObject* DefaultPanel = nullptr;
    engine::Label* DefaultQuestionText = nullptr;
    engine::Label* DefaultPositiveButton = nullptr;
    engine::Label* DefaultNegativeButton = nullptr;
    engine::GameObject* PositivePanel = nullptr;
    engine::Label* PositiveQuestionText = nullptr;
    engine::Label* PositivePositiveButton = nullptr;
    engine::Label* PositiveNegativeButton = nullptr;
    engine::GameObject* NegativePanel = nullptr;
    engine::Label* NegativeQuestionText = nullptr;
    engine::Label* NegativePositiveButton = nullptr;
    engine::Label* NegativeNegativeButton = nullptr;
    engine::GameObject* ThankYouPanel = nullptr;
    engine::Label* ThankYouText = nullptr;
    engine::Label* ThankYouButton = nullptr;

    // --- State ---
    std::string AskForReview;
    // The parameters of "ReviewRequested", in the order they were added.
    engine::AnalyticsValues customParams;

    // The stored date is read as the prompt is made: a board that opens the prompt stores its own
    // date right after showing it, and the prompt must still find the key empty.
    void Awake() override;
    // The first frame the prompt is shown: the default panel with its captions, or nothing when
    // the player has been asked before.
    void Start() override;

    void ShowPositivePanel();
    void ShowNegativePanel();
    void PositivePanelPositive();
    void PositivePanelNegative();
    void NegativePanelPositive();
    void NegativePanelNegative();
    void ShowThankYouPanel();
    void CloseAllPanels();

    // Adds a parameter for the event; a name already there keeps its first value.
    void AddParam(const std::string& name, const engine::AnalyticsValue& value);
    // Records the answer: stores today's date, adds it as "Date" and reports "ReviewRequested".
    void Analytics();
    void SendToAndroidPage();
    void OpenFeedbackForm();

private:
    void ShowCaptions();
};

}  // namespace wordwyrm
