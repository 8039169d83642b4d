#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "WordList.h"

namespace wordwyrm {

// A board as the solver sees it: cell (x, y) at index x * 4 + y, x left to right, y bottom to top;
// 'A'..'Z' for letters, '#' for gems (never part of a word).
using BoardLetters = std::array<char, 16>;

// The cells (x, y) of a chain in order, held in place: a chain has at most 16 cells.
class Chain {
public:
    using Cell = std::pair<int, int>;

    Chain() = default;
    Chain(std::initializer_list<Cell> cells) {
        for (const Cell& cell : cells) push_back(cell);
    }

    void push_back(Cell cell) { cells_.at(size_++) = cell; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Cell& operator[](std::size_t i) const { return cells_[i]; }
    const Cell& front() const { return cells_[0]; }
    const Cell& back() const { return cells_[size_ - 1]; }
    const Cell* begin() const { return cells_.data(); }
    const Cell* end() const { return cells_.data() + size_; }

    friend bool operator==(const Chain& a, const Chain& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<Cell, 16> cells_{};
    std::size_t size_ = 0;
};

struct FoundWord {
    std::string word;  // upper case, as spelled on the board
    Chain path;
};

// Finds every word of a list that a chain can spell on a board: a chain starts on any letter,
// each next cell is one of the eight neighbours of the last, no cell twice, gems never.
// The list is turned into a compact trie once; solving is const and safe from several threads.
class WordSolver {
public:
    // Entries that are not all a-z, or longer than the 16 cells of a board, are ignored:
    // they can never be spelled.
    explicit WordSolver(const WordList& words);

    // Every distinct word of the list that can be spelled on the board, each once with one path,
    // sorted by word. Throws std::invalid_argument for a cell that is neither 'A'..'Z' nor '#'.
    std::vector<FoundWord> Solve(const BoardLetters& board) const;
    // The number of distinct words, without paths (fast path for checks and simulation).
    std::size_t CountWords(const BoardLetters& board) const;

    // The number of entries in the structure and its memory in bytes.
    std::size_t WordCount() const { return wordCount_; }
    std::size_t StructureBytes() const;

private:
    // Children of a node sit side by side from firstChild in letter order; bit c of the mask says
    // whether letter 'a' + c has a child, so a child's index is a popcount away.
    struct Node {
        std::uint32_t mask = 0;  // bits 0..25: children; kTerminal: an entry ends here
        std::uint32_t firstChild = 0;
    };
    static constexpr std::uint32_t kTerminal = 1u << 31;

    struct Search;
    struct Walker;
    // Leaves the found nodes (and with Paths their chains) in the calling thread's scratch lists.
    template <bool Paths>
    void SearchBoard(const BoardLetters& board) const;
    void Build(const std::vector<std::string_view>& entries);

    std::vector<Node> nodes_;
    std::vector<std::uint32_t> rank_;  // of a node that ends an entry: the entry's place in sorted order
    std::size_t wordCount_ = 0;
};

}  // namespace wordwyrm
