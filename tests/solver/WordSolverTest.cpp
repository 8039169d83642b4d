/*
 * Checks WordSolver against a plain search that follows every path of up to eight cells and looks
 * each spelling up in the word list. Both read a 4x4 board of 16 characters, with cell (x, y) at x
 * * 4 + y and '#' for a gem. Fixed, random and handmade boards go through that comparison, which
 * also checks order, count and the path of each word. Separate tests cover words longer than the
 * search goes, skipped entries, bad cells and use from two threads. The built-in dictionary and
 * its solver are made once and shared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "core/GameContent.h"
#include "core/WordSolver.h"

namespace wordwyrm {
namespace {

// Takes the first 16 characters without checking the length, so a shorter string would be read
// past its end. The first four fill x = 0 with y from 0 to 3.
BoardLetters Board(const std::string& letters) {
    BoardLetters board{};
    std::copy_n(letters.begin(), 16, board.begin());
    return board;
}

const WordList& Dictionary() {
    // The static pointer keeps the content alive to the end of the program, so the returned
    // reference stays valid.
    static const std::shared_ptr<const GameContent> content = LoadContent(BuiltInContent{});
    return *content->dictionary;
}

const WordSolver& DictionarySolver() {
    static const WordSolver solver(Dictionary());
    return solver;
}

// Neighbours in a row, column or diagonal: the larger offset must be exactly 1. (0,0) and (1,1)
// touch, (0,0) and (1,2) do not, and a cell does not touch itself.
bool Touch(std::pair<int, int> a, std::pair<int, int> b) {
    return std::max(std::abs(a.first - b.first), std::abs(a.second - b.second)) == 1;
}

// Every simple chain of 1..maxLength cells, each looked up in the list as it is.
struct BruteForce {
    const BoardLetters& board;
    const WordList& list;
    std::size_t maxLength;
    std::set<std::string> words{};
    std::string spelled{};
    std::array<bool, 16> used{};

    // The caller makes sure the cell is on the board, unused and no gem. On return, used and
    // spelled are as they were before the call, which is what lets the loops below try one
    // neighbour after another.
    void Extend(int x, int y) {
        used[x * 4 + y] = true;
        // The list is searched in lower case, while the solver reports capitals, so a hit is
        // converted back before it is stored.
        spelled.push_back(static_cast<char>(board[x * 4 + y] - 'A' + 'a'));
        // A miss does not end the path. Without any pruning by prefix the search stays slow but
        // simple, and shares no shortcut with the solver it checks.
        if (list.Contains(spelled)) {
            std::string upper = spelled;
            for (char& c : upper) c = static_cast<char>(c - 'a' + 'A');
            words.insert(upper);
        }
        // Deeper calls restore the spelling, so its size is the same at each test: at maxLength
        // the loop does not run at all. The cell itself falls inside the 3x3 range but is skipped
        // as used.
        for (int nx = x - 1; nx <= x + 1 && spelled.size() < maxLength; ++nx) {
            for (int ny = y - 1; ny <= y + 1; ++ny) {
                bool onBoard = nx >= 0 && nx < 4 && ny >= 0 && ny < 4;
                if (onBoard && board[nx * 4 + ny] != '#' && !used[nx * 4 + ny]) Extend(nx, ny);
            }
        }
        // Frees the cell again for paths that reach it another way.
        used[x * 4 + y] = false;
        spelled.pop_back();
    }

    std::set<std::string> All() {
        for (int start = 0; start < 16; ++start) {
            if (board[start] != '#') Extend(start / 4, start % 4);
        }
        return words;
    }
};

void ExpectValidChain(const BoardLetters& board, const FoundWord& found) {
    // The loop below indexes the word by the path's positions, so unequal lengths must stop here.
    // ASSERT leaves only this function; the caller carries on with the next word.
    ASSERT_EQ(found.path.size(), found.word.size()) << found.word;
    std::set<std::pair<int, int>> visited;
    for (std::size_t i = 0; i < found.path.size(); ++i) {
        auto [x, y] = found.path[i];
        // Checked before x and y are used as an index into the board.
        ASSERT_TRUE(x >= 0 && x < 4 && y >= 0 && y < 4) << found.word;
        EXPECT_NE(board[x * 4 + y], '#') << found.word;
        EXPECT_EQ(board[x * 4 + y], found.word[i]) << found.word;
        EXPECT_TRUE(visited.insert(found.path[i]).second) << found.word << " uses a cell twice";
        if (i > 0) {
            EXPECT_TRUE(Touch(found.path[i - 1], found.path[i])) << found.word;
        }
    }
}

// The solver's words equal the brute force's, sorted, once each, with valid chains; the count agrees.
void ExpectMatchesBruteForce(const WordSolver& solver, const WordList& list, const BoardLetters& board) {
    std::vector<FoundWord> found = solver.Solve(board);
    std::vector<std::string> words;
    for (const FoundWord& f : found) {
        words.push_back(f.word);
        ExpectValidChain(board, f);
    }
    // Eight is the search's limit, so the list must hold no longer word that the board can spell;
    // the solver would find it and the two would differ.
    std::set<std::string> expected = BruteForce{board, list, 8}.All();
    // A set is sorted and free of repeats, so equality with it also proves the solver's order and
    // that no word comes twice.
    EXPECT_EQ(words, std::vector<std::string>(expected.begin(), expected.end()));
    EXPECT_EQ(solver.CountWords(board), found.size());
}

TEST(WordSolver, OddBoardsWithTheBuiltInDictionaryMatchABruteForceSearch) {
    const char* boards[] = {
        "CATSDOGERAINTLPE",  // many words
        "AAAAAAAAAAAAAAAA",  // one letter
        "QXZJQXZJQXZJQXZJ",  // no words
        "################",  // gems only
        "ST#RE#AT#NE#LS#P",  // a column of gems cuts the board
        "EEEESSSSTTTTRRRR",  // repeated letters, many paths per word
        "S#T#A#R#E#S#N#O#",  // gems on every other cell
        "#ATE#####RAT####",  // a few letters among gems
    };
    for (const char* letters : boards) {
        SCOPED_TRACE(letters);
        ExpectMatchesBruteForce(DictionarySolver(), Dictionary(), Board(letters));
    }
}

TEST(WordSolver, SeededRandomBoardsMatchABruteForceSearch) {
    // Common letters weighted up so the boards hold words; one cell in ten a gem.
    const std::string pot =
        "EEEEEEEEEEEEAAAAAAAAAIIIIIIIIIOOOOOOOONNNNNNRRRRRRTTTTTTLLLLSSSSUUUUDDDDGGGBBCCMMPPFFHHVVWWYYKJXQZ";
    // The standard fixes this generator's output for a given seed. Taking remainders instead of
    // using a library distribution keeps the boards the same on other platforms.
    std::mt19937 random(20240611);
    for (int round = 0; round < 20; ++round) {
        BoardLetters board{};
        for (char& cell : board) cell = random() % 10 == 0 ? '#' : pot[random() % pot.size()];
        SCOPED_TRACE(std::string(board.begin(), board.end()));
        ExpectMatchesBruteForce(DictionarySolver(), Dictionary(), board);
    }
}

TEST(WordSolver, SmallListsMatchABruteForceSearch) {
    struct Case {
        const char* board;
        std::vector<std::string> words;
    };
    const Case cases[] = {
        // Every run of one letter, and words one letter off it.
        {"AAAAAAAAAAAAAAAA", {"a", "aa", "aaa", "aaaa", "aaaaa", "aaaaaaaa", "ab", "aaab"}},
        // Prefixes of each other, a word that needs a cell twice ("noon" has one O here).
        {"NOTE############", {"no", "not", "note", "notes", "noon", "on", "one", "ton", "tone", "eon"}},
        // Entries that can never be spelled sit beside ones that can.
        {"CATSCATSCATSCATS", {"", "Cat", "ca t", "c4t", "cat", "cats", "scat", "tacs", "cat's", "act", "act"}},
        // Only diagonal steps join these letters.
        {"A#B##C#DE#F##G#H", {"ac", "bc", "bd", "ce", "fh", "ab", "ae", "gh", "ca"}},
        {"ZZZZZZZZZZZZZZZZ", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.board);
        // Kept in a variable because the brute force reads the same list that the solver is built
        // from.
        WordList list(c.words);
        ExpectMatchesBruteForce(WordSolver(list), list, Board(c.board));
    }
}

TEST(WordSolver, IgnoresEntriesThatCanNeverBeSpelledAndCountsEachEntryOnce) {
    WordSolver solver(WordList({"", "Cat", "c4t", "cat", "cat", "dog", "aaaaaaaaaaaaaaaaa", "caté"}));
    // Only "cat", listed twice, and "dog" count. The others are empty, hold something besides a to
    // z, or are too long for sixteen cells.
    EXPECT_EQ(solver.WordCount(), 2u);
    EXPECT_GT(solver.StructureBytes(), 0u);
}

TEST(WordSolver, FindsAWordThatUsesAllSixteenCells) {
    // The cells in a snake down and up the columns spell the alphabet's first sixteen letters.
    const std::string word = "abcdefghijklmnop";
    BoardLetters board{};
    Chain snake;
    for (int x = 0; x < 4; ++x) {
        // Even columns run from y 3 to 0 and odd ones from 0 to 3, so each column ends beside the
        // start of the next: (0,0) is followed by (1,0), and (1,3) by (2,3).
        for (int i = 0; i < 4; ++i) snake.push_back({x, x % 2 == 0 ? 3 - i : i});
    }
    for (int i = 0; i < 16; ++i) board[snake[i].first * 4 + snake[i].second] = static_cast<char>('A' + i);
    // The nine-letter start is a word of its own and sorts first. The last entry needs a
    // seventeenth cell and can never be found.
    WordSolver solver(WordList({word, word.substr(0, 9), "abcdefghijklmnopq"}));
    std::vector<FoundWord> found = solver.Solve(board);
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(found[1].word, "ABCDEFGHIJKLMNOP");
    // The sixteen letters all differ, so there is only one possible path and it can be compared
    // exactly.
    EXPECT_EQ(found[1].path, snake);
    EXPECT_EQ(found[0].word, "ABCDEFGHI");
}

TEST(WordSolver, RejectsABoardCellThatIsNeitherALetterNorAGem) {
    for (char bad : {'a', ' ', '\0', '?'}) {
        BoardLetters board = Board("CATSDOGERAINTLPE");
        // Index 6 is x = 6 / 4 = 1 and y = 6 % 4 = 2, the cell the message has to name.
        board[6] = bad;
        try {
            DictionarySolver().CountWords(board);
            ADD_FAILURE() << "no error for character code " << static_cast<int>(bad);
        } catch (const std::invalid_argument& error) {
            EXPECT_NE(std::string(error.what()).find("cell (1, 2)"), std::string::npos) << error.what();
        }
        EXPECT_THROW(DictionarySolver().Solve(board), std::invalid_argument);
    }
}

TEST(WordSolver, ThreadsSolvingAtOnceGetTheirOwnAnswers) {
    const BoardLetters boards[] = {Board("CATSDOGERAINTLPE"), Board("EEEESSSSTTTTRRRR")};
    // Worked out before the threads start, which also means the shared solver already exists when
    // they first use it.
    const std::size_t expected[] = {DictionarySolver().CountWords(boards[0]), DictionarySolver().CountWords(boards[1])};
    // Each thread writes only its own element, and both are read after the joins, so no lock is
    // needed.
    bool agreed[2] = {true, true};
    auto run = [&](int which) {
        // Many repeats, to make it likely that the two threads are solving at the same time.
        for (int i = 0; i < 200; ++i) {
            if (DictionarySolver().CountWords(boards[which]) != expected[which]) agreed[which] = false;
        }
    };
    std::thread first(run, 0), second(run, 1);
    first.join();
    second.join();
    EXPECT_TRUE(agreed[0]);
    EXPECT_TRUE(agreed[1]);
}

}  // namespace
}  // namespace wordwyrm
