/*
 * Plays the end of a round as coroutines. Lines are queued through SetFullText, then PlayObject
 * starts RunSequence, which shows each line while AddToTotalScore counts its points in beside it.
 * The waits look at hurried_, so Hurry shortens the show without dropping a step. The board, the
 * labels and the session's game controller must be set before PlayObject.
 */
#include "ResultsObjectScript.h"

#include "GameSession.h"
#include "ResultsHost.h"
#include "StarScript.h"
#include "core/GameController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm {

void ResultsObjectScript::Start() {
    if (BonusParticles) BonusParticles->SetActive(false);
    if (UIButtons) UIButtons->SetActive(false);
}

// RunSequence reads the three lists by one index, so they must grow together.
void ResultsObjectScript::SetFullText(const std::string& fullText, int points, bool playNegativeResponse) {
    DisplayText.push_back(fullText);
    DisplayPoints.push_back(points);
    NegativeResponses.push_back(playNegativeResponse);
}

void ResultsObjectScript::PlayObject() {
    Object().SetActive(true);
    hurried_ = false;
    run_ = StartSequence(RunSequence());
}

void ResultsObjectScript::Hurry() {
    // Only the first tap of a run acts, and a tap after the sequence has ended does nothing.
    if (hurried_ || !GetWorld().Sequences().IsRunning(run_)) return;
    hurried_ = true;
    // The line counting in finishes first, as it would before the next step.
    WakeSequence(count_);
    // This ends the wait in progress; later ones are skipped because Pause sees hurried_.
    WakeSequence(run_);
}

engine::Sequence ResultsObjectScript::Pause(float seconds) {
    if (!hurried_) co_await engine::WaitSeconds(seconds);
}

void ResultsObjectScript::FadeIn() {
    Title->CrossFadeAlpha(1.0f, 0.5f);
    Points->CrossFadeAlpha(1.0f, 0.5f);
}

void ResultsObjectScript::FadeOut() {
    Title->CrossFadeAlpha(0.0f, 0.5f);
    Points->CrossFadeAlpha(0.0f, 0.5f);
}

void ResultsObjectScript::SetHeadPicture(const engine::VectorImage* picture) {
    if (!ZibboHead) return;
    if (auto* image = ZibboHead->GetComponent<engine::Image>()) image->image = picture;
}

engine::Sequence ResultsObjectScript::RunSequence() {
    GameController& game = *Session(*this).gameController;
    for (std::size_t i = 0; i < DisplayText.size(); ++i) {
        Title->text = DisplayText[i];
        bool showPoints = DisplayPoints[i] > 0;
        bool negative = NegativeResponses[i];
        Points->Object().SetActive(showPoints);
        Points->text = engine::FormatText("+{0} points!", {std::to_string(DisplayPoints[i])});
        count_ = StartSequence(AddToTotalScore(DisplayPoints[i]));
        FadeIn();
        co_await Pause(delay);
        // A negative line plays no congratulation and leaves the stars alone, though its points
        // are still counted in.
        if (negative) {
            game.PlaySFX_ZibboAhBoo();
        } else if (showPoints) {
            if (BonusParticles) {
                BonusParticles->SetActive(true);
                if (auto* effect = BonusParticles->GetComponent<engine::ParticleEffect>()) effect->Play();
            }
            game.PlayRandomZibboCongratulations();
            // Rated on the points counted so far, so the stars can rise from line to line.
            if (StarRatings) StarRatings->SetStarRating(board->StarsFor(board->CurrentScore() + counted_));
        }
        co_await Pause(delay * 3.0f);
        if (BonusParticles) BonusParticles->SetActive(false);
        FadeOut();
    }
    // Only the first rude word is used, however many were played.
    if (!RudeWords.empty()) {
        FadeIn();
        SetHeadPicture(ZibboHeadEmbarressed);
        Title->text = "OH MY!!\n\nYou played the word";
        Points->text = RudeWords.front();
        game.PlaySFX_ZibboOhMy();
        co_await Pause(delay * 4.0f);
        FadeOut();
    }
    const bool noStar = board->StarsFor(board->CurrentScore() + counted_) == 0;
    // Also takes the embarrassed face away again; without a sad picture the normal one serves.
    SetHeadPicture(noStar && ZibboHeadSad ? ZibboHeadSad : ZibboHeadNormal);
    co_await Pause(delay);
    // Comes after the lines have had their turn and before the buttons appear, so the player gets
    // those only once the board has been asked to rate the round.
    board->ProcessLevelScore();
    if (SpeachBubble) SpeachBubble->SetActive(false);
    if (Summary && !SummaryText.empty()) {
        Summary->text = SummaryText;
        Summary->Object().SetActive(true);
    }
    if (UIButtons) UIButtons->SetActive(true);
    Points->Object().SetActive(false);
    Title->Object().SetActive(false);
}

engine::Sequence ResultsObjectScript::AddToTotalScore(int points) {
    int last = 0;
    float t = 0.0f;
    while (t < delay && !hurried_) {
        int v = static_cast<int>(static_cast<float>(points) * (t / delay));
        CountIn(v - last);
        last = v;
        co_await engine::NextFrame();
        t += GetWorld().DeltaTime();
    }
    CountIn(points - last);
}

void ResultsObjectScript::CountIn(int points) {
    counted_ += points;
    board->ShowCountedBonus(counted_);
}

}  // namespace wordwyrm
