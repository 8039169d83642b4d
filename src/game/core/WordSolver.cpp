#include "WordSolver.h"

#include <algorithm>
#include <bit>
#include <deque>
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

// The number of set bits, inline on every target (std::popcount becomes a library call on
// processors without a popcount instruction).
constexpr std::uint32_t BitCount(std::uint32_t x) {
    x = x - ((x >> 1) & 0x55555555u);
    x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
    x = (x + (x >> 4)) & 0x0F0F0F0Fu;
    return (x * 0x01010101u) >> 24;
}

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
    // Bit c of lettersNear[cell]: a neighbour of the cell holds letter c; cellsNear[cell][c]: those neighbours.
    // With them a step visits only the neighbours that extend the prefix, with no test per neighbour.
    std::array<std::uint32_t, kCells> lettersNear{};
    std::array<std::array<std::uint16_t, 26>, kCells> cellsNear{};
    std::uint32_t used = 0;
    std::uint64_t* seen = nullptr;
    std::vector<std::uint32_t>* found = nullptr;  // the nodes whose bits are set

    explicit Search(const BoardLetters& board);
};

WordSolver::Search::Search(const BoardLetters& board) {
    for (int cell = 0; cell < kCells; ++cell) {
        const char c = board[cell];
        if (c == '#') {
            letters[cell] = kGem;
        } else if (c >= 'A' && c <= 'Z') {
            letters[cell] = static_cast<std::uint8_t>(c - 'A');
        } else {
            throw std::invalid_argument("board cell (" + std::to_string(cell / 4) + ", " + std::to_string(cell % 4) +
                                        ") holds character code " + std::to_string(static_cast<int>(c)) +
                                        ", expected a letter A-Z or '#' for a gem");
        }
    }
    for (int cell = 0; cell < kCells; ++cell) {
        for (std::uint32_t near = kNeighbours[cell]; near != 0; near &= near - 1) {
            const int to = std::countr_zero(near);
            if (letters[to] == kGem) continue;
            lettersNear[cell] |= 1u << letters[to];
            cellsNear[cell][letters[to]] |= static_cast<std::uint16_t>(1u << to);
        }
    }
}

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
    Build(entries);
    nodes_.shrink_to_fit();
}

// Level by level, so the nodes of short prefixes, which every search visits, share few cache lines.
void WordSolver::Build(const std::vector<std::string_view>& entries) {
    struct Pending {
        std::uint32_t node;
        std::size_t lo, hi, depth;  // entries[lo, hi) share their first `depth` letters, which spell `node`
    };
    std::deque<Pending> queue{{0, 0, entries.size(), 0}};
    while (!queue.empty()) {
        auto [node, lo, hi, depth] = queue.front();
        queue.pop_front();
        if (lo < hi && entries[lo].size() == depth) {
            nodes_[node].mask |= kTerminal;
            ++lo;
        }
        auto child = static_cast<std::uint32_t>(nodes_.size());
        nodes_[node].firstChild = child;
        for (std::size_t i = lo; i < hi; ++child) {
            const char letter = entries[i][depth];
            std::size_t end = i + 1;
            while (end < hi && entries[end][depth] == letter) ++end;
            nodes_[node].mask |= 1u << (letter - 'a');
            nodes_.emplace_back();
            queue.push_back({child, i, end, depth + 1});
            i = end;
        }
    }
}

std::size_t WordSolver::StructureBytes() const { return sizeof(*this) + nodes_.capacity() * sizeof(Node); }

template <typename OnWord>
void WordSolver::Walk(Search& search, int cell, std::uint32_t node, int depth, OnWord& onWord) const {
    const Node n = nodes_[node];
    __builtin_prefetch(&nodes_[n.firstChild]);
    search.path[depth] = static_cast<std::uint8_t>(cell);
    if ((n.mask & kTerminal) != 0) {
        std::uint64_t& word = search.seen[node >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (node & 63);
        if ((word & bit) == 0) {
            word |= bit;
            search.found->push_back(node);
            onWord(search.path, depth + 1);
        }
    }
    std::uint32_t letters = n.mask & search.lettersNear[cell];
    if (letters == 0) return;
    search.used |= 1u << cell;
    for (; letters != 0; letters &= letters - 1) {
        const int letter = std::countr_zero(letters);
        const std::uint32_t child = n.firstChild + BitCount(n.mask & ((1u << letter) - 1));
        for (std::uint32_t to = search.cellsNear[cell][letter] & ~search.used; to != 0; to &= to - 1) {
            Walk(search, std::countr_zero(to), child, depth + 1, onWord);
        }
    }
    search.used &= ~(1u << cell);
}

template <typename OnWord>
void WordSolver::SearchBoard(const BoardLetters& board, OnWord& onWord) const {
    Search search(board);
    const std::size_t seenWords = nodes_.size() / 64 + 1;
    if (scratch.seen.size() < seenWords) scratch.seen.resize(seenWords);
    search.seen = scratch.seen.data();
    search.found = &scratch.found;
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
        Walk(search, cell, root.firstChild + BitCount(root.mask & ((1u << letter) - 1)), 0, onWord);
    }
}

namespace {

// A found word in a few machine words: the letters packed five bits each (one more than the
// letter, so a prefix sorts before its extensions) and the cells four bits each.
struct PackedWord {
    std::uint64_t head = 0, tail = 0;  // letters 1..12 and 13..16
    std::uint64_t cells = 0;
    int length = 0;

    bool operator<(const PackedWord& other) const { return head != other.head ? head < other.head : tail < other.tail; }
};

}  // namespace

std::vector<FoundWord> WordSolver::Solve(const BoardLetters& board) const {
    std::vector<PackedWord> packed;
    packed.reserve(128);
    auto onWord = [&](const std::array<std::uint8_t, kCells>& path, int length) {
        PackedWord& word = packed.emplace_back();
        word.length = length;
        for (int i = 0; i < kCells; ++i) {
            const std::uint64_t letter = i < length ? board[path[i]] - 'A' + 1 : 0;
            (i < 12 ? word.head : word.tail) = ((i < 12 ? word.head : word.tail) << 5) | letter;
            if (i < length) word.cells |= std::uint64_t{path[i]} << (4 * i);
        }
    };
    SearchBoard(board, onWord);
    std::sort(packed.begin(), packed.end());
    std::vector<FoundWord> words(packed.size());
    for (std::size_t w = 0; w < packed.size(); ++w) {
        FoundWord& found = words[w];
        found.word.resize(packed[w].length);
        found.path.resize(packed[w].length);
        for (int i = 0; i < packed[w].length; ++i) {
            const int cell = static_cast<int>(packed[w].cells >> (4 * i) & 15);
            found.word[i] = board[cell];
            found.path[i] = {cell / 4, cell % 4};
        }
    }
    return words;
}

std::size_t WordSolver::CountWords(const BoardLetters& board) const {
    auto onWord = [](const std::array<std::uint8_t, kCells>&, int) {};
    SearchBoard(board, onWord);
    return scratch.found.size();
}

}  // namespace wordwyrm
