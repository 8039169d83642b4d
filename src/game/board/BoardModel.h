#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "Cell.h"
#include "core/WordSolver.h"
#include "engine/Services.h"

namespace wordwyrm {

// A letter pot: an endless cycle over the letters of a supply, in their order. A pot is drawn
// from only when its supply is not empty (content is checked at load).
class LetterPot {
public:
    LetterPot() = default;
    explicit LetterPot(std::string supply) : letters_(std::move(supply)) {}

    // The front letter, which goes to the back.
    char Draw();
    // The letters in the order they will be drawn.
    std::string Letters() const;

private:
    std::string letters_;
    std::size_t next_ = 0;
};

// Shuffles from the end (Fisher-Yates) with the generator.
void Shuffle(std::string& letters, engine::RandomGenerator& random);

struct BoardTile {
    char letter = 0;       // 'A' to 'Z', or '#' for a gem
    bool resting = false;  // in its cell, not falling or dropping in
    int gemLevel = 0;      // a gem's kind, which its points follow
};

// A tile made by a fill: where it comes to rest, and the height above the board it drops in from.
struct Drop {
    Cell cell;
    char letter = 0;
    int fromY = 0;
};

class WordList;

// The worth of a word by its length: its letters times this value.
constexpr std::array<int, 11> kWordValues{0, 0, 0, 2, 5, 10, 20, 50, 100, 200, 500};
// What a word of `length` letters is worth, before the mode's rules; for a length the mode accepts.
constexpr int WordPoints(std::size_t length) { return static_cast<int>(length) * kWordValues[length]; }
// The points of a gem by its level.
constexpr std::array<int, 4> kGemPoints{10, 25, 50, 100};
int GemPoints(int gemLevel);

// What a mode decides about a play.
class BoardRules {
public:
    virtual ~BoardRules() = default;
    // Whether a dictionary word of this length may be played.
    virtual bool AcceptsLength(std::size_t length) const { return length < kWordValues.size(); }
    // What a played word worth `points` adds to the score.
    virtual int WordScore(int points) const = 0;
    // What a collected gem chain adds to the score.
    virtual int GemScore(const std::vector<BoardTile>& gems) const = 0;
};

// Why a chain was not played.
enum class Refusal { NotAWord, Length };

// What happened on the board, for its views to show.
struct WordScored {
    std::string word;
    int points = 0;  // the word's worth, which tops up the timer
    int scored = 0;  // what it added to the score
    std::vector<Cell> cells;
};
struct WordRefused {
    std::string word;
    Refusal why = Refusal::NotAWord;
    std::vector<Cell> cells;
};
struct TilesRemoved {
    std::vector<Cell> cells;  // in the order taken out
};
struct TileFell {
    Cell from;
    Cell to;
};
struct TilesFell {
    std::vector<TileFell> tiles;
};
struct TilesCreated {
    std::vector<Drop> drops;
};
struct GemsCollected {
    std::vector<Cell> cells;  // where the gems were, in the order found
    int scored = 0;
};
using BoardEvent = std::variant<WordScored, WordRefused, TilesRemoved, TilesFell, TilesCreated, GemsCollected>;
using BoardEvents = std::vector<BoardEvent>;

// Where a tile shows, in cells: between two while it moves.
struct Place {
    float x = 0.0f;
    float y = 0.0f;
};

// The rules of the board on plain data, with no scene and no time: the cells, the three pots and
// the fill, removal with falling, and (GemSearch) the gem search. What changes is returned, for
// the board's tiles to show.
class BoardModel {
public:
    // Each line's tiles from the bottom.
    std::array<std::vector<BoardTile>, kBoardLines> lines;
    LetterPot potLetters;  // the general pot of the first fill
    LetterPot potVowels;
    LetterPot potConsonants;
    // After the first fill every draw that is not a vowel takes the consonant pot.
    bool setUp = false;
    // The vowels still owed to the next draws; only this count chooses the pot.
    int numberOfVowelsToCreate = 0;
    // The consonants owed; bookkeeping only, it may go below zero.
    int numberOfConsonantsToCreate = 0;

    void CreatePotLetters(const std::string& letters, const std::string& vowels, const std::string& consonants);
    // The first fill: sixteen letters from the general pot.
    std::vector<Drop> BoardSetup(engine::RandomGenerator random);
    // Draws letters, shuffles them and drops them into the empty cells, line by line from the bottom,
    // each line's new tiles stacked from height 4 up. Letters with no cell left are dropped.
    std::vector<Drop> CreateBoard(int lettersToGen, engine::RandomGenerator random);
    // Draws the owed vowels first, then from the general pot, and shuffles them.
    std::string GenerateLetters(int numberToGenerate, engine::RandomGenerator& random);
    // A word was played: its refill owes a vowel for each of its vowels and a consonant for each
    // other letter. Returns the letters to draw.
    int OweLettersOf(const std::string& word);
    // Takes out the tiles of the cells (a cell named twice takes out the tile fallen into it too);
    // the tiles above fall and are on the move. Returns the cells taken out, in the order taken.
    std::vector<Cell> RemoveCells(const std::vector<Cell>& cells);
    // A gem chain was collected: its refill owes as many consonants. Returns the letters to draw.
    int OweConsonants(int count);
    // Every tile has come to rest in its cell.
    void SettleAll();

    // --- The chain ---
    const std::vector<Cell>& Chain() const { return chain_; }
    bool InChain(Cell cell) const;
    // The letters of the chain.
    std::string Word() const;
    // A press takes the tile whatever the chain holds already.
    void AddToChain(Cell cell) { chain_.push_back(cell); }
    // A drag takes a tile next to the last one, where the two show, that the chain does not hold.
    bool ExtendChain(Cell cell, const std::function<Place(Cell)>& placeOf);
    void SetChain(std::vector<Cell> cells) { chain_ = std::move(cells); }
    void ClearChain() { chain_.clear(); }

    // --- Plays ---
    // The chain is played: a dictionary word of a length the mode accepts scores, its tiles at
    // rest in their cells are taken out (one still on its way stays) and the board is refilled;
    // anything else is refused. The chain is cleared either way.
    BoardEvents Submit(const WordList& words, const BoardRules& rules, engine::RandomSource& random);
    // The board has come to rest: every gem chain the search finds is collected, scored and refilled.
    BoardEvents CollectGems(const BoardRules& rules, engine::RandomSource& random);

    std::int32_t score = 0;

    const BoardTile* TileAt(Cell cell) const;
    // The letters as the solver reads them; a missing tile reads as a gem.
    BoardLetters Letters() const;

private:
    // Takes out the cells and refills them with `refill` letters, reporting each step.
    void Replace(const std::vector<Cell>& cells, int refill, engine::RandomSource& random, BoardEvents& events);
    // Moves the chain's cells down past a cell taken out.
    void ChainFallsPast(Cell removed);

    std::vector<Cell> chain_;
};

// One pass of the gem search, over a board that the caller changes as chains are collected. The
// scan visits each cell once, line by line from the bottom. Only a gem at rest joins a chain;
// from a gem the chain grows to the gem above (and on from it), the gem below (not on from it) and
// the gem to the right (and on from it). A cell looked at stays looked at for the rest of the pass,
// whatever falls into it, except one that held no tile; looking at a letter above or below a gem
// counts, looking at one to its right does not.
class GemSearch {
public:
    explicit GemSearch(const BoardModel& board) : board_(board) {}

    // The next chain of three gems or more, in the order found; none when the pass is over.
    std::optional<std::vector<Cell>> Next();

private:
    bool GemAt(int x, int y) const;
    bool Marked(int x, int y) const { return tested_[static_cast<std::size_t>(x * kLineCells + y)]; }
    void Mark(int x, int y);
    void CheckForMatches(int x, int y);

    const BoardModel& board_;
    std::array<bool, kBoardLines * kLineCells> tested_{};
    int next_ = 0;
    std::vector<Cell> FoundInChain;
};

}  // namespace wordwyrm
