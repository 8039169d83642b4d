/*
 * Builds the rating prompt: a first question, a glad and a sorry follow-up, and a thank-you panel,
 * all at the same position. RateAppControl gets pointers to the panels and their texts, and the
 * answers call its methods to move between them. The panels are created visible and closed
 * together at the end, once the control knows them all.
 */
#include "RatingPromptKit.h"

#include "SceneKit.h"
#include "art/BoardPictures.h"
#include "art/Palette.h"
#include "core/LargeTextLabel.h"
#include "screens/RateAppControl.h"

namespace wordwyrm::kit {

using engine::Vec2;
using pictures::ButtonStyle;

namespace {

// Shared by the four panels. The wyrm's head is placed from the height, so it follows a change
// here, but the offsets of the texts and buttons do not.
constexpr Vec2 kPanelSize{920, 860};

// A button's caption, the label the prompt fills from the language pack.
engine::Label* CaptionOf(engine::Button& button) {
    // Relies on the button having a child called "Text" with a label on it: the result of the
    // lookup is used without a check.
    return button.Object().FindChild("Text")->GetComponent<engine::Label>();
}

engine::GameObject& AddPromptPanel(engine::GameObject& prompt, const std::string& name, Vec2 position,
                                   const engine::VectorImage& head) {
    engine::GameObject& panel = AddPanel(prompt, name, position, kPanelSize);
    engine::GameObject& wyrm = panel.CreateChild("Wyrm");
    // The head is centred 20 units above the panel's top edge: -430 - 20 = -450. At 250 high it
    // reaches up to -575, so it needs 145 units of room over the panel.
    wyrm.position = {0, -kPanelSize.y * 0.5f - 20, 0};
    wyrm.AddComponent<engine::Image>(&head, Vec2{250, 250});
    return panel;
}

engine::Label& AddQuestion(engine::GameObject& panel, const std::string& text, float y) {
    return LargeTextLabel::Follow(AddLabel(panel, "QuestionText", text, 60, {0, y}, {800, 260}, palette::kInk));
}

// One answer: its button's name, handler and caption, and what it calls.
struct Answer {
    const char* name;
    const char* handler;
    const char* caption;
    // The method that a press runs; `handler` is just the name given to the button.
    void (RateAppControl::*action)();
};

// What a caller needs to fill the control's fields. The pointers refer to objects owned by the
// panel, so the struct can be a short-lived local.
struct QuestionPanel {
    engine::GameObject* panel;
    engine::Label* question;
    engine::Label* positive;
    engine::Label* negative;
    engine::Button* decline;
};

// A panel with a question and two answers: the first leads on gladly, the second declines.
QuestionPanel AddQuestionPanel(engine::GameObject& prompt, RateAppControl& control, const std::string& name,
                               Vec2 position, const engine::VectorImage& head, const std::string& question,
                               const Answer& yes, const Answer& no) {
    engine::GameObject& panel = AddPromptPanel(prompt, name, position, head);
    QuestionPanel made{&panel, &AddQuestion(panel, question, -165), nullptr, nullptr, nullptr};
    // Turns a member function into a button callback. The inner closure refers to the control
    // itself and copies the action, so it stays valid after this function returns.
    auto bind = [&control](void (RateAppControl::*action)()) { return [&control, action] { (control.*action)(); }; };
    made.positive = CaptionOf(AddButton(panel, yes.name, yes.handler, yes.caption, bind(yes.action), {0, 115},
                                        {660, 150}, ButtonStyle::Orange));
    // The button is kept as well as its caption, so the caller can decide whether declining also
    // counts as going back.
    made.decline =
        &AddButton(panel, no.name, no.handler, no.caption, bind(no.action), {0, 285}, {660, 150}, ButtonStyle::Teal);
    made.negative = CaptionOf(*made.decline);
    return made;
}

// Five gold stars in a row, for the panel that asks for a rating.
void AddStarRow(engine::GameObject& panel, float y) {
    engine::GameObject& row = panel.CreateChild("Stars");
    row.position = {0, y, 0};
    for (int i = 0; i < 5; ++i) {
        engine::GameObject& star = row.CreateChild("Star" + std::to_string(i + 1));
        // Counted from the middle star: the centres are -210, -105, 0, 105 and 210. Stars 96 wide
        // leave gaps of 9.
        star.position = {(static_cast<float>(i) - 2.0f) * 105.0f, 0, 0};
        star.AddComponent<engine::Image>(&pictures::StarFull(), Vec2{96, 96});
    }
}

}  // namespace

// Activating `holder` is left to the caller. `close` supplies the last button's handler name and
// an optional step to run after closing.
RateAppControl& AddRatingPrompt(engine::GameObject& holder, Vec2 position, PromptClose close) {
    engine::GameObject& prompt = holder.CreateChild("RatingPrompt");
    RateAppControl& control = prompt.AddComponent<RateAppControl>();

    QuestionPanel first = AddQuestionPanel(
        prompt, control, "DefaultPanel", position, pictures::WyrmHead(), "Are you enjoying Wordwyrm?",
        {"DefaultPositiveButton", "ShowPositivePanel", "Yes!", &RateAppControl::ShowPositivePanel},
        {"DefaultNegativeButton", "ShowNegativePanel", "Not really", &RateAppControl::ShowNegativePanel});
    control.DefaultPanel = first.panel;
    control.DefaultQuestionText = first.question;
    control.DefaultPositiveButton = first.positive;
    control.DefaultNegativeButton = first.negative;

    QuestionPanel glad = AddQuestionPanel(
        prompt, control, "PositivePanel", position, pictures::WyrmHead(),
        "Wonderful! Would you rate Wordwyrm in the store?",
        {"PositivePositiveButton", "PositivePanelPositive", "Rate it", &RateAppControl::PositivePanelPositive},
        {"PositiveNegativeButton", "PositivePanelNegative", "No, thanks", &RateAppControl::PositivePanelNegative});
    // Moved up from -165 to make room for the stars. The question's box, 260 high, now ends at
    // -85, and the stars start at -83.
    glad.question->Object().position.y = -215;
    AddStarRow(*glad.panel, -35);
    glad.decline->goesBack = true;  // "No, thanks" closes the prompt; the first question has no such answer
    control.PositivePanel = glad.panel;
    control.PositiveQuestionText = glad.question;
    control.PositivePositiveButton = glad.positive;
    control.PositiveNegativeButton = glad.negative;

    QuestionPanel sorry = AddQuestionPanel(
        prompt, control, "NegativePanel", position, pictures::WyrmHeadEmbarrassed(),
        "Sorry to hear that! Would you tell us what we could do better?",
        {"NegativePositiveButton", "NegativePanelPositive", "Send feedback", &RateAppControl::NegativePanelPositive},
        {"NegativeNegativeButton", "NegativePanelNegative", "No, thanks", &RateAppControl::NegativePanelNegative});
    sorry.decline->goesBack = true;
    control.NegativePanel = sorry.panel;
    control.NegativeQuestionText = sorry.question;
    control.NegativePositiveButton = sorry.positive;
    control.NegativeNegativeButton = sorry.negative;

    engine::GameObject& thanks = AddPromptPanel(prompt, "ThankYouPanel", position, pictures::WyrmHead());
    control.ThankYouPanel = &thanks;
    control.ThankYouText = &LargeTextLabel::Follow(
        AddLabel(thanks, "ThankYouText", "Thank you for playing!", 64, {0, -110}, {800, 300}, palette::kInk));
    // The callback is moved into the closure because `close` ends with this call. The panels close
    // first, so the follow-up step runs with the prompt already gone; an empty one is skipped.
    auto closeAll = [&control, then = std::move(close.then)] {
        control.CloseAllPanels();
        if (then) then();
    };
    engine::Button& carryOn = AddButton(thanks, "ThankYouButton", close.handler, "Continue", std::move(closeAll),
                                        {0, 200}, {660, 150}, ButtonStyle::Orange);
    carryOn.goesBack = true;
    control.ThankYouButton = CaptionOf(carryOn);
    // Has to come after the four panel pointers are set.
    control.CloseAllPanels();  // the prompt shows itself when it starts
    return control;
}

}  // namespace wordwyrm::kit
