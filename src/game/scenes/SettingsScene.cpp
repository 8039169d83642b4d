#include <algorithm>
#include <functional>
#include <string>

#include "SceneKit.h"
#include "Scenes.h"
#include "SocialLinksKit.h"
#include "art/BoardPictures.h"
#include "art/Palette.h"
#include "art/ScreenPictures.h"
#include "engine/World.h"
#include "screens/ExternalPages.h"
#include "screens/ScreenColumn.h"
#include "screens/SettingsController.h"

namespace wordwyrm {

using engine::Vec2;

namespace {

constexpr float kRowTextLeft = -440.0f;  // the left edge of a row's texts, in panel pixels
constexpr Vec2 kRowTextBox{636, 70};     // up to the controls, 4 units clear
constexpr float kControlX = 320.0f;
constexpr Vec2 kControlSize{240, 150};  // a switch or button at the right of a row
constexpr float kRowPitch = 180.0f;     // from one row of the panel to the next, for up to five rows
constexpr float kPanelRows = 900.0f;    // the height the rows share

// A row's title and the line below it, left-aligned; gives the line below.
engine::Label& AddRowTexts(engine::GameObject& panel, const std::string& name, float y, const std::string& title,
                           const std::string& detail) {
    const float x = kRowTextLeft + kRowTextBox.x * 0.5f;
    kit::AddLabel(panel, name + "Title", title, 56, {x, y - 32}, kRowTextBox, palette::kInk, engine::TextAlign::Left);
    return kit::AddLabel(panel, name + "Detail", detail, 42, {x, y + 36}, {kRowTextBox.x, 80}, palette::kMutedInk,
                         engine::TextAlign::Left);
}

// A switch at the right of a row, showing `picture` until its controller says otherwise.
engine::GameObject& AddSwitch(engine::GameObject& panel, const std::string& name, const std::string& handler,
                              std::function<void()> action, const engine::VectorImage* picture, float y) {
    engine::GameObject& button = panel.CreateChild(name);
    button.position = {kControlX, y, 0};
    button.AddComponent<engine::Image>(picture, kControlSize);
    button.AddComponent<engine::Button>(handler, std::move(action), kControlSize);
    return button;
}

void AddDivider(engine::GameObject& panel, float y) {
    engine::GameObject& line = panel.CreateChild("Divider");
    line.position = {0, y, 0};
    line.AddComponent<engine::Image>(&pictures::Divider(), Vec2{840, 6});
}

// A note over the high-score row's detail line that says what was done to the scores.
engine::GameObject& AddHighscoresNote(engine::GameObject& panel, const std::string& name, const std::string& text,
                                      float rowY) {
    engine::GameObject& note = panel.CreateChild(name);
    constexpr Vec2 kNote{480, 62};
    note.position = {kRowTextLeft + kNote.x * 0.5f - 16, rowY + 36, 0};
    note.AddComponent<engine::Image>(&pictures::RowPlate(), kNote);
    kit::AddLabel(note, "Text", text, 42, {0, -2}, {kNote.x - 30, kNote.y}, palette::kTealBottom);
    note.SetActive(false);
    return note;
}

}  // namespace

void BuildSettingsScene(engine::World& world) {
    using pictures::ButtonStyle;
    kit::AddBackground(world);
    engine::GameObject& root = world.CreateObject("Settings");
    root.position = {engine::kCanvasWidth * 0.5f, 0, 0};
    ScreenColumn& column = root.AddComponent<ScreenColumn>();
    SettingsController& settings = root.AddComponent<SettingsController>();
    settings.SoundsOn = &pictures::SoundsOnSwitch();
    settings.SoundsOff = &pictures::SoundsOffSwitch();
    settings.SwitchOn = &pictures::SwitchOn();
    settings.SwitchOff = &pictures::SwitchOff();

    kit::AddLabel(root, "Title", "Settings", 120, {0, 150}, {1000, 170}, palette::kGold);
    kit::AddWyrm(root, "Wyrm", {0, 305}, 110, 6);

    engine::GameObject& panel = kit::AddPanel(root, "Panel", {0, 850}, {940, 940});
    // The rows about the panel's middle, a little higher as its shadow takes the bottom edge; a
    // sixth row, where the build has both, draws them closer.
    const bool survey = !pages::SurveyForm().empty();
    const bool notices = world.GetServices().links->HasNotices();
    const int rows = 4 + (survey ? 1 : 0) + (notices ? 1 : 0);
    const float pitch = std::min(kRowPitch, kPanelRows / static_cast<float>(rows));
    auto rowY = [&](int row) {
        return (static_cast<float>(row) - static_cast<float>(rows - 1) * 0.5f) * pitch - 12.0f;
    };
    auto divider = [&](int below) { AddDivider(panel, rowY(below) + pitch * 0.5f); };

    AddRowTexts(panel, "Sound", rowY(0), "Sound effects", "Clicks, chimes and cheers");
    settings.SFXButton = &AddSwitch(
        panel, "SFXButton", "ChangeSFXSetting", [&settings] { settings.ChangeSFXSetting(); }, settings.SoundsOn,
        rowY(0));
    divider(0);

    AddRowTexts(panel, "ReduceMotion", rowY(1), "Reduce motion", "No sparkles, pulses or bounces");
    settings.ReduceMotionButton = &AddSwitch(
        panel, "ReduceMotionButton", "ChangeReduceMotion", [&settings] { settings.ChangeReduceMotion(); },
        settings.SwitchOff, rowY(1));
    divider(1);

    AddRowTexts(panel, "LargeText", rowY(2), "Large text", "Bigger words and captions");
    settings.LargeTextButton = &AddSwitch(
        panel, "LargeTextButton", "ChangeLargeText", [&settings] { settings.ChangeLargeText(); }, settings.SwitchOff,
        rowY(2));
    divider(2);

    AddRowTexts(panel, "Highscores", rowY(3), "High scores", "Start every level afresh");
    settings.HighscoresErasedNote =
        &AddHighscoresNote(panel, "HighscoresErasedNote", "All high scores erased", rowY(3));
    settings.HighscoresFilledNote = &AddHighscoresNote(panel, "HighscoresFilledNote", "Filled for testing", rowY(3));
    kit::AddButton(
        panel, "ResetButton", "AskResetHighscore", "Reset", [&settings] { settings.AskResetHighscore(); },
        {kControlX, rowY(3)}, kControlSize, ButtonStyle::Pink);

    // The rows a build may leave out, each below the last row made.
    int row = 4;
    auto addButtonRow = [&](const std::string& name, const std::string& title, const std::string& detail,
                            const std::string& handler, const std::string& caption, std::function<void()> action) {
        divider(row - 1);
        AddRowTexts(panel, name, rowY(row), title, detail);
        kit::AddButton(panel, name + "Button", handler, caption, std::move(action), {kControlX, rowY(row)},
                       kControlSize, ButtonStyle::Blue);
        ++row;
    };
    // The survey is offered only by a build that sets its page.
    if (survey)
        addButtonRow("Feedback", "Feedback", "Help us make the game better", "OpenFeedbackSurvey", "Survey",
                     [&settings] { settings.OpenFeedbackSurvey(); });
    if (notices)
        addButtonRow("Licences", "Licences", "For the game and its parts", "OpenLicences", "Read",
                     [&settings] { settings.OpenLicences(); });

    // The buttons to the game's social pages.
    engine::GameObject& social = root.CreateChild("SocialLinks");
    social.position = {0, 1440, 0};
    kit::AddSocialLinks(social, {0, 0});

    engine::Label& version = kit::AddLabel(root, "BuildVersionText", "Version {0}", 42, {0, 1680}, {1000, 60},
                                           palette::kLightText.WithAlpha(0.7f));
    auto& testersTap = version.Object().AddComponent<engine::Button>(
        "TapVersionLabel", [&settings] { settings.TapVersionLabel(); }, Vec2{420, 150});
    testersTap.focusable = false;  // for testers, not a button to offer
    settings.BuildVersionText = &version;

    kit::AddButton(root, "BackButton", "ReturnToMenu", "Back to menu", [&settings] { settings.ReturnToMenu(); },
                   {0, 1840}, {620, 150})
        .goesBack = true;

    // The questions stay in the middle of the window.
    settings.ConfirmResetPanel = &kit::BuildQuestionPanel(
        root, {"Reset", "Erase all high scores?",
               "This also locks every level but the first again. Every level's best score and stars will be gone "
               "for good. Your statistics and badges stay.",
               "ResetHighscore", "Erase them", [&settings] { settings.ResetHighscore(); }, "CancelResetHighscore",
               "Keep them", [&settings] { settings.CancelResetHighscore(); }});
    settings.ConfirmFillPanel = &kit::BuildQuestionPanel(
        root, {"Fill", "Fill the high-score list for testing?", "This erases every high score.", "SetMaxHighscore",
               "Fill the list", [&settings] { settings.SetMaxHighscore(); }, "CancelSetMaxHighscore", "Keep them",
               [&settings] { settings.CancelSetMaxHighscore(); }});
    column.Follow(*settings.ConfirmResetPanel, 0.5f);
    column.Follow(*settings.ConfirmFillPanel, 0.5f);
}

}  // namespace wordwyrm
