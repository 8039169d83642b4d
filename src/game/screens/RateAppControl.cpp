/*
 * Runs the rating prompt as a small chain of panels: the default question leads to the positive or
 * the negative panel, and either answer there leads to the thanks. Parameters gather in
 * customParams along the way and are reported at the second answer, through Analytics. That same
 * call stores the date that keeps later prompts from showing. A player who leaves before the
 * second answer has therefore nothing stored or reported by this class.
 */
#include "RateAppControl.h"

#include <algorithm>

#include "ExternalPages.h"
#include "GameSession.h"
#include "core/GameController.h"
#include "core/PlayerProgress.h"
#include "core/StoredLists.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

namespace {
void Show(engine::GameObject* panel, bool shown) {
    if (panel) panel->SetActive(shown);
}
void Caption(engine::Label* label, const std::string& text) {
    if (label) label->text = text;
}
}  // namespace

void RateAppControl::Awake() { AskForReview = GetWorld().GetServices().store->GetString(keys::kAskedForReview, ""); }

void RateAppControl::Start() {
    // Done before the check, so panels left active in the scene are hidden for a player who was
    // asked before as well.
    CloseAllPanels();
    if (!AskForReview.empty()) return;
    Show(DefaultPanel, true);
    ShowCaptions();
}

void RateAppControl::ShowCaptions() {
    if (!Session(*this).gameController) return;
    // A pointer, because the texts are fetched inside the try block and used after it.
    const translationstrings* texts = nullptr;
    try {
        texts = &Session(*this).gameController->Translations().translations;
    } catch (const TranslationError&) {
        return;  // the panels keep the captions they were made with
    }
    Caption(DefaultQuestionText, texts->review_default_question);
    Caption(DefaultPositiveButton, texts->review_default_positive);
    Caption(DefaultNegativeButton, texts->review_default_negative);
    Caption(PositiveQuestionText, texts->review_positive_question);
    Caption(PositivePositiveButton, texts->review_positive_positive);
    Caption(PositiveNegativeButton, texts->review_positive_negative);
    Caption(NegativeQuestionText, texts->review_negative_question);
    Caption(NegativePositiveButton, texts->review_negative_positive);
    Caption(NegativeNegativeButton, texts->review_negative_negative);
    Caption(ThankYouText, texts->review_thankyou_message);
    Caption(ThankYouButton, texts->review_thankyou_button);
}

void RateAppControl::ShowPositivePanel() {
    // Only noted here; it goes out with the report once the player answers on this panel.
    AddParam("PositivePanel", "Shown");
    Show(DefaultPanel, false);
    Show(PositivePanel, true);
}

void RateAppControl::ShowNegativePanel() {
    AddParam("NegativePanel", "Shown");
    Show(DefaultPanel, false);
    Show(NegativePanel, true);
}

void RateAppControl::PositivePanelPositive() {
    AddParam("PositivePanelPositive", "Clicked");
    // The date is stored and the event reported before the store page is opened, so the record
    // does not depend on the player coming back from it.
    Analytics();
    Show(PositivePanel, false);
    ShowThankYouPanel();
    SendToAndroidPage();
}

void RateAppControl::PositivePanelNegative() {
    AddParam("PositivePanelNegative", "Clicked");
    Analytics();
    Show(PositivePanel, false);
    ShowThankYouPanel();
}

void RateAppControl::NegativePanelPositive() {
    AddParam("NegativePanelPositive", "Clicked");
    Analytics();
    // With no form set in the build this opens nothing, and the player is still thanked.
    OpenFeedbackForm();
    Show(NegativePanel, false);
    ShowThankYouPanel();
}

void RateAppControl::NegativePanelNegative() {
    AddParam("NegativePanelNegative", "Clicked");
    Analytics();
    Show(NegativePanel, false);
    ShowThankYouPanel();
}

// Closes the three question panels itself, so it works from whichever one is up.
void RateAppControl::ShowThankYouPanel() {
    Show(PositivePanel, false);
    Show(NegativePanel, false);
    Show(DefaultPanel, false);
    Show(ThankYouPanel, true);
}

void RateAppControl::CloseAllPanels() {
    Show(DefaultPanel, false);
    Show(PositivePanel, false);
    Show(NegativePanel, false);
    Show(ThankYouPanel, false);
}

void RateAppControl::AddParam(const std::string& name, const engine::AnalyticsValue& value) {
    // A linear search over the list keeps the parameters in the order they were added, which a
    // sorted map would lose. Showing the same panel twice adds its name once.
    bool known = std::any_of(customParams.begin(), customParams.end(),
                             [&name](const auto& param) { return param.first == name; });
    if (!known) customParams.emplace_back(name, value);
}

// Answering yes on both panels reports PositivePanel as Shown, PositivePanelPositive as Clicked,
// then Date.
void RateAppControl::Analytics() {
    const engine::Services& services = GetWorld().GetServices();
    std::string today = DateText(services.clock->TodayUtc());
    // The key Awake reads: any text here makes the next prompt stay hidden. AskForReview itself is
    // not updated, so it keeps what was stored when this prompt was made.
    services.store->SetString(keys::kAskedForReview, today);
    AddParam("Date", today);
    services.analytics->Report("ReviewRequested", customParams);
}

void RateAppControl::SendToAndroidPage() {
    const engine::Services& services = GetWorld().GetServices();
    std::string page = pages::StorePage();
    if (page.empty()) return;  // a build without a store page thanks the player and opens nothing
    services.log->Write("s=" + page);
    services.links->Open(page);
}

void RateAppControl::OpenFeedbackForm() {
    std::string page = pages::RatingFeedbackForm();
    if (!page.empty()) GetWorld().GetServices().links->Open(page);
}

}  // namespace wordwyrm
