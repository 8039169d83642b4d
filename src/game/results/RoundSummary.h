#pragma once

#include <string>
#include <vector>

#include "core/WordSolver.h"

namespace wordwyrm {

class BoardRules;

// What the results tell of a round's words: how many were played and which, the longest, the one
// that scored most, and the best word the final board still held that the player did not play.
class RoundSummary {
public:
    void Add(const std::string& word, int scored);
    // Looks on the final board for the best word the rules score that was not played.
    void FindMissed(const WordSolver& solver, const BoardLetters& board, const BoardRules& rules);

    const std::string& Longest() const { return longest_; }
    const std::string& Missed() const { return missed_; }
    // The summary as the results show it, a few short lines.
    std::string Text() const;

private:
    bool Played(const std::string& word) const;

    std::vector<std::string> words_;  // each once, in the order first played
    int plays_ = 0;
    std::string longest_;
    std::string best_;
    int bestScored_ = 0;
    std::string missed_;
};

}  // namespace wordwyrm
