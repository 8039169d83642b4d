#pragma once

#include "BoardModel.h"

namespace wordwyrm {

// The numbered and the endless levels: words of three to eight letters score their worth, and a
// gem scores the points of its kind.
class LevelRules : public BoardRules {
public:
    bool AcceptsLength(std::size_t length) const override { return length >= 3 && length <= 8; }
    int WordScore(int points) const override { return points; }
    int GemScore(const std::vector<BoardTile>& gems) const override {
        int points = 0;
        for (const BoardTile& gem : gems) points += GemPoints(gem.gemLevel);
        return points;
    }
};

// A challenge level: words score nothing (they still top up the timer and refill the board), and
// every gem counts one.
class ChallengeRules : public BoardRules {
public:
    int WordScore(int) const override { return 0; }
    int GemScore(const std::vector<BoardTile>& gems) const override { return static_cast<int>(gems.size()); }
};

}  // namespace wordwyrm
