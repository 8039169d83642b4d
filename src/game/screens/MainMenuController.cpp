/*
 * Passes the menu's buttons on to the game controller and fills in the daily button's status line.
 * The handlers share one helper, so the click sound is requested before the scene change. The
 * status is written once, in Start, and does not follow a change of day while the menu stays up.
 */
#include "MainMenuController.h"

#include "GameSession.h"
#include "core/GameController.h"
#include "daily/DailyBoard.h"
#include "daily/DailyRecord.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

namespace {
// Needs a session that already has a game controller, as the pointer is not checked.
GameController& Clicked(const MainMenuController& menu) {
    GameController& game = *Session(menu).gameController;
    game.PlaySFX_ButtonClick();
    return game;
}
}  // namespace

void MainMenuController::StartGame() { Clicked(*this).StartGame(); }
void MainMenuController::GoToLevelSelect() { Clicked(*this).GoToLevelSelect(); }
void MainMenuController::OpenStatistics() { Clicked(*this).GoToStatistics(); }
void MainMenuController::GoToSettings() { Clicked(*this).GoToSettings(); }
void MainMenuController::OpenChallenge() { Clicked(*this).GoToChallengeMenu(); }
void MainMenuController::PlayEndlessMode() { Clicked(*this).PlayEndlessMode(); }
void MainMenuController::PlayDaily() { Clicked(*this).PlayDailyMode(); }

void MainMenuController::Start() {
    if (!dailyStatus) return;
    const engine::Services& services = GetWorld().GetServices();
    // Read once, so the date shown and the day checked agree even around midnight UTC.
    const engine::Date today = services.clock->TodayUtc();
    const bool played = !DailyRecord(*services.store).CountsOn(daily::DayNumber(today));
    dailyStatus->text = daily::ShortDate(today) + (played ? ": played" : ": a new board");
}

}  // namespace wordwyrm
