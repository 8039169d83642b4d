#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "board/BoardController.h"
#include "board/ModeRules.h"
#include "core/Challengelevel.h"

namespace wordwyrm {

class ChallengeWordScript;
class ChallengeMenuController;

// What the challenge scene shows of its own: the gem target, and the end panel with its two
// headings, the target and the gems collected, the message and the challenge words found; and
// for a met goal, the final count on a badge at the panel's gem and the celebration that plays once over it.
struct ChallengeView {
    using WordEntryFactory = std::function<ChallengeWordScript&(engine::GameObject& parent)>;
    engine::Label& LevelTargetText;
    engine::GameObject& WellDone;
    engine::GameObject& TimesUp;
    engine::Label& GoTarget;
    engine::Label& GoCollected;
    engine::Label& LevelCompleteMessage;
    engine::GameObject& LevelFailedMessage;
    engine::Label& GoWordsFound;
    engine::GameObject& ChallengeWordListControl;
    WordEntryFactory ChallengeWordPrefab;  // an entry of the list of words found
    engine::GameObject& GoalBadge;
    engine::Label& GoalCount;  // on the badge
    engine::GameObject& GoalCelebration;
};

// The mode of a challenge level (scene "Challenge"): the board played against a gem target. Words do not score, but
// still top up the timer and refill the board, and the level's challenge words are recorded; every collected gem counts
// one. The round ends on the first frame after the target is met, or when the time runs out, with its own end panel.
class ChallengeController : public BoardMode, public AttachedView<ChallengeView> {
public:
    ChallengeController();
    ~ChallengeController() override;

    // --- State ---
    std::vector<std::string> ChallengeWords;  // the level's challenge words made, lower case, repeats included
    std::int32_t TargetScore = 0;
    Challengelevel LevelDetails;
    std::string ScoreTextPattern;

    bool Claim() override;
    void Begin() override;
    void Announce() override;
    bool TargetMet() const override;
    std::vector<std::int32_t> Goals() const override { return {LevelDetails.GemsTarget}; }
    void EndRound() override;

    // Whether a played word is one of the level's challenge words.
    bool IsChallengeWord(const std::string& word) const;

    // The end panel's buttons.
    void ReplayLevel();
    void QuitToMenu();

    int GemRangeMin() const override { return 0; }
    int GemRangeMax() const override { return 0; }
    std::string SupplyLetters() const override { return LevelDetails.BaseLetters; }
    std::string SupplyVowels() const override { return LevelDetails.BaseVowels; }
    std::string SupplyConsonants() const override { return LevelDetails.BaseConsonants; }
    const BoardRules& Rules() const override { return rules_; }

private:
    // The round's record of a challenge word played or gems collected.
    void Count(const BoardEvent& event);
    // The end panel's message for a completed level: what completing it did.
    std::string CompletionText(bool firstTime) const;
    // The challenge menu's controller, which keeps the challenge's progress (the session holds it).
    ChallengeMenuController* Menu() const;
    ChallengeRules rules_;
};

}  // namespace wordwyrm
