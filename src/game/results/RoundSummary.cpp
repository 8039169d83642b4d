/*
 * Gathers a round's words and writes the results text from them. FindMissed leaves out the words
 * already added, so it belongs after the last Add, and before Text if the missed word is to be
 * shown.
 */
#include "RoundSummary.h"

#include <algorithm>

#include "board/BoardModel.h"
#include "core/StoredLists.h"

namespace wordwyrm {

namespace {
// Past this many the list says how many more there were, so that it stays inside the panel.
constexpr std::size_t kListedWords = 12;
}  // namespace

void RoundSummary::Add(const std::string& word, int scored) {
    // Played compares exactly, so one case makes repeats match; the solver's words must be in
    // upper case too.
    const std::string upper = ToUpper(word);
    ++plays_;
    if (!Played(upper)) words_.push_back(upper);
    if (upper.size() > longest_.size()) longest_ = upper;
    // The first word becomes the best even if it scored 0; on a tie the earlier one stays, as with
    // the longest.
    if (best_.empty() || scored > bestScored_) {
        best_ = upper;
        bestScored_ = scored;
    }
}

bool RoundSummary::Played(const std::string& word) const {
    return std::find(words_.begin(), words_.end(), word) != words_.end();
}

void RoundSummary::FindMissed(const WordSolver& solver, const BoardLetters& board, const BoardRules& rules) {
    missed_.clear();
    int missedScore = 0;
    for (const FoundWord& found : solver.Solve(board)) {
        // Words the rules would refuse for their length are not held against the player.
        if (!rules.AcceptsLength(found.word.size()) || Played(found.word)) continue;
        const int score = rules.WordScore(WordPoints(found.word.size()));
        if (missed_.empty() || score > missedScore) {
            missed_ = found.word;
            missedScore = score;
        }
    }
}

std::string RoundSummary::Text() const {
    std::string text = "Words played: " + std::to_string(plays_);
    if (!words_.empty()) {
        const std::size_t listed = std::min(words_.size(), kListedWords);
        for (std::size_t i = 0; i < listed; ++i) text += (i == 0 ? "\n" : ", ") + words_[i];
        // With 15 different words, 12 are listed, followed by " and 3 more"; plays_ also counts
        // repeats and can be higher.
        if (words_.size() > listed) text += " and " + std::to_string(words_.size() - listed) + " more";
        text += "\nLongest: " + longest_;
        text += "\nBest: " + best_ + ", " + std::to_string(bestScored_) + " points";
    }
    if (!missed_.empty()) text += "\nA word you missed: " + missed_;
    return text;
}

}  // namespace wordwyrm
