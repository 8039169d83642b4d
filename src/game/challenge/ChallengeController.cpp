#include "ChallengeController.h"

#include <algorithm>

#include "ChallengeMenuController.h"
#include "ChallengeWidgets.h"
#include "board/TimerScript.h"
#include "board/ZibbolineScript.h"
#include "core/AnalyticsEvents.h"
#include "core/GameController.h"
#include "core/StoredLists.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

ChallengeController* ChallengeController::instance = nullptr;

namespace {
bool Holds(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}

template <class T>
void Show(T* shown, bool on) {
    BoardController::Show(shown, on);
}
}  // namespace

ChallengeController::ChallengeController() = default;

ChallengeController::~ChallengeController() {
    if (instance == this) instance = nullptr;
}

ChallengeMenuController* ChallengeController::Menu() const { return ChallengeMenuController::instance.get(); }

bool ChallengeController::Claim() { return ClaimInstance(instance, *this); }

void ChallengeController::Begin() {
    BoardController& board = Board();
    board.Listen([this](const BoardEvent& event) { Count(event); });
    if (!Menu()) {
        // A round is only ever started from the challenge menu, which selects its level.
        board.GetWorld().GetServices().log->Write("Challenge: no challenge level selected; back to the challenge menu");
        board.GamePlaying = false;
        GameController::instance->GoToChallengeMenu();
        return;
    }
    LevelDetails = Menu()->GetChallengeLevel();
    if (board.ScoreText) {
        ScoreTextPattern = board.ScoreText->text;
        board.ScoreText->text = engine::FormatText(ScoreTextPattern, {"0"});
    }
    if (LevelTargetText) LevelTargetText->FormatInPlace({std::to_string(LevelDetails.GemsTarget)});
    board.StartRound();
}

void ChallengeController::Announce() {
    BoardController& board = Board();
    board.GetWorld().GetServices().analytics->Report(
        events::kLevelStart,
        {{"level", Menu()->Challenges.shortname + "-" + std::to_string(LevelDetails.LevelNumber)}});
    if (board.LevelText) board.LevelText->FormatInPlace({std::to_string(LevelDetails.LevelNumber)});
    if (LevelTargetText) LevelTargetText->FormatInPlace({std::to_string(LevelDetails.GemsTarget)});
    TargetScore = LevelDetails.GemsTarget;
}

void ChallengeController::Count(const BoardEvent& event) {
    if (const auto* scored = std::get_if<WordScored>(&event)) {
        const std::string lower = ToLower(scored->word);
        if (Holds(LevelDetails.ChallengeWordList(), lower)) ChallengeWords.push_back(lower);
    } else if (std::holds_alternative<GemsCollected>(event) && Board().ScoreText) {
        Board().ScoreText->text = engine::FormatText(ScoreTextPattern, {std::to_string(Board().model.score)});
    }
}

bool ChallengeController::TargetMet() const { return Board().model.score >= TargetScore; }

void ChallengeController::EndRound() {
    BoardController& board = Board();
    board.timerScript->SetSize(0.0f);
    board.GamePlaying = false;
    Show(WellDone, false);
    Show(TimesUp, true);
    Show(board.boardHolder ? board.boardHolder : &board.Object(), false);
    Show(board.Zibboline, false);
    Show(board.GameScoresPanel, false);
    Show(board.gameOverPanel, true);
    if (GoTarget) GoTarget->FormatInPlace({std::to_string(LevelDetails.GemsTarget)});
    if (GoCollected) GoCollected->FormatInPlace({std::to_string(board.model.score)});
    Show(LevelCompleteMessage, false);
    Show(LevelFailedMessage, true);
    ChallengeMenuController& menu = *Menu();
    const bool completed = board.model.score >= LevelDetails.GemsTarget;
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
    GameController::instance->PlaySFX_ButtonClick();
    Board().GetWorld().GetServices().log->Write("LevelDetails.LevelNumber->" +
                                                std::to_string(LevelDetails.LevelNumber));
    if (Menu()) Menu()->StartLevel(LevelDetails.LevelNumber - 1);
}

void ChallengeController::QuitToMenu() {
    GameController::instance->PlaySFX_ButtonClick();
    GameController::instance->GoToChallengeMenu();
}

}  // namespace wordwyrm
