#include "GameBoardController.h"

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

GameBoardController::GameBoardController() {
    Listen([this](const BoardEvent& event) { Count(event); });
}

GameBoardController::~GameBoardController() {
    if (Session(*this).gameBoardController == this) Session(*this).gameBoardController = nullptr;
}

void GameBoardController::Start() {
    if (!Session(*this).gameBoardController)
        Session(*this).gameBoardController = this;
    else
        Object().Destroy();
    ResetPots();
    GameController& game = *Session(*this).gameController;
    Level = Session(*this).progress.CurrentLevel;
    if (Level < 0 || Level >= static_cast<std::int32_t>(game.Levels.levelDetails.size())) {
        // Beyond the numbered levels the endless mode carries the numbering on.
        StartSequence(game.LoadYourAsyncScene("EndlessMode"));
        return;
    }
    LevelDetails = game.Levels.levelDetails[static_cast<std::size_t>(Level)];
    for (int length = 3; length <= 8; ++length) LetterCounter[length] = 0;
    PassGate();
}

void GameBoardController::PassGate() {
    const engine::Services& services = GetWorld().GetServices();
    std::string asked = services.store->GetString(keys::kAskedForReview, "");
    bool ratingLevel =
        LevelDetails.LevelNumber == 6 || LevelDetails.LevelNumber == 66 || LevelDetails.LevelNumber == 156;
    if (LevelDetails.HasTutorial()) {
        Show(TutorialPanel, true);
        ShowPlay(false);
        std::string text = LevelDetails.TutorialText;
        for (char& c : text)
            if (c == '+') c = '\n';
        if (ZibboSaysText) ZibboSaysText->text = text;
        services.analytics->Report(events::kTutorialStart, {{"tutorial", "Level:" + Decimal(Level)}});
    } else if (ratingLevel && asked.empty()) {
        Show(AndroidRatingPanel, true);
        ShowPlay(false);
        services.analytics->Report("AndroidRatingRequest", {});
        services.store->SetString(keys::kAskedForReview, DateText(services.clock->TodayUtc()));
    } else {
        StartGame();
    }
}

void GameBoardController::ShowPlay(bool playing) {
    Show(gameOverPanel, false);
    Show(Zibboline, playing);
    Show(GameScoresPanel, playing);
    GamePlaying = playing;
}

void GameBoardController::StartGame() {
    Show(AndroidRatingPanel, false);
    Show(gameOverPanel, false);
    GamePlaying = true;
    Show(GameScoresPanel, true);
    Show(Zibboline, true);
    GetWorld().GetServices().analytics->Report(events::kLevelStart, {{"level", Level}});
    if (LevelText) LevelText->FormatInPlace({Decimal(std::int64_t{Level} + 1)});
    std::int32_t high = Session(*this).progress.GetLevelHighScore(LevelDetails.LevelNumber);
    if (StarTargetText) {
        if (high > LevelDetails.StarOne)
            StarTargetText->text = engine::FormatText("Highscore:{0}", {Decimal(high)});
        else
            StarTargetText->FormatInPlace({Decimal(LevelDetails.StarOne)});
    }
    Show(GameScoresPanel, true);
    Show(Zibboline, true);
    Show(gameOverPanel, false);
    Show(TutorialPanel, false);
    CreatePotLetters();
    BoardSetup();
}

void GameBoardController::Count(const BoardEvent& event) {
    if (const auto* scored = std::get_if<WordScored>(&event)) {
        const std::string& word = scored->word;
        if (std::find(RudeWordList.begin(), RudeWordList.end(), ToLower(word)) != RudeWordList.end())
            RudeWords.push_back(ToUpper(word));
        ++LetterCounter[static_cast<int>(word.size())];
        ++WordCounter[word];
    } else if (const auto* gems = std::get_if<GemsCollected>(&event)) {
        gemCounter += static_cast<int>(gems->cells.size());
    } else {
        return;
    }
    if (ScoreText) ScoreText->text = engine::FormatText("Score: {0}", {Decimal(model.score)});
}

void GameBoardController::ShowCountedBonus(std::int32_t bonus) {
    bonusShown_ = bonus;
    if (FinalScore) FinalScore->text = engine::FormatText("SCORE: {0}", {Decimal(ShownScore())});
}

void GameBoardController::Update(float) {
    if (!GamePlaying) return;
    timerScript->CallTimer();
    if (timerScript->xScale > 0.0f) return;
    TimeIsUp();
}

void GameBoardController::TimeIsUp() {
    GameController& game = *Session(*this).gameController;
    GamePlaying = false;
    Object().SetActive(false);
    Show(NewHighScorePanel, false);
    Show(HighScore, false);
    timerScript->SetSize(0.0f);
    Show(Zibboline, false);
    Show(GameScoresPanel, false);
    Show(gameOverPanel, true);
    if (FinalScore) FinalScore->text = engine::FormatText("SCORE: {0}", {Decimal(model.score)});
    ResultsText->SetFullText("Time's up!\n\nYou played....", 0);
    game.PlaySFX_ZibboTimesUp();
    struct Line {
        int length;
        const char* text;
        int multiplier;
    };
    const Line lines[] = {{3, "{0}\nTHREE letter words.", 2},  {4, "{0}\nFOUR letter words.", 5},
                          {5, "{0}\nFIVE letter words.", 10},  {6, "{0}\nSIX letter words.", 25},
                          {7, "{0}\nSEVEN letter words.", 50}, {8, "{0}\nEIGHT letter words.", 100}};
    int wordsPlayed = 0;
    for (const Line& line : lines) {
        int count = LetterCounter[line.length];
        wordsPlayed += count;
        if (count > 0)
            ResultsText->SetFullText(engine::FormatText(line.text, {Decimal(count)}), count * line.multiplier);
    }
    auto distinct = static_cast<int>(WordCounter.size());
    if (distinct > 0)
        ResultsText->SetFullText(engine::FormatText("You made\n{0}\nunique words", {Decimal(distinct)}), distinct * 5);
    if (gemCounter > 0)
        ResultsText->SetFullText(engine::FormatText("And you collected\n{0}\ngems!", {Decimal(gemCounter)}),
                                 gemCounter * 10);
    if (wordsPlayed == 0)
        ResultsText->SetFullText(engine::FormatText("No words were played.{0}{0}Ah boo!", {"\n"}), 0, true);
    game.SaveWordCount(LetterCounter[3], LetterCounter[4], LetterCounter[5], LetterCounter[6], LetterCounter[7],
                       LetterCounter[8]);
    game.SaveGemCount(gemCounter);
    if (!RudeWords.empty()) {
        ResultsText->RudeWords = RudeWords;
        game.SaveNaughtyFound(Join(RudeWords, ','));
    }
    RecordLevelResult();
    ResultsText->PlayObject();
}

void GameBoardController::RecordLevelResult() {
    engine::Analytics& analytics = *GetWorld().GetServices().analytics;
    finalScore = model.score;
    if (ResultsText)
        for (int points : ResultsText->DisplayPoints) finalScore += points;
    previousHighScore = Session(*this).progress.GetLevelHighScore(Level);
    stars = LevelDetails.GetStars(finalScore);
    newHighScore = previousHighScore < finalScore && finalScore >= LevelDetails.StarOne;
    if (finalScore < LevelDetails.StarOne) {
        analytics.Report(events::kLevelFail, {{"level", Level}});
    } else if (!newHighScore) {
        analytics.Report(events::kLevelComplete, {{"level", Level}, {"stars", stars}});
    } else {
        Session(*this).progress.SaveHighScore(finalScore, Level);
        analytics.Report(events::kLevelComplete, {{"level", Level}, {"stars", stars}, {"highscore", finalScore}});
    }
}

void GameBoardController::ProcessLevelScore() {
    GameController& game = *Session(*this).gameController;
    if (StarRatings) StarRatings->SetStarRating(stars);
    if (stars == 0) Show(PlayNextButton, false);
    Show(HighScore, true);
    if (HighScore)
        HighScore->text =
            engine::FormatText("HIGH SCORE: {0}", {Decimal(newHighScore ? finalScore : previousHighScore)});
    Show(NewHighScorePanel, newHighScore);
    if (newHighScore) {
        game.PlaySFX_HighScore();
        return;
    }
    game.PlaySFX_GameOver();
    Show(UIButtons_BadLuckMessage, true);
    if (finalScore >= LevelDetails.StarOne && UIButtons_BadLuckMessage) UIButtons_BadLuckMessage->text = "Well done";
}

}  // namespace wordwyrm
