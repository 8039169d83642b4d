#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "BoardController.h"
#include "ModeRules.h"
#include "core/LevelDetails.h"
#include "results/ResultsHost.h"
#include "results/RoundSummary.h"

namespace wordwyrm {

class ResultsObjectScript;
class StarScript;

// What the numbered and endless scenes show of their own: the target, the tutorial and the rating
// prompt before play, and the results.
struct LevelView {
    engine::Label& StarTargetText;
    engine::GameObject& TutorialPanel;
    engine::Label& ZibboSaysText;
    engine::GameObject& StarsTip;  // what stars are for, told with the first tutorial
    engine::GameObject& AndroidRatingPanel;
    engine::Label& FinalScore;
    StarScript& StarRatings;
    ResultsObjectScript& ResultsText;
    engine::Label& HighScore;
    engine::GameObject& NewHighScorePanel;
    engine::Label& UIButtons_BadLuckMessage;
    engine::GameObject& PlayNextButton;
};

// The mode of the numbered levels (scene "Game"): picks the level, passes the tutorial and
// rating-prompt gate, plays the round on the board and, when the time is up, queues the results
// and rates the level. The endless mode is this mode with another level source
// (RandomModeController).
class GameBoardController : public BoardMode, public ResultsHost, public AttachedView<LevelView> {
public:
    GameBoardController();
    ~GameBoardController() override;

    // --- State ---
    std::vector<std::string> RudeWordList{"pants", "bottom", "bum",  "boobs", "willy", "shlong",
                                          "poo",   "wee",    "poop", "boob",  "wang",  "fart"};
    std::vector<std::string> RudeWords;
    std::int32_t Level = 0;
    wordwyrm::LevelDetails LevelDetails;
    std::map<std::string, int> WordCounter;
    std::map<int, int> LetterCounter;
    int gemCounter = 0;
    RoundSummary summary;
    int stars = 0;
    // The level's result, decided and stored when the time is up.
    std::int32_t finalScore = 0;
    std::int32_t previousHighScore = 0;
    bool newHighScore = false;

    bool Claim() override;
    void Begin() override;
    void Announce() override;
    void EndRound() override;
    // Play starts, past the tutorial or the rating prompt.
    void StartGame();
    // The HUD's score line for a score.
    static std::string ScoreLine(std::int32_t score);
    void ShowCountedBonus(std::int32_t bonus) override;
    // Rates the level on the score the results will count up to (the score so far and every
    // queued bonus), stores a new high score and reports the result: at once when the time is
    // up, so that leaving during the results keeps the pass.
    virtual void RecordLevelResult();
    // The score the results count up to: the score so far and every queued bonus.
    std::int32_t ScoreWithBonuses() const;
    // Shows the recorded result, when the results sequence has counted the bonuses in.
    void ProcessLevelScore() override;

    int GemRangeMin() const override { return LevelDetails.GemRangeMin(); }
    int GemRangeMax() const override { return LevelDetails.GemRangeMax(); }
    std::int32_t CurrentScore() const override { return Board().model.score; }
    int StarsFor(std::int32_t s) const override { return LevelDetails.GetStars(s); }
    std::vector<std::int32_t> Goals() const override {
        return {LevelDetails.StarOne, LevelDetails.StarTwo, LevelDetails.StarThree};
    }

    std::string SupplyLetters() const override { return LevelDetails.BaseLetters; }
    std::string SupplyVowels() const override { return LevelDetails.BaseVowels; }
    std::string SupplyConsonants() const override { return LevelDetails.BaseConsonants; }
    const BoardRules& Rules() const override { return rules_; }

protected:
    // Picks the level record of the scene's start; false when another scene takes over.
    virtual bool PickLevel();

private:
    // The tutorial or rating-prompt gate of scene start: it starts play unless a panel takes
    // the player first.
    void PassGate();
    // The round's record of a word played or gems collected.
    void Count(const BoardEvent& event);
    void ShowPlay(bool playing);
    // The level's is the first tutorial of the game.
    bool IsFirstTutorial() const;
    LevelRules rules_;
};

}  // namespace wordwyrm
