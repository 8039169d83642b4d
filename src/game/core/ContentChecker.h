#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GameContent.h"

namespace wordwyrm {

class WordSolver;

// Checks content against everything the game relies on and against what makes it play well.
// Unlike LoadContent, which stops at the first problem, it reports every problem it finds, one
// line each, naming the resource, the record and the field.
//
// Playability of a numbered level is judged on simulated boards, counting the words of three
// letters or more that the board offers: the first board is the first sixteen letters of
// BaseLetters in kShuffles seeded shuffles; from each, kRefills words of three to five letters
// are played, each refilled from the vowel and consonant pots. The boards follow the game's own
// rules (BoardModel): its fill, its removal and its gem search, whose chains are refilled from the
// consonant pot.
class ContentChecker {
public:
    static constexpr int kShuffles = 9;
    static constexpr int kRefills = 20;
    // The median a level's boards must reach.
    static constexpr int kFirstBoardWords = 8;
    static constexpr int kRefilledBoardWords = 5;

    explicit ContentChecker(const ContentSource& source);
    ~ContentChecker();

    const std::vector<std::string>& Problems() const { return problems_; }
    // What was checked, in one line, for a clean run.
    std::string Summary() const;

private:
    // Whether a problem was noted for this resource, record and field, e.g. by the parser.
    bool HasProblem(const std::string& where) const;
    // Notes a problem of a field, unless it already has one: a field the parser could not read
    // keeps its default, which would only repeat the complaint.
    void Note(const std::string& where, const std::string& problem);
    std::optional<std::string> Read(const ContentSource& source, const std::string& resource);
    void CheckLevels(const std::string& text);
    void CheckLevelRules(const LevelDetails& level, const std::string& context);
    void CheckPlayability(const LevelDetails& level, const std::string& context);
    void CheckDictionary();
    void CheckTranslations(const std::string& text);
    void CheckChallenges(const std::string& text);
    void CheckChallengeLevel(const Challengelevel& level, const std::string& context);

    std::vector<std::string> problems_;
    std::optional<WordList> dictionary_;
    std::unique_ptr<WordSolver> solver_;  // over the dictionary's scoring words
    std::size_t levelCount_ = 0;
    std::size_t packCount_ = 0;
    std::size_t challengeLevelCount_ = 0;
    std::size_t challengeWordCount_ = 0;
    int weakestFirstBoard_ = -1;
    int weakestRefilledBoard_ = -1;
};

}  // namespace wordwyrm
