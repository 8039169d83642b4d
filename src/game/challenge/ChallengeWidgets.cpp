/*
 * Ties the challenge widgets to the session and to their scene parts. A level button hands its
 * level to the session's challenge controller, while the other methods pass values to a label,
 * mark or image and skip any that is unset.
 */
#include "ChallengeWidgets.h"

#include "ChallengeMenuController.h"
#include "GameSession.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

void ChallengeButton::StartLevel() {
    GetWorld().GetServices().log->Write("Start challenge level " + std::to_string(LevelNumber));
    if (IsActive && Session(*this).challengeMenuController)
        Session(*this).challengeMenuController->StartLevel(LevelNumber);
}

void ChallengeButton::ShowState(bool completed) {
    // The padlock follows `IsActive` alone, so set that before calling this; a later change shows
    // only after another call.
    if (LockMark) LockMark->SetActive(!IsActive);
    if (DoneMark) DoneMark->SetActive(completed);
}

std::string ChallengeWordScript::ChallengeWord() const { return ChallengeWordText ? ChallengeWordText->text : ""; }

void ChallengeWordScript::SetChallengeWord(const std::string& word) {
    if (ChallengeWordText) ChallengeWordText->text = word;
}

void ChallengeWordScript::SetHasBeenFound(bool found) {
    if (ChallengeWordFoundImage) ChallengeWordFoundImage->SetActive(found);
}

const engine::VectorImage* BadgeController::BadgeSprite() const {
    const auto* image = Object().GetComponent<engine::Image>();
    return image ? image->image : nullptr;
}

void BadgeController::SetBadgeSprite(const engine::VectorImage* picture) {
    if (auto* image = Object().GetComponent<engine::Image>()) image->image = picture;
}

}  // namespace wordwyrm
