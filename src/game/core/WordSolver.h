#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "WordList.h"

namespace wordwyrm {

// A board as the solver sees it: cell (x, y) at index x * 4 + y, x left to right, y bottom to top;
// 'A'..'Z' for letters, '#' for gems (never part of a word).
using BoardLetters = std::array<char, 16>;

struct FoundWord {
    std::string word;                       // upper case, as spelled on the board
    std::vector<std::pair<int, int>> path;  // the cells (x, y) in chain order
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
    template <typename OnWord>
    void Walk(Search& search, int cell, std::uint32_t node, int depth, OnWord& onWord) const;
    template <typename OnWord>
    void SearchBoard(const BoardLetters& board, OnWord& onWord) const;
    void Build(const std::vector<std::string_view>& entries);

    std::vector<Node> nodes_;
    std::size_t wordCount_ = 0;
};

}  // namespace wordwyrm
