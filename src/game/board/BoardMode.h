#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace wordwyrm {

class BoardController;
class BoardRules;

}  // namespace wordwyrm

namespace engine {
class RandomSource;
}

namespace wordwyrm {

// What makes a board a mode's: where its level record comes from, how its words and gems score,
// when its round ends and what the end shows and records. The board plays; its mode decides.
class BoardMode {
public:
    virtual ~BoardMode() = default;

    // Takes the one live slot of the mode's scene; false when a board of the mode holds it.
    virtual bool Claim() = 0;
    // Scene start, on a fresh board: the level record is picked and play starts, or a panel first.
    virtual void Begin() = 0;
    // Play starts: the level's labels and its report, and the panels shown before play go; the
    // board fills after.
    virtual void Announce() = 0;
    // The round is won before the time is up.
    virtual bool TargetMet() const { return false; }
    // What the round's score is measured against, rising: the score of each star, or the gems to
    // collect. None by default.
    virtual std::vector<std::int32_t> Goals() const { return {}; }
    virtual void EndRound() = 0;

    // The level's three letter supplies and gem-level range, and the mode's decisions on words and gems.
    virtual std::string SupplyLetters() const = 0;
    virtual std::string SupplyVowels() const = 0;
    virtual std::string SupplyConsonants() const = 0;
    virtual int GemRangeMin() const = 0;
    virtual int GemRangeMax() const = 0;
    virtual const BoardRules& Rules() const = 0;
    // Where the board's letters are shuffled from and its gems' kinds drawn: the game's random
    // source, unless the mode deals from one of its own.
    virtual engine::RandomSource* OwnRandom() { return nullptr; }

    BoardController& Board() const { return *board_; }

private:
    friend class BoardController;
    BoardController* board_ = nullptr;
};

// The single-instance rule of the board scenes: the first board of a mode is its instance.
template <class Mode>
bool ClaimInstance(Mode*& instance, Mode& mode) {
    if (instance) return false;
    instance = &mode;
    return true;
}

}  // namespace wordwyrm
