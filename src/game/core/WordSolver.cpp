#include "WordSolver.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace wordwyrm {

namespace {

constexpr int kCells = 16;
constexpr std::uint8_t kGem = 26;  // never a child letter, so a gem cell never extends a chain

// Bit n of kNeighbours[cell] is set when cell n touches it (eight directions).
constexpr std::array<std::uint16_t, kCells> MakeNeighbours() {
    std::array<std::uint16_t, kCells> table{};
    for (int cell = 0; cell < kCells; ++cell) {
        int x = cell / 4, y = cell % 4;
        for (int dx = -1; dx <= 1; ++dx) {
            for (int dy = -1; dy <= 1; ++dy) {
                int nx = x + dx, ny = y + dy;
                if ((dx != 0 || dy != 0) && nx >= 0 && nx < 4 && ny >= 0 && ny < 4) {
                    table[cell] |= static_cast<std::uint16_t>(1u << (nx * 4 + ny));
                }
            }
        }
    }
    return table;
}
constexpr std::array<std::uint16_t, kCells> kNeighbours = MakeNeighbours();

bool Spellable(std::string_view entry) {
    if (entry.empty() || entry.size() > kCells) return false;
    return std::all_of(entry.begin(), entry.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// One bit per trie node, set while a search has found that node's word. Kept per thread and
// cleared after each search, so no call pays for zeroing the whole set.
struct Scratch {
    std::vector<std::uint64_t> seen;
    std::vector<std::uint32_t> found;
};
thread_local Scratch scratch;

}  // namespace

struct WordSolver::Search {
    std::array<std::uint8_t, kCells> letters{};
    std::array<std::uint8_t, kCells> path{};
    std::uint32_t used = 0;
    std::uint64_t* seen = nullptr;
};

WordSolver::WordSolver(const WordList& words) {
    std::vector<std::string_view> entries;
    entries.reserve(words.Words().size());
    for (const std::string& w : words.Words()) {
        if (Spellable(w)) entries.push_back(w);
    }
    if (!std::is_sorted(entries.begin(), entries.end())) std::sort(entries.begin(), entries.end());
    entries.erase(std::unique(entries.begin(), entries.end()), entries.end());
    wordCount_ = entries.size();
    nodes_.reserve(entries.size() * 3);
    nodes_.emplace_back();
    Build(entries, 0, entries.size(), 0, 0);
    nodes_.shrink_to_fit();
}

// entries[lo, hi) share their first `depth` letters, which spell `node`.
void WordSolver::Build(std::vector<std::string_view>& entries, std::size_t lo, std::size_t hi, std::size_t depth,
                       std::uint32_t node) {
    if (lo < hi && entries[lo].size() == depth) {
        nodes_[node].mask |= kTerminal;
        ++lo;
    }
    std::uint32_t mask = 0;
    for (std::size_t i = lo; i < hi; ++i) mask |= 1u << (entries[i][depth] - 'a');
    if (mask == 0) return;
    auto first = static_cast<std::uint32_t>(nodes_.size());
    nodes_[node].mask |= mask;
    nodes_[node].firstChild = first;
    nodes_.resize(nodes_.size() + std::popcount(mask));
    std::uint32_t child = first;
    for (std::size_t i = lo; i < hi; ++child) {
        std::size_t end = i + 1;
        while (end < hi && entries[end][depth] == entries[i][depth]) ++end;
        Build(entries, i, end, depth + 1, child);
        i = end;
    }
}

std::size_t WordSolver::StructureBytes() const { return sizeof(*this) + nodes_.capacity() * sizeof(Node); }

template <typename OnWord>
void WordSolver::Walk(Search& search, int cell, std::uint32_t node, int depth, OnWord& onWord) const {
    const Node n = nodes_[node];
    search.path[depth] = static_cast<std::uint8_t>(cell);
    if ((n.mask & kTerminal) != 0) {
        std::uint64_t& word = search.seen[node >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (node & 63);
        if ((word & bit) == 0) {
            word |= bit;
            onWord(node, search.path, depth + 1);
        }
    }
    if ((n.mask & ~kTerminal) == 0) return;
    search.used |= 1u << cell;
    for (std::uint32_t next = kNeighbours[cell] & ~search.used; next != 0; next &= next - 1) {
        const int to = std::countr_zero(next);
        const std::uint32_t below = (1u << search.letters[to]) - 1;
        if ((n.mask >> search.letters[to] & 1u) == 0) continue;
        Walk(search, to, n.firstChild + std::popcount(n.mask & below), depth + 1, onWord);
    }
    search.used &= ~(1u << cell);
}

template <typename OnWord>
void WordSolver::SearchBoard(const BoardLetters& board, OnWord& onWord) const {
    Search search;
    for (int cell = 0; cell < kCells; ++cell) {
        const char c = board[cell];
        if (c == '#') {
            search.letters[cell] = kGem;
        } else if (c >= 'A' && c <= 'Z') {
            search.letters[cell] = static_cast<std::uint8_t>(c - 'A');
        } else {
            throw std::invalid_argument("board cell (" + std::to_string(cell / 4) + ", " + std::to_string(cell % 4) +
                                        ") holds character code " + std::to_string(static_cast<int>(c)) +
                                        ", expected a letter A-Z or '#' for a gem");
        }
    }
    const std::size_t seenWords = nodes_.size() / 64 + 1;
    if (scratch.seen.size() < seenWords) scratch.seen.resize(seenWords);
    search.seen = scratch.seen.data();
    scratch.found.clear();
    // Clears the bits on the way out, also when a word's callback throws.
    struct ClearSeen {
        ~ClearSeen() {
            for (std::uint32_t node : scratch.found) scratch.seen[node >> 6] = 0;
        }
    } clearSeen;
    const Node& root = nodes_[0];
    for (int cell = 0; cell < kCells; ++cell) {
        const std::uint8_t letter = search.letters[cell];
        if ((root.mask >> letter & 1u) == 0) continue;
        Walk(search, cell, root.firstChild + std::popcount(root.mask & ((1u << letter) - 1)), 0, onWord);
    }
}

std::vector<FoundWord> WordSolver::Solve(const BoardLetters& board) const {
    std::vector<FoundWord> words;
    auto onWord = [&](std::uint32_t node, const std::array<std::uint8_t, kCells>& path, int length) {
        scratch.found.push_back(node);
        FoundWord& found = words.emplace_back();
        found.word.reserve(length);
        found.path.reserve(length);
        for (int i = 0; i < length; ++i) {
            found.word.push_back(board[path[i]]);
            found.path.emplace_back(path[i] / 4, path[i] % 4);
        }
    };
    SearchBoard(board, onWord);
    std::sort(words.begin(), words.end(), [](const FoundWord& a, const FoundWord& b) { return a.word < b.word; });
    return words;
}

std::size_t WordSolver::CountWords(const BoardLetters& board) const {
    auto onWord = [](std::uint32_t node, const std::array<std::uint8_t, kCells>&, int) {
        scratch.found.push_back(node);
    };
    SearchBoard(board, onWord);
    return scratch.found.size();
}

}  // namespace wordwyrm
