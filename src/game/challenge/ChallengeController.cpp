#include "ChallengeController.h"

#include <algorithm>

#include "ChallengeMenuController.h"
#include "ChallengeWidgets.h"
#include "GameSession.h"
#include "board/TimerScript.h"
#include "board/ZibbolineScript.h"
#include "core/AnalyticsEvents.h"
#include "core/GameController.h"
#include "core/StoredLists.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

namespace {
bool Holds(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}
}  // namespace

ChallengeController::ChallengeController() {
    Listen([this](const BoardEvent& event) { Count(event); });
}

ChallengeController::~ChallengeController() {
    if (Session(*this).challengeController == this) Session(*this).challengeController = nullptr;
}

ChallengeMenuController* ChallengeController::Menu() const { return Session(*this).challengeMenuController.get(); }

void ChallengeController::Start() {
    if (!Session(*this).challengeController)
        Session(*this).challengeController = this;
    else
        Object().Destroy();
    ResetPots();
    const std::optional<ChallengeChoice>& chosen = Session(*this).challengeLevel;
    if (!chosen) {
        // A round is only ever started from the challenge menu, which selects its level.
        GetWorld().GetServices().log->Write("Challenge: no challenge level selected; back to the challenge menu");
        GamePlaying = false;
        Session(*this).gameController->GoToChallengeMenu();
        return;
    }
    LevelDetails = chosen->level;
    GetWorld().GetServices().log->Write(chosen->Text());
    if (ScoreText) {
        ScoreTextPattern = ScoreText->text;
        ScoreText->text = engine::FormatText(ScoreTextPattern, {"0"});
    }
    if (LevelTargetText) LevelTargetText->FormatInPlace({std::to_string(LevelDetails.GemsTarget)});
    StartGame();
}

void ChallengeController::StartGame() {
    Show(gameOverPanel, false);
    GamePlaying = true;
    Show(GameScoresPanel, true);
    Show(Zibboline, true);
    GetWorld().GetServices().analytics->Report(
        events::kLevelStart,
        {{"level", Session(*this).challengeLevel->shortname + "-" + std::to_string(LevelDetails.LevelNumber)}});
    if (LevelText) LevelText->FormatInPlace({std::to_string(LevelDetails.LevelNumber)});
    if (LevelTargetText) LevelTargetText->FormatInPlace({std::to_string(LevelDetails.GemsTarget)});
    TargetScore = LevelDetails.GemsTarget;
    Show(GameScoresPanel, true);
    Show(Zibboline, true);
    Show(gameOverPanel, false);
    Show(TutorialPanel, false);
    CreatePotLetters();
    BoardSetup();
}

void ChallengeController::Count(const BoardEvent& event) {
    if (const auto* scored = std::get_if<WordScored>(&event)) {
        const std::string lower = ToLower(scored->word);
        if (Holds(LevelDetails.ChallengeWordList(), lower)) ChallengeWords.push_back(lower);
    } else if (std::holds_alternative<GemsCollected>(event) && ScoreText) {
        ScoreText->text = engine::FormatText(ScoreTextPattern, {std::to_string(model.score)});
    }
}

void ChallengeController::Update(float) {
    if (!GamePlaying) return;
    timerScript->CallTimer();
    if (timerScript->xScale > 0.0f && model.score < TargetScore) return;
    EndRound();
}

void ChallengeController::EndRound() {
    timerScript->SetSize(0.0f);
    GamePlaying = false;
    Show(WellDone, false);
    Show(TimesUp, true);
    Show(boardHolder ? boardHolder : &Object(), false);
    Show(Zibboline, false);
    Show(GameScoresPanel, false);
    Show(gameOverPanel, true);
    if (GoTarget) GoTarget->FormatInPlace({std::to_string(LevelDetails.GemsTarget)});
    if (GoCollected) GoCollected->FormatInPlace({std::to_string(model.score)});
    Show(LevelCompleteMessage, false);
    Show(LevelFailedMessage, true);
    ChallengeMenuController& menu = *Menu();
    const bool completed = model.score >= LevelDetails.GemsTarget;
    bool firstTime = false;
    if (completed) {
        Show(WellDone, true);
        Show(TimesUp, false);
        Show(LevelCompleteMessage, true);
        Show(LevelFailedMessage, false);
        firstTime = menu.StoreLevelComplete(LevelDetails.LevelNumber);
    }
    std::vector<std::string> words;
    for (const std::string& word : ChallengeWords)
        if (!Holds(words, word)) words.push_back(word);
    if (!words.empty()) menu.StoreChallengeWordsFound(words);
    auto* message = LevelCompleteMessage ? LevelCompleteMessage->GetComponent<engine::Label>() : nullptr;
    if (completed && message) message->text = CompletionText(firstTime);
    const std::vector<std::string> levelWords = LevelDetails.ChallengeWordList();
    int found = 0;
    for (const std::string& word : levelWords) {
        if (!Holds(menu.ChallengeWordsFound, word)) continue;
        if (ChallengeWordPrefab && ChallengeWordListControl) {
            ChallengeWordScript& entry = ChallengeWordPrefab(*ChallengeWordListControl);
            entry.Object().scale = {1.5f, 1.5f, 1.0f};
            entry.SetChallengeWord(word);
            entry.SetHasBeenFound(true);
        }
        ++found;
    }
    if (GoWordsFound) GoWordsFound->FormatInPlace({std::to_string(found), std::to_string(levelWords.size())});
}

std::string ChallengeController::CompletionText(bool firstTime) const {
    if (!firstTime) return "Level complete again!\nWell played.";
    if (!Menu()->AllLevelsCompleted()) return "Level complete!\nThe next level is open.";
    if (Menu()->AllWordsFound()) return "All nine levels done!\nYour badge waits in the menu.";
    return "All nine levels done!\nFind every word for the badge.";
}

void ChallengeController::ReplayLevel() {
    Session(*this).gameController->PlaySFX_ButtonClick();
    GetWorld().GetServices().log->Write("LevelDetails.LevelNumber->" + std::to_string(LevelDetails.LevelNumber));
    if (Menu()) Menu()->StartLevel(LevelDetails.LevelNumber - 1);
}

void ChallengeController::QuitToMenu() {
    Session(*this).gameController->PlaySFX_ButtonClick();
    Session(*this).gameController->GoToChallengeMenu();
}

}  // namespace wordwyrm
