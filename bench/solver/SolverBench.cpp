// The word solver on many boards, against a plain search that looks up every prefix in a hash set.

#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/GameContent.h"
#include "core/WordSolver.h"

namespace {

using namespace wordwyrm;

constexpr int kBoards = 10000;

// Letters drawn with their frequency in English text (per mille), from a fixed seed.
std::vector<BoardLetters> SeededBoards() {
    static const std::pair<char, int> kFrequency[] = {
        {'E', 127}, {'T', 91}, {'A', 82}, {'O', 75}, {'I', 70}, {'N', 67}, {'S', 63}, {'H', 61}, {'R', 60},
        {'D', 43},  {'L', 40}, {'C', 28}, {'U', 28}, {'M', 24}, {'W', 24}, {'F', 22}, {'G', 20}, {'Y', 20},
        {'P', 19},  {'B', 15}, {'V', 10}, {'K', 8},  {'J', 2},  {'X', 2},  {'Q', 1},  {'Z', 1}};
    // The total is summed rather than taken as 1000, because the rounded weights add up to 1003.
    int total = 0;
    for (auto [letter, weight] : kFrequency) total += weight;
    // The generator's sequence is fixed by the standard, and a plain modulo keeps the draw the
    // same with every library, which the standard distributions do not promise.
    std::mt19937 random(4);
    std::vector<BoardLetters> boards(kBoards);
    for (BoardLetters& board : boards) {
        for (char& cell : board) {
            int pick = static_cast<int>(random() % static_cast<unsigned>(total));
            // Walks the weights until the pick falls below zero: 130 leaves 3 after E, then goes
            // negative at T. The largest pick, 1002, ends at Z. The cell is set before the test,
            // so it holds the right letter at the break.
            for (auto [letter, weight] : kFrequency) {
                cell = letter;
                if ((pick -= weight) < 0) break;
            }
        }
    }
    return boards;
}

const std::vector<BoardLetters>& Boards() {
    // Built on the first call and then shared, so every search gets the same boards.
    static const std::vector<BoardLetters> boards = SeededBoards();
    return boards;
}

const WordList& Dictionary() {
    // The static pointer keeps the content alive, so the returned reference stays valid after the
    // call.
    static const std::shared_ptr<const GameContent> content = LoadContent(BuiltInContent{});
    return *content->dictionary;
}

// The obvious way: every prefix of every word in one hash set, the words in another.
class PlainSearch {
public:
    explicit PlainSearch(const WordList& list) {
        for (const std::string& word : list.Words()) {
            words_.insert(word);
            // The full length is included, so a complete word also passes the prefix test in
            // Extend: "cat" adds "c", "ca" and "cat".
            for (std::size_t n = 1; n <= word.size(); ++n) prefixes_.insert(word.substr(0, n));
        }
    }

    std::size_t CountWords(const BoardLetters& board) const {
        // A set, so a word that can be traced along several paths counts once.
        std::unordered_set<std::string> found;
        std::string spelled;
        bool used[16] = {};
        for (int cell = 0; cell < 16; ++cell) Extend(board, cell, used, spelled, found);
        return found.size();
    }

private:
    void Extend(const BoardLetters& board, int cell, bool* used, std::string& spelled,
                std::unordered_set<std::string>& found) const {
        // A '#' cell cannot be part of a word. The return comes before the push, which keeps
        // pushes and pops paired.
        if (board[cell] == '#') return;
        // Board letters are upper case and the list is looked up in lower case, so 'T' becomes
        // 't'.
        spelled.push_back(static_cast<char>(board[cell] - 'A' + 'a'));
        // When no word starts with these letters the whole branch is cut; without this the search
        // would follow every path on the board.
        if (prefixes_.count(spelled) != 0) {
            if (words_.count(spelled) != 0) found.insert(spelled);
            used[cell] = true;
            // A cell number is x * 4 + y, so cell 6 is x 1, y 2, and its neighbours are 1, 2, 3,
            // 5, 7, 9, 10 and 11. The range checks stop at the edges, and the cell skips itself
            // because it is already marked used.
            int x = cell / 4, y = cell % 4;
            for (int nx = x - 1; nx <= x + 1; ++nx) {
                for (int ny = y - 1; ny <= y + 1; ++ny) {
                    if (nx >= 0 && nx < 4 && ny >= 0 && ny < 4 && !used[nx * 4 + ny]) {
                        Extend(board, nx * 4 + ny, used, spelled, found);
                    }
                }
            }
            // Freed again so that other paths may cross this cell; with the pop below, the caller
            // gets its state back unchanged.
            used[cell] = false;
        }
        spelled.pop_back();
    }

    std::unordered_set<std::string> prefixes_;
    std::unordered_set<std::string> words_;
};

template <typename Count>
void RunOverBoards(benchmark::State& state, Count count) {
    std::size_t words = 0;
    for (auto _ : state) {
        // Reset on each pass, so the counter after the loop describes one pass over the boards and
        // not the sum of all.
        words = 0;
        for (const BoardLetters& board : Boards()) words += count(board);
        benchmark::DoNotOptimize(words);
    }
    // Items are boards, so the reported rate is boards per second.
    state.SetItemsProcessed(state.iterations() * kBoards);
    state.counters["words_per_board"] = static_cast<double>(words) / kBoards;
}

void BM_SolverCountWords(benchmark::State& state) {
    // Built before the loop, so only the searching is timed; BM_BuildSolver measures the building.
    WordSolver solver(Dictionary());
    RunOverBoards(state, [&](const BoardLetters& board) { return solver.CountWords(board); });
}
BENCHMARK(BM_SolverCountWords)->Unit(benchmark::kMillisecond);

void BM_SolverSolveWithPaths(benchmark::State& state) {
    WordSolver solver(Dictionary());
    RunOverBoards(state, [&](const BoardLetters& board) { return solver.Solve(board).size(); });
}
BENCHMARK(BM_SolverSolveWithPaths)->Unit(benchmark::kMillisecond);

void BM_PlainHashSetSearch(benchmark::State& state) {
    PlainSearch plain(Dictionary());
    RunOverBoards(state, [&](const BoardLetters& board) { return plain.CountWords(board); });
}
BENCHMARK(BM_PlainHashSetSearch)->Unit(benchmark::kMillisecond);

void BM_BuildSolver(benchmark::State& state) {
    std::size_t bytes = 0, words = 0;
    for (auto _ : state) {
        // Constructed inside the loop, so each pass times both building and destroying the solver.
        WordSolver solver(Dictionary());
        bytes = solver.StructureBytes();
        words = solver.WordCount();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["words"] = static_cast<double>(words);
    state.counters["bytes_per_word"] = static_cast<double>(bytes) / static_cast<double>(words);
}
BENCHMARK(BM_BuildSolver)->Unit(benchmark::kMillisecond);

#if defined(__x86_64__)
// The machine's pace during the run: a chain of dependent additions, one a cycle on most cores.
// On a shared or throttled machine the solver's boards per second move with it.
void BM_ReferenceAdditionChain(benchmark::State& state) {
    constexpr long kSteps = 100'000'000;
    for (auto _ : state) {
        unsigned long x = 1;
        // The volatile asm keeps the compiler from folding the loop into one sum, and the
        // read-write operand makes each addition wait for the last.
        for (long i = 0; i < kSteps; ++i) asm volatile("add $1, %0" : "+r"(x));
        benchmark::DoNotOptimize(x);
    }
    state.SetItemsProcessed(state.iterations() * kSteps);
}
BENCHMARK(BM_ReferenceAdditionChain)->Unit(benchmark::kMillisecond);
#endif

}  // namespace

BENCHMARK_MAIN();
