#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/PointerRouter.h"
#include "engine/Sequence.h"
#include "engine/VectorImage.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace wordwyrm {

class ResultsHost;
class StarScript;

// The results sequence of a round: shows the queued lines one by one, counts
// each line's bonus into the score, celebrates, groans, blushes at a rude word,
// and finally asks the board to rate the round.
class ResultsObjectScript : public engine::Component {
public:
    engine::GameObject* BonusParticles = nullptr;
    engine::Label* Title = nullptr;
    engine::Label* Points = nullptr;
    engine::GameObject* SpeachBubble = nullptr;
    // Takes the bubble's place once it goes, when the board gave a summary of the round.
    engine::Label* Summary = nullptr;
    std::string SummaryText;
    engine::GameObject* UIButtons = nullptr;
    StarScript* StarRatings = nullptr;
    const engine::VectorImage* ZibboHeadNormal = nullptr;
    const engine::VectorImage* ZibboHeadEmbarressed = nullptr;
    // Shown once the count is done when the round earned no star.
    const engine::VectorImage* ZibboHeadSad = nullptr;
    engine::GameObject* ZibboHead = nullptr;
    std::vector<std::string> RudeWords;
    float delay = 0.5f;
    std::vector<std::string> DisplayText;
    std::vector<int> DisplayPoints;
    std::vector<bool> NegativeResponses;

    // The board whose round is presented.
    ResultsHost* board = nullptr;

    void Start() override;
    void SetFullText(const std::string& fullText, int points, bool playNegativeResponse = false);
    void PlayObject();
    void FadeIn();
    void FadeOut();
    engine::Sequence AddToTotalScore(int points);
    // The player is done watching: the steps still to come run at once, in the same order.
    void Hurry();

private:
    engine::Sequence RunSequence();
    // Waits, unless the player hurried the results along.
    engine::Sequence Pause(float seconds);
    void SetHeadPicture(const engine::VectorImage* picture);
    void CountIn(int points);

    std::int32_t counted_ = 0;  // the bonus points counted in so far
    bool hurried_ = false;
    engine::SequenceId run_ = 0;
    engine::SequenceId count_ = 0;  // the line's bonus counting in
};

// A tap on the result panel hurries its results along.
class HurryOnTap : public engine::Component, public engine::PointerHandler {
public:
    explicit HurryOnTap(ResultsObjectScript& results) : results_(results) {}
    void OnPointerPressed() override { results_.Hurry(); }

private:
    ResultsObjectScript& results_;
};

}  // namespace wordwyrm
