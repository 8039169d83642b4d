/*
 * Plays one challenge level on the board, from the level chosen in the session to the filled end
 * panel. Begin copies that level, subscribes to the board's events and starts the round; Count
 * then keeps the shown score current and gathers challenge words. EndRound hands the results to
 * the menu's controller, which stores them, and builds the message and the word list from what
 * that controller then knows.
 */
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
// The comparison is exact, so case matters: callers pass words already in lower case.
bool Holds(const std::vector<std::string>& list, const std::string& word) {
    return std::find(list.begin(), list.end(), word) != list.end();
}
}  // namespace

ChallengeController::ChallengeController() = default;

ChallengeController::~ChallengeController() {
    // Another controller may have claimed the session's slot, so it is cleared only while it still
    // points here.
    if (Session(Board()).challengeController == this) Session(Board()).challengeController = nullptr;
}

ChallengeMenuController* ChallengeController::Menu() const { return Session(Board()).challengeMenuController.get(); }

bool ChallengeController::Claim() { return ClaimInstance(Session(Board()).challengeController, *this); }

void ChallengeController::Begin() {
    BoardController& board = Board();
    board.Listen([this](const BoardEvent& event) { Count(event); });
    const std::optional<ChallengeChoice>& chosen = Session(board).challengeLevel;
    if (!chosen) {
        // A round is only ever started from the challenge menu, which selects its level.
        board.GetWorld().GetServices().log->Write("Challenge: no challenge level selected; back to the challenge menu");
        // No round is started on this path, so the level details keep their defaults and the board
        // must not go on playing.
        board.GamePlaying = false;
        Session(board).gameController->GoToChallengeMenu();
        return;
    }
    LevelDetails = chosen->level;
    board.GetWorld().GetServices().log->Write(chosen->Text());
    // The label's text is both the pattern and the place where the result goes, so the pattern is
    // saved before the first score overwrites it; Count formats each later score from the saved
    // copy.
    ScoreTextPattern = board.View().ScoreText.text;
    board.View().ScoreText.text = engine::FormatText(ScoreTextPattern, {"0"});
    View().LevelTargetText.FormatInPlace({std::to_string(LevelDetails.GemsTarget)});
    board.StartRound();
}

void ChallengeController::Announce() {
    BoardController& board = Board();
    // Needs a level chosen in the session, whose short name goes into the report: short name "abc"
    // and level 3 give "abc-3".
    board.GetWorld().GetServices().analytics->Report(
        events::kLevelStart,
        {{"level", Session(board).challengeLevel->shortname + "-" + std::to_string(LevelDetails.LevelNumber)}});
    board.View().LevelText.FormatInPlace({std::to_string(LevelDetails.LevelNumber)});
    View().LevelTargetText.FormatInPlace({std::to_string(LevelDetails.GemsTarget)});
    // TargetScore is 0 until this line, and a score of 0 would already meet that, so the round has
    // to be announced before TargetMet can be relied on.
    TargetScore = LevelDetails.GemsTarget;
}

void ChallengeController::Count(const BoardEvent& event) {
    if (const auto* scored = std::get_if<WordScored>(&event)) {
        // Repeats are kept here and removed in EndRound. The score is left alone, since in this
        // mode a word earns nothing.
        if (IsChallengeWord(scored->word)) ChallengeWords.push_back(ToLower(scored->word));
    } else if (std::holds_alternative<GemsCollected>(event)) {
        // Shows the model's total instead of adding up events, so the label cannot drift from the
        // score that TargetMet compares.
        Board().View().ScoreText.text = engine::FormatText(ScoreTextPattern, {std::to_string(Board().model.score)});
    }
}

bool ChallengeController::IsChallengeWord(const std::string& word) const {
    return Holds(LevelDetails.ChallengeWordList(), ToLower(word));
}

bool ChallengeController::TargetMet() const { return Board().model.score >= TargetScore; }

void ChallengeController::EndRound() {
    BoardController& board = Board();
    const ChallengeView& view = View();
    board.View().timerScript.SetSize(0.0f);
    board.GamePlaying = false;
    // The panel is first set up as a failed round; the completed branch below then swaps the
    // headings and messages. Both outcomes thus set every one of these objects, whatever state it
    // was in.
    view.WellDone.SetActive(false);
    view.TimesUp.SetActive(true);
    (board.boardHolder ? *board.boardHolder : board.Object()).SetActive(false);
    board.View().Zibboline.Object().SetActive(false);
    board.View().GameScoresPanel.SetActive(false);
    board.View().gameOverPanel.SetActive(true);
    view.GoTarget.FormatInPlace({std::to_string(LevelDetails.GemsTarget)});
    view.GoCollected.FormatInPlace({std::to_string(board.model.score)});
    view.LevelCompleteMessage.Object().SetActive(false);
    view.LevelFailedMessage.SetActive(true);
    ChallengeMenuController& menu = *Menu();
    // Reaching the target exactly is enough: 20 gems complete a target of 20.
    const bool completed = board.model.score >= LevelDetails.GemsTarget;
    bool firstTime = false;
    if (completed) {
        view.WellDone.SetActive(true);
        view.TimesUp.SetActive(false);
        view.LevelCompleteMessage.Object().SetActive(true);
        view.LevelFailedMessage.SetActive(false);
        // Stored before the message is built, because CompletionText asks the menu about the
        // overall progress.
        firstTime = menu.StoreLevelComplete(LevelDetails.LevelNumber);
        view.GoalCount.text = std::to_string(board.model.score);
        view.GoalBadge.SetActive(true);
        view.GoalCelebration.SetActive(true);
    }
    // Reduces the words to one of each, in the order they were made: cat, dog, cat becomes cat,
    // dog. StoreChallengeWordsFound relies on this, as it does not look for repeats within its
    // argument.
    std::vector<std::string> words;
    for (const std::string& word : ChallengeWords)
        if (!Holds(words, word)) words.push_back(word);
    // Also before CompletionText, so that a word made in this round can count towards the badge.
    // The call refreshes the menu's ChallengeWordsFound as well, which the list below reads.
    if (!words.empty()) menu.StoreChallengeWordsFound(words);
    if (completed) view.LevelCompleteMessage.text = CompletionText(firstTime);
    const std::vector<std::string> levelWords = LevelDetails.ChallengeWordList();
    int found = 0;
    for (const std::string& word : levelWords) {
        // Lists the level's words found in any round, not just this one, so the count shown can
        // exceed the words made now.
        if (!Holds(menu.ChallengeWordsFound, word)) continue;
        ChallengeWordScript& entry = view.ChallengeWordPrefab(view.ChallengeWordListControl);
        entry.Object().scale = {1.5f, 1.5f, 1.0f};
        entry.SetChallengeWord(word);
        entry.SetHasBeenFound(true);
        ++found;
    }
    view.GoWordsFound.FormatInPlace({std::to_string(found), std::to_string(levelWords.size())});
}

std::string ChallengeController::CompletionText(bool firstTime) const {
    // The order of the tests matters: a repeated level gets its own message first, and the words
    // are asked about only once all levels are done.
    if (!firstTime) return "Level complete again!\nWell played.";
    if (!Menu()->AllLevelsCompleted()) return "Level complete!\nThe next level is open.";
    if (Menu()->AllWordsFound()) return "All nine levels done!\nYour badge waits in the menu.";
    return "All nine levels done!\nFind every word for the badge.";
}

void ChallengeController::ReplayLevel() {
    Session(Board()).gameController->PlaySFX_ButtonClick();
    Board().GetWorld().GetServices().log->Write("LevelDetails.LevelNumber->" +
                                                std::to_string(LevelDetails.LevelNumber));
    // Level numbers start at 1 but StartLevel takes an index from 0, so level 3 is started as
    // index 2.
    if (Menu()) Menu()->StartLevel(LevelDetails.LevelNumber - 1);
}

void ChallengeController::QuitToMenu() {
    Session(Board()).gameController->PlaySFX_ButtonClick();
    Session(Board()).gameController->GoToChallengeMenu();
}

}  // namespace wordwyrm
