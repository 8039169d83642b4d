/*
 * Runs one round of a numbered level, from choosing its record to showing its result. Begin
 * subscribes to the board's events, picks the level and either starts play or leaves a tutorial or
 * rating panel up, from which StartGame continues. During play Count gathers words and gems from
 * the events. EndRound turns these tallies into queued bonus lines, and RecordLevelResult fixes
 * the outcome from the score plus that queue. ProcessLevelScore later only displays the recorded
 * outcome, so it must run after EndRound.
 */
#include "GameBoardController.h"

#include <algorithm>

#include "GameSession.h"
#include "LetterTile.h"
#include "TimerScript.h"
#include "ZibbolineScript.h"
#include "core/AnalyticsEvents.h"
#include "core/GameController.h"
#include "core/PlayerProgress.h"
#include "core/StoredLists.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Label.h"
#include "results/ResultsObjectScript.h"
#include "results/StarScript.h"

namespace wordwyrm {

namespace {
std::string Decimal(std::int64_t n) { return std::to_string(n); }
}  // namespace

GameBoardController::GameBoardController() = default;

// The session pointer is cleared only while it still names this controller; otherwise the pointer
// of another one that has since taken the place would be lost.
GameBoardController::~GameBoardController() {
    if (Session(Board()).gameBoardController == this) Session(Board()).gameBoardController = nullptr;
}

bool GameBoardController::Claim() { return ClaimInstance(Session(Board()).gameBoardController, *this); }

void GameBoardController::Begin() {
    Board().Listen([this](const BoardEvent& event) { Count(event); });
    if (!PickLevel()) return;
    // The keys are the word lengths that EndRound has a result line for.
    for (int length = 3; length <= 8; ++length) LetterCounter[length] = 0;
    PassGate();
}

// CurrentLevel is an index from zero, so with 200 records 0 to 199 are playable and 200 goes to
// the endless scene. On false, LevelDetails has not been filled and Begin stops before the gate.
bool GameBoardController::PickLevel() {
    GameController& game = *Session(Board()).gameController;
    Level = Session(Board()).progress.CurrentLevel;
    if (Level < 0 || Level >= static_cast<std::int32_t>(game.Levels.levelDetails.size())) {
        // Beyond the numbered levels the endless mode carries the numbering on.
        Board().StartSequence(game.LoadYourAsyncScene("EndlessMode"));
        return false;
    }
    LevelDetails = game.Levels.levelDetails[static_cast<std::size_t>(Level)];
    return true;
}

// At most one panel is shown, and the tutorial wins over the rating prompt. With either panel up
// the round does not start here: play waits for a later call of StartGame.
void GameBoardController::PassGate() {
    const engine::Services& services = Board().GetWorld().GetServices();
    std::string asked = services.store->GetString(keys::kAskedForReview, "");
    bool ratingLevel =
        LevelDetails.LevelNumber == 6 || LevelDetails.LevelNumber == 66 || LevelDetails.LevelNumber == 156;
    if (LevelDetails.HasTutorial()) {
        View().TutorialPanel.SetActive(true);
        ShowPlay(false);
        // Works on a copy, so the level record keeps its '+' marks; each one becomes a line break
        // on the label.
        std::string text = LevelDetails.TutorialText;
        for (char& c : text)
            if (c == '+') c = '\n';
        View().ZibboSaysText.text = text;
        View().StarsTip.SetActive(IsFirstTutorial());
        services.analytics->Report(events::kTutorialStart, {{"tutorial", "Level:" + Decimal(Level)}});
    } else if (ratingLevel && asked.empty()) {
        View().AndroidRatingPanel.SetActive(true);
        ShowPlay(false);
        services.analytics->Report("AndroidRatingRequest", {});
        // Any non-empty value under this key stops the prompt at later rating levels, so the date
        // is stored as soon as the panel is shown, whatever the player answers.
        services.store->SetString(keys::kAskedForReview, DateText(services.clock->TodayUtc()));
    } else {
        StartGame();
    }
}

// Compares the index of the first record that has a tutorial with Level. If no record has one, the
// search ends at the list's size, one past the last index.
bool GameBoardController::IsFirstTutorial() const {
    const auto& levels = Session(Board()).gameController->Levels.levelDetails;
    const auto first = std::find_if(levels.begin(), levels.end(), [](const auto& l) { return l.HasTutorial(); });
    return first - levels.begin() == Level;
}

// Switches the mascot, the score panel and the playing flag together, so the board takes no play
// behind a gate panel. The game-over panel is hidden in both cases.
void GameBoardController::ShowPlay(bool playing) {
    const BoardView& view = Board().View();
    view.gameOverPanel.SetActive(false);
    view.Zibboline.Object().SetActive(playing);
    view.GameScoresPanel.SetActive(playing);
    Board().GamePlaying = playing;
}

void GameBoardController::StartGame() {
    View().AndroidRatingPanel.SetActive(false);
    Board().StartRound();
}

void GameBoardController::Announce() {
    Board().GetWorld().GetServices().analytics->Report(events::kLevelStart, {{"level", Level}});
    // Level counts from zero and the label from one. The sum is made in 64 bits because Level may
    // be the largest 32-bit value, where adding one would overflow.
    Board().View().LevelText.FormatInPlace({Decimal(std::int64_t{Level} + 1)});
    std::int32_t high = Session(Board()).progress.GetLevelHighScore(LevelDetails.LevelNumber);
    // A stored score above the first star's goal becomes the target to beat; a score equal to the
    // goal still shows the goal.
    if (high > LevelDetails.StarOne)
        View().StarTargetText.text = engine::FormatText("Highscore:{0}", {Decimal(high)});
    else
        View().StarTargetText.FormatInPlace({Decimal(LevelDetails.StarOne)});
    View().TutorialPanel.SetActive(false);
}

// Words and gem chains update the tallies and the score label; other events leave both alone.
// WordCounter has one entry per distinct word, so its size is the number of unique words, while
// LetterCounter counts repeats too.
void GameBoardController::Count(const BoardEvent& event) {
    if (const auto* scored = std::get_if<WordScored>(&event)) {
        const std::string& word = scored->word;
        // The list is in lower case, so the word is lowered for the search. A word played twice is
        // recorded twice.
        if (std::find(RudeWordList.begin(), RudeWordList.end(), ToLower(word)) != RudeWordList.end())
            RudeWords.push_back(ToUpper(word));
        ++LetterCounter[static_cast<int>(word.size())];
        ++WordCounter[word];
        summary.Add(word, scored->scored);
    } else if (const auto* gems = std::get_if<GemsCollected>(&event)) {
        // Counts gems, not chains: a chain of four adds 4.
        gemCounter += static_cast<int>(gems->cells.size());
    } else {
        return;
    }
    Board().View().ScoreText.text = ScoreLine(Board().model.score);
}

std::string GameBoardController::ScoreLine(std::int32_t score) {
    return engine::FormatText("Score: {0}", {Decimal(score)});
}

void GameBoardController::ShowCountedBonus(std::int32_t bonus) {
    Board().countedBonus = bonus;
    View().FinalScore.text = engine::FormatText("SCORE: {0}", {Decimal(Board().ShownScore())});
}

// Ends play first, then queues the result lines with their bonus points, records the result and
// starts the sequence last. For CAT, CAT and HOUSE without gems the queue holds 2 x 2 for the
// three-letter words, 1 x 10 for the five-letter word and 2 x 5 for unique words, 24 points in
// all.
void GameBoardController::EndRound() {
    GameController& game = *Session(Board()).gameController;
    BoardController& board = Board();
    board.GamePlaying = false;
    board.Object().SetActive(false);
    View().NewHighScorePanel.SetActive(false);
    View().HighScore.Object().SetActive(false);
    board.View().timerScript.SetSize(0.0f);
    board.View().Zibboline.Object().SetActive(false);
    board.View().GameScoresPanel.SetActive(false);
    board.View().gameOverPanel.SetActive(true);
    View().FinalScore.text = engine::FormatText("SCORE: {0}", {Decimal(board.model.score)});
    View().StarRatings.ShowGoals(Goals());
    ResultsObjectScript& results = View().ResultsText;
    results.SetFullText("Time's up!\n\nYou played....", 0);
    game.PlaySFX_ZibboTimesUp();
    struct Line {
        int length;
        const char* text;
        int multiplier;
    };
    // In each text {0} takes the count and {1} the plural "s", left empty for a count of one. The
    // multiplier is the bonus for each word of that length.
    const Line lines[] = {{3, "{0}\nTHREE letter word{1}.", 2},  {4, "{0}\nFOUR letter word{1}.", 5},
                          {5, "{0}\nFIVE letter word{1}.", 10},  {6, "{0}\nSIX letter word{1}.", 25},
                          {7, "{0}\nSEVEN letter word{1}.", 50}, {8, "{0}\nEIGHT letter word{1}.", 100}};
    int wordsPlayed = 0;
    for (const Line& line : lines) {
        int count = LetterCounter[line.length];
        wordsPlayed += count;
        if (count > 0)
            results.SetFullText(engine::FormatText(line.text, {Decimal(count), count == 1 ? "" : "s"}),
                                count * line.multiplier);
    }
    auto distinct = static_cast<int>(WordCounter.size());
    if (distinct > 0)
        results.SetFullText(engine::FormatText("You made\n{0}\nunique words", {Decimal(distinct)}), distinct * 5);
    if (gemCounter > 0)
        results.SetFullText(engine::FormatText("And you collected\n{0}\ngems!", {Decimal(gemCounter)}),
                            gemCounter * 10);
    if (wordsPlayed == 0)
        results.SetFullText(engine::FormatText("No words were played.{0}{0}Ah boo!", {"\n"}), 0, true);
    game.SaveWordCount(LetterCounter[3], LetterCounter[4], LetterCounter[5], LetterCounter[6], LetterCounter[7],
                       LetterCounter[8]);
    game.SaveGemCount(gemCounter);
    if (!RudeWords.empty()) {
        results.RudeWords = RudeWords;
        game.SaveNaughtyFound(Join(RudeWords, ','));
    }
    summary.FindMissed(game.Solver(), board.model.Letters(), Rules());
    results.SummaryText = summary.Text();
    // Must come after the last bonus line is queued, since ScoreWithBonuses adds up the queue; a
    // line queued later would be missing from the stars and the stored high score.
    RecordLevelResult();
    results.PlayObject();
}

std::int32_t GameBoardController::ScoreWithBonuses() const {
    std::int32_t total = Board().model.score;
    for (int points : View().ResultsText.DisplayPoints) total += points;
    return total;
}

// The old high score is read before a new one is saved, so that it can still be shown afterwards.
// With a first goal of 500 and an old best of 600, a final 450 fails, 600 completes without a
// record and 650 is saved.
void GameBoardController::RecordLevelResult() {
    engine::Analytics& analytics = *Board().GetWorld().GetServices().analytics;
    finalScore = ScoreWithBonuses();
    previousHighScore = Session(Board()).progress.GetLevelHighScore(Level);
    stars = LevelDetails.GetStars(finalScore);
    newHighScore = previousHighScore < finalScore && finalScore >= LevelDetails.StarOne;
    if (finalScore < LevelDetails.StarOne) {
        analytics.Report(events::kLevelFail, {{"level", Level}});
    } else if (!newHighScore) {
        analytics.Report(events::kLevelComplete, {{"level", Level}, {"stars", stars}});
    } else {
        Session(Board()).progress.SaveHighScore(finalScore, Level);
        analytics.Report(events::kLevelComplete, {{"level", Level}, {"stars", stars}, {"highscore", finalScore}});
    }
}

// Decides nothing anew: it reads the fields set by RecordLevelResult. Without a star the button
// for the next level is hidden.
void GameBoardController::ProcessLevelScore() {
    GameController& game = *Session(Board()).gameController;
    const LevelView& view = View();
    view.StarRatings.SetStarRating(stars);
    if (stars == 0) view.PlayNextButton.SetActive(false);
    view.HighScore.Object().SetActive(true);
    view.HighScore.text =
        engine::FormatText("HIGH SCORE: {0}", {Decimal(newHighScore ? finalScore : previousHighScore)});
    view.NewHighScorePanel.SetActive(newHighScore);
    if (newHighScore) {
        game.PlaySFX_HighScore();
        return;
    }
    game.PlaySFX_GameOver();
    // Reached only without a new record. The label keeps its own text unless the first goal was
    // met, when "Well done" replaces it.
    view.UIButtons_BadLuckMessage.Object().SetActive(true);
    if (finalScore >= LevelDetails.StarOne) view.UIButtons_BadLuckMessage.text = "Well done";
}

}  // namespace wordwyrm
