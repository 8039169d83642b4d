/*
 * Runs one round of the daily board, from choosing the day's level to showing and sharing the
 * result. PickLevel fixes the date, level and random source; Announce then decides whether the
 * round counts, RecordLevelResult stores a counting round, and ProcessLevelScore fills the results
 * view from the stored record. today_ and counts_ carry those early decisions through the round,
 * so the later steps depend on the earlier ones having run.
 */
#include "DailyModeController.h"

#include "DailyRecord.h"
#include "GameSession.h"
#include "ShareText.h"
#include "art/BoardPictures.h"
#include "core/GameController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "results/ResultsObjectScript.h"
#include "results/StarScript.h"

namespace wordwyrm {

namespace {
// Wraps the world's store afresh on each call; the controller keeps no copy of the record.
DailyRecord Record(const BoardController& board) { return DailyRecord(*board.GetWorld().GetServices().store); }
}  // namespace

DailyModeController::~DailyModeController() {
    // Cleared only while it still points here, so another controller that has taken the slot stays
    // registered.
    if (Session(Board()).dailyModeController == this) Session(Board()).dailyModeController = nullptr;
}

bool DailyModeController::Claim() { return ClaimInstance(Session(Board()).dailyModeController, *this); }

bool DailyModeController::PickLevel() {
    // The clock is read only here: a round that runs past midnight UTC keeps the day it began on.
    const engine::Date date = Board().GetWorld().GetServices().clock->TodayUtc();
    // The solver's word list helps pick the board, since candidates are judged by their word
    // counts; a different list can give the same date another board.
    today_ = daily::BoardOf(date, Session(Board()).gameController->Solver());
    LevelDetails = today_.level;
    // FirstBoard seeds its source with this same number, which ties the dealt board to the one
    // whose words were counted. Until this line runs, OwnRandom returns null.
    random_.emplace(today_.boardSeed);
    return true;
}

void DailyModeController::Announce() {
    // Asked before Start touches the record, and kept so that the whole round works from one
    // answer.
    counts_ = Record(Board()).CountsOn(Day());
    if (counts_) Record(Board()).Start(Day());
    Board().GetWorld().GetServices().analytics->Report(
        "DailyStart", {{"date", daily::IsoDate(today_.date)}, {"practice", counts_ ? 0 : 1}});
    engine::Label& title = Board().View().LevelText;
    // A counting round uses the label's own text as the format; practice replaces it, giving for
    // example "Practice 3 Jan".
    title.text = engine::FormatText(counts_ ? title.text : "Practice {0}", {daily::DayAndMonth(today_.date)});
    View().StarTargetText.FormatInPlace({std::to_string(LevelDetails.StarOne)});
    View().TutorialPanel.SetActive(false);
}

void DailyModeController::RecordLevelResult() {
    finalScore = ScoreWithBonuses();
    stars = LevelDetails.GetStars(finalScore);
    const auto longest = static_cast<std::int32_t>(summary.Longest().size());
    if (counts_) Record(Board()).Finish(finalScore, stars, longest);
    Board().GetWorld().GetServices().analytics->Report("DailyResult", {{"date", daily::IsoDate(today_.date)},
                                                                       {"score", finalScore},
                                                                       {"stars", stars},
                                                                       {"practice", counts_ ? 0 : 1}});
}

void DailyModeController::ProcessLevelScore() {
    GameController& game = *Session(Board()).gameController;
    const LevelView& view = View();
    // Read after RecordLevelResult, so a counting round's score and streak are included; in
    // practice day.score is the stored result while stars is this round's.
    const DailyResult day = Record(Board()).Read();
    view.StarRatings.SetStarRating(stars);
    view.NewHighScorePanel.SetActive(false);
    view.HighScore.Object().SetActive(true);
    const std::int32_t streak = day.StreakOn(Day());
    view.HighScore.text =
        engine::FormatText("Streak: {0} day{1} (best {2})",
                           {std::to_string(streak), streak == 1 ? "" : "s", std::to_string(day.bestStreak)});
    view.UIButtons_BadLuckMessage.Object().SetActive(true);
    const std::string& longest = summary.Longest();
    if (!counts_)
        view.UIButtons_BadLuckMessage.text =
            engine::FormatText("A practice round: today's result\nstays at {0} points.", {std::to_string(day.score)});
    else if (longest.empty())
        view.UIButtons_BadLuckMessage.text = "No words today.\nA new board comes tomorrow!";
    else
        view.UIButtons_BadLuckMessage.text = "Longest word: " + longest;
    if (stars > 0)
        game.PlaySFX_HighScore();
    else
        game.PlaySFX_GameOver();
}

daily::ShareText DailyModeController::Shared() const {
    // Built from the record, not from finalScore, so sharing after a practice round still sends
    // the day's result.
    const DailyResult day = Record(Board()).Read();
    return daily::ShareText(today_.date, day.score, day.stars, day.longestWord, day.StreakOn(Day()));
}

void DailyModeController::Share() {
    const daily::ShareText shared = Shared();
    engine::Sharing* sharing = Board().GetWorld().GetServices().sharing;
    const engine::Sharing::Outcome outcome = sharing ? sharing->Share(shared.Text()) : engine::Sharing::Outcome::Failed;
    // With no view attached the text has still been sent; only the display is skipped.
    if (!shared_) return;
    shared_->heading.text = outcome == engine::Sharing::Outcome::Copied        ? "Copied to the clipboard:"
                            : outcome == engine::Sharing::Outcome::SheetOpened ? "Shared:"
                                                                               : "Could not copy it. Your result:";
    shared_->title.text = shared.title;
    // With two stars, images 0 and 1 are full and image 2 is empty.
    for (int i = 0; i < 3; ++i)
        shared_->stars[static_cast<std::size_t>(i)]->image =
            i < shared.stars ? &pictures::StarFull() : &pictures::StarEmpty();
    shared_->points.text = shared.points;
    shared_->rest.text = shared.longest + "\n" + shared.streak;
    if (engine::Label* summary = View().ResultsText.Summary) summary->Object().SetActive(false);
    shared_->panel.SetActive(true);
}

}  // namespace wordwyrm
