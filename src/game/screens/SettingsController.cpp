/*
 * Runs the settings screen: a switch changes its stored setting first and then has its picture
 * redrawn from the new state. The sound setting is held in the store, in this component and in the
 * game controller, and the three are changed together. High-score changes take two steps, where a
 * question panel is shown first and only its confirm handler touches the progress, swapping the
 * panel for a note.
 */
#include "SettingsController.h"

#include "BuildConfig.h"
#include "ExternalPages.h"
#include "GameSession.h"
#include "core/AnalyticsEvents.h"
#include "core/ComfortSettings.h"
#include "core/GameController.h"
#include "core/LargeTextLabel.h"
#include "core/PlayerProgress.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

namespace {
void Show(engine::GameObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

void ShowPicture(engine::GameObject* object, const engine::VectorImage* picture) {
    if (!object) return;
    if (auto* image = object->GetComponent<engine::Image>()) image->image = picture;
}
}  // namespace

void SettingsController::Start() {
    const engine::Services& services = GetWorld().GetServices();
    if (BuildVersionText) BuildVersionText->FormatInPlace({build::kVersionLine});
    // A store without this key counts as sounds on; a stored 0 alone turns them off.
    PlaySounds = services.store->GetInt(keys::kPlaySounds, 1) != 0;
    services.analytics->Report(events::kScreenVisit, {{"screen", "Settings"}});
    ShowSFXStatus();
    ShowComfortStatus();
}

void SettingsController::ChangeSFXSetting() {
    // Writes the opposite of the field, so this has to come before the field itself is flipped;
    // the other way round the old value would be stored.
    GetWorld().GetServices().store->SetInt(keys::kPlaySounds, PlaySounds ? 0 : 1);
    PlaySounds = !PlaySounds;
    GameController& game = *Session(*this).gameController;
    game.PlaySounds = PlaySounds;
    ShowSFXStatus();
    // The game's switch is already the new one: the click is heard only when sounds come on.
    game.PlaySFX_ButtonClick();
}

void SettingsController::ChangeReduceMotion() {
    ComfortSettings::Toggle(GetWorld(), keys::kReduceMotion);
    ShowComfortStatus();
    Session(*this).gameController->PlaySFX_ButtonClick();
}

void SettingsController::ChangeLargeText() {
    ComfortSettings::Toggle(GetWorld(), keys::kLargeText);
    ShowComfortStatus();
    // Comes after the toggle, so that the labels under this object are refreshed with the new
    // setting.
    LargeTextLabel::RefreshAll(Object());
    Session(*this).gameController->PlaySFX_ButtonClick();
}

void SettingsController::AskResetHighscore() { Ask(ConfirmResetPanel); }

void SettingsController::CancelResetHighscore() { CloseQuestion(ConfirmResetPanel); }

void SettingsController::ResetHighscore() {
    Session(*this).progress.ResetAllHighScores();
    ShowDone(ConfirmResetPanel, HighscoresErasedNote);
}

void SettingsController::OpenFeedbackSurvey() {
    const engine::Services& services = GetWorld().GetServices();
    services.analytics->Report("FeebackSurvey", {});
    services.links->Open(pages::SurveyForm());
}

void SettingsController::OpenLicences() {
    Session(*this).gameController->PlaySFX_ButtonClick();
    GetWorld().GetServices().links->OpenNotices();
}

void SettingsController::ReturnToMenu() {
    GameController& game = *Session(*this).gameController;
    game.PlaySFX_ButtonClick();
    game.ReturnToMainMenu();
}

void SettingsController::CancelSetMaxHighscore() { CloseQuestion(ConfirmFillPanel); }

void SettingsController::SetMaxHighscore() {
    Session(*this).progress.SetMaxLevel(249);
    ShowDone(ConfirmFillPanel, HighscoresFilledNote);
}

void SettingsController::TapVersionLabel() {
    const double now = GetWorld().Time();
    // The window runs between neighbouring taps, not over the whole run: with 5 taps and 1.5
    // seconds, taps at 10, 11, 12, 13 and 14 ask the question, while a pause of 2 seconds starts
    // again at 1. The test for a count above 0 keeps a first tap from being measured against a
    // `lastTap_` that belongs to no run.
    tapsInARow_ = tapsInARow_ > 0 && now - lastTap_ <= SecretTapWindow ? tapsInARow_ + 1 : 1;
    lastTap_ = now;
    if (tapsInARow_ < SecretTaps) return;
    // Without this, a sixth quick tap would ask again, since the count would still be high enough.
    tapsInARow_ = 0;
    Ask(ConfirmFillPanel);
}

void SettingsController::ShowSFXStatus() { ShowPicture(SFXButton, PlaySounds ? SoundsOn : SoundsOff); }

void SettingsController::ShowComfortStatus() {
    ShowPicture(ReduceMotionButton, ComfortSettings::ReduceMotion(GetWorld()) ? SwitchOn : SwitchOff);
    ShowPicture(LargeTextButton, ComfortSettings::LargeText(GetWorld()) ? SwitchOn : SwitchOff);
}

void SettingsController::Ask(engine::GameObject* question) {
    Session(*this).gameController->PlaySFX_ButtonClick();
    // Both notes go, whichever question is asked, so that the outcome of an earlier answer does
    // not stand beside a new question.
    Show(HighscoresErasedNote, false);
    Show(HighscoresFilledNote, false);
    Show(question, true);
}

void SettingsController::CloseQuestion(engine::GameObject* question) {
    Session(*this).gameController->PlaySFX_ButtonClick();
    Show(question, false);
}

void SettingsController::ShowDone(engine::GameObject* question, engine::GameObject* note) {
    Session(*this).gameController->PlaySFX_ButtonClick();
    Show(question, false);
    Show(note, true);
}

}  // namespace wordwyrm
