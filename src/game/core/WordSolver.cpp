#include "WordSolver.h"

#include <algorithm>
#include <bit>
#include <deque>
#include <stdexcept>

#include "board/Cell.h"

namespace wordwyrm {

namespace {

constexpr int kCells = 16;
constexpr std::uint8_t kGem = 26;  // never a child letter, so a gem cell never extends a chain

// Bit n of kNeighbours[cell] is set when cell n touches it (eight directions).
constexpr std::array<std::uint16_t, kCells> MakeNeighbours() {
    std::array<std::uint16_t, kCells> table{};
    for (int cell = 0; cell < kCells; ++cell)
        for (int near = 0; near < kCells; ++near)
            if (near != cell && Neighbours(cell / 4, cell % 4, near / 4, near % 4))
                table[cell] |= static_cast<std::uint16_t>(1u << near);
    return table;
}
constexpr std::array<std::uint16_t, kCells> kNeighbours = MakeNeighbours();

// The number of set bits: the processor's instruction where the caller is built for it, otherwise
// a few arithmetic steps inline (std::popcount becomes a library call on processors without it).
template <bool Hardware>
[[gnu::always_inline]] inline std::uint32_t BitCount(std::uint32_t x) {
    if constexpr (Hardware) {
        return static_cast<std::uint32_t>(__builtin_popcount(x));
    } else {
        x = x - ((x >> 1) & 0x55555555u);
        x = (x & 0x33333333u) + ((x >> 2) & 0x33333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0Fu;
        return (x * 0x01010101u) >> 24;
    }
}

#if defined(__x86_64__) || defined(__i386__)
#define WORDWYRM_POPCOUNT_TARGET [[gnu::target("popcnt")]]
bool HasPopcount() {
    static const bool has = __builtin_cpu_supports("popcnt");
    return has;
}
#else
#define WORDWYRM_POPCOUNT_TARGET
bool HasPopcount() { return true; }  // other targets' builds pick their own best instruction
#endif

bool Spellable(std::string_view entry) {
    if (entry.empty() || entry.size() > kCells) return false;
    return std::all_of(entry.begin(), entry.end(), [](char c) { return c >= 'a' && c <= 'z'; });
}

// One bit per trie node, set once a search has reported that node's word. Kept per thread and
// cleared after each search, so no call pays for zeroing the whole set.
struct Scratch {
    std::vector<std::uint64_t> seen;
    std::vector<std::uint32_t> found;  // the nodes whose bits are set
    std::vector<std::uint64_t> paths;  // with paths wanted: the cells of each found word, four bits each
    std::vector<std::uint8_t> lengths;
};
thread_local Scratch scratch;

}  // namespace

struct WordSolver::Search {
    std::array<std::uint8_t, kCells> letters{};
    // Bit c of lettersNear[cell]: a neighbour of the cell holds letter c; cellsOf[c]: the cells holding it.
    // With them a step visits only the neighbours that extend the prefix, with no test per neighbour.
    std::array<std::uint32_t, kCells> lettersNear{};
    std::array<std::uint16_t, kGem + 1> cellsOf{};
    const Node* nodes = nullptr;
    // Every visit of a node that ends an entry, in search order, written without a branch and
    // sorted out for duplicates in batches (Flush), which keeps the walk free of a hard-to-predict test.
    static constexpr int kHitCapacity = 256;
    int hits = 0;
    std::array<std::uint32_t, kHitCapacity> hitNodes;
    std::array<std::uint64_t, kHitCapacity> hitPaths;
    std::array<std::uint8_t, kHitCapacity> hitLengths;

    explicit Search(const BoardLetters& board);
    template <bool Paths>
    void Flush();
};

template <bool Paths>
void WordSolver::Search::Flush() {
    for (int h = 0; h < hits; ++h) {
        const std::uint32_t node = hitNodes[h];
        std::uint64_t& word = scratch.seen[node >> 6];
        const std::uint64_t bit = std::uint64_t{1} << (node & 63);
        if ((word & bit) != 0) continue;
        word |= bit;
        scratch.found.push_back(node);
        if constexpr (Paths) {
            scratch.paths.push_back(hitPaths[h]);
            scratch.lengths.push_back(hitLengths[h]);
        }
    }
    hits = 0;
}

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
        cellsOf[letters[cell]] |= static_cast<std::uint16_t>(1u << cell);
        if (letters[cell] == kGem) continue;
        for (std::uint32_t near = kNeighbours[cell]; near != 0; near &= near - 1) {
            lettersNear[std::countr_zero(near)] |= 1u << letters[cell];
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
    rank_.shrink_to_fit();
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
            if (rank_.size() <= node) rank_.resize(node + 1);
            rank_[node] = static_cast<std::uint32_t>(lo);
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

std::size_t WordSolver::StructureBytes() const {
    return sizeof(*this) + nodes_.capacity() * sizeof(Node) + rank_.capacity() * sizeof(std::uint32_t);
}

// The search itself, built twice: once for any processor and once for those with a popcount
// instruction, which finds a child of a trie node in one step.
struct WordSolver::Walker {
    // One step: the chain so far ends on `cell` at trie node `node`; `used` holds the cells before it,
    // `path` their indexes four bits each, `depth` their number.
    template <bool Paths, bool Hardware>
    [[gnu::always_inline]] static void Step(Search& search, std::uint32_t cell, std::uint32_t node, std::uint32_t used,
                                            std::uint64_t path, int depth) {
        const Node n = search.nodes[node];
        __builtin_prefetch(&search.nodes[n.firstChild]);  // the children, read by the next steps
        if (search.hits == Search::kHitCapacity) search.Flush<Paths>();
        search.hitNodes[search.hits] = node;
        if constexpr (Paths) {
            path |= std::uint64_t{cell} << (4 * depth);
            search.hitPaths[search.hits] = path;
            search.hitLengths[search.hits] = static_cast<std::uint8_t>(depth + 1);
        }
        search.hits += static_cast<int>(n.mask >> 31);
        used |= 1u << cell;
        const std::uint32_t open = kNeighbours[cell] & ~used;
        for (std::uint32_t letters = n.mask & search.lettersNear[cell]; letters != 0; letters &= letters - 1) {
            const int letter = std::countr_zero(letters);
            const std::uint32_t child = n.firstChild + BitCount<Hardware>(n.mask & ((1u << letter) - 1));
            for (std::uint32_t to = search.cellsOf[letter] & open; to != 0; to &= to - 1) {
                const auto next = static_cast<std::uint32_t>(std::countr_zero(to));
                if constexpr (Hardware) {
                    Fast<Paths>(search, next, child, used, path, depth + 1);
                } else {
                    Plain<Paths>(search, next, child, used, path, depth + 1);
                }
            }
        }
    }
    // Not inlined into themselves: unrolled recursion makes each step slower.
    template <bool Paths>
    [[gnu::noinline]] static void Plain(Search& search, std::uint32_t cell, std::uint32_t node, std::uint32_t used,
                                        std::uint64_t path, int depth) {
        Step<Paths, false>(search, cell, node, used, path, depth);
    }
    template <bool Paths>
    WORDWYRM_POPCOUNT_TARGET [[gnu::noinline]] static void Fast(Search& search, std::uint32_t cell, std::uint32_t node,
                                                                std::uint32_t used, std::uint64_t path, int depth) {
        Step<Paths, true>(search, cell, node, used, path, depth);
    }
};

template <bool Paths>
void WordSolver::SearchBoard(const BoardLetters& board) const {
    Search search(board);
    search.nodes = nodes_.data();
    const std::size_t seenWords = nodes_.size() / 64 + 1;
    if (scratch.seen.size() < seenWords) scratch.seen.resize(seenWords);
    scratch.found.clear();
    scratch.paths.clear();
    scratch.lengths.clear();
    // Clears the bits on the way out, also when growing a list throws.
    struct ClearSeen {
        ~ClearSeen() {
            for (std::uint32_t node : scratch.found) scratch.seen[node >> 6] = 0;
        }
    } clearSeen;
    const Node& root = nodes_[0];
    const bool fast = HasPopcount();
    for (std::uint32_t cell = 0; cell < kCells; ++cell) {
        const std::uint8_t letter = search.letters[cell];
        if ((root.mask >> letter & 1u) == 0) continue;
        const std::uint32_t node = root.firstChild + BitCount<false>(root.mask & ((1u << letter) - 1));
        if (fast) {
            Walker::Fast<Paths>(search, cell, node, 0, 0, 0);
        } else {
            Walker::Plain<Paths>(search, cell, node, 0, 0, 0);
        }
    }
    search.Flush<Paths>();
}

std::vector<FoundWord> WordSolver::Solve(const BoardLetters& board) const {
    SearchBoard<true>(board);
    // In word order: a found node's rank is its entry's place in the sorted list.
    std::vector<std::uint64_t> order(scratch.found.size());
    for (std::size_t w = 0; w < order.size(); ++w) order[w] = std::uint64_t{rank_[scratch.found[w]]} << 32 | w;
    std::sort(order.begin(), order.end());
    std::vector<FoundWord> words(order.size());
    for (std::size_t w = 0; w < order.size(); ++w) {
        const std::size_t at = order[w] & 0xFFFFFFFFu;
        const std::uint64_t cells = scratch.paths[at];
        FoundWord& found = words[w];
        found.word.resize(scratch.lengths[at]);
        for (std::size_t i = 0; i < found.word.size(); ++i) {
            const int cell = static_cast<int>(cells >> (4 * i) & 15);
            found.word[i] = board[cell];
            found.path.push_back({cell / 4, cell % 4});
        }
    }
    return words;
}

std::size_t WordSolver::CountWords(const BoardLetters& board) const {
    SearchBoard<false>(board);
    return scratch.found.size();
}

}  // namespace wordwyrm
