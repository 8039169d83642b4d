// Typing a chain: every path that spells what was typed is kept, so a word is found if any
// path of neighbouring tiles spells it.

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "board/TypedChain.h"

namespace wordwyrm::testing {
namespace {

using Cell = TypedChain::Cell;
using Path = std::vector<Cell>;

// Rows top to bottom as written; a cell is (column, row).
using Grid = std::array<const char*, 4>;

TypedChain::Letters LettersOf(const Grid& grid) {
    return [grid](int column, int row) { return std::string(1, grid[static_cast<std::size_t>(row)][column]); };
}

TEST(TypedChainTest, TypedLettersFollowNeighbouringTilesAlongAnyPath) {
    struct Case {
        const char* what;
        Grid grid;
        std::string keys;  // letters; '<' is Backspace
        std::string typed;
        Path shown;
        std::string refused;  // the keys that were refused, in order
    } cases[] = {
        {"a straight word", {"CATX", "XXXX", "XXXX", "XXXX"}, "CAT", "CAT", {{0, 0}, {1, 0}, {2, 0}}, ""},
        {"diagonals join", {"CXXX", "XAXX", "XXTX", "XXXX"}, "CAT", "CAT", {{0, 0}, {1, 1}, {2, 2}}, ""},
        // The first C's A has no T beside it: only the second C's path spells the word.
        {"reachable only by the second path",
         {"CAXX", "XXXX", "XXXA", "XXCT"},
         "CAT",
         "CAT",
         {{2, 3}, {3, 2}, {3, 3}},
         ""},
        {"a letter no path can take is refused", {"CATX", "XXXX", "XXXX", "XXXD"}, "CAD", "CA", {{0, 0}, {1, 0}}, "D"},
        {"a letter not on the board", {"CATX", "XXXX", "XXXX", "XXXX"}, "Q", "", {}, "Q"},
        {"a tile is used once", {"ABXX", "XXXX", "XXXX", "XXXX"}, "ABA", "AB", {{0, 0}, {1, 0}}, "A"},
        // "CA" can end on either A and shows the first; only the other takes the T; Backspace goes
        // back to the chain shown before the T.
        {"the next letter picks another path",
         {"CATX", "AXXX", "XXXX", "XXXX"},
         "CAT",
         "CAT",
         {{0, 0}, {1, 0}, {2, 0}},
         ""},
        {"Backspace across a branch point", {"CATX", "AXXX", "XXXX", "XXXX"}, "CAT<", "CA", {{0, 0}, {0, 1}}, ""},
        {"Backspace on nothing", {"CATX", "XXXX", "XXXX", "XXXX"}, "<C", "C", {{0, 0}}, ""},
        {"gems take no letter", {"C#TX", "XXXX", "XXXX", "XXXX"}, "C#", "C", {{0, 0}}, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        TypedChain chain(4, 4);
        std::string refused;
        for (char key : c.keys) {
            if (key == '<')
                chain.Back();
            else if (key >= 'A' && key <= 'Z' && !chain.Type(key, LettersOf(c.grid)))
                refused += key;
        }
        EXPECT_EQ(chain.Typed(), c.typed);
        EXPECT_EQ(chain.Best(), c.shown);
        EXPECT_EQ(refused, c.refused);
    }
}

TEST(TypedChainTest, TheChainShownGrowsFromTheOneShownBefore) {
    // Every tile an A: many paths fit, and the one shown only ever gains a tile at its end.
    const Grid grid{"AAAA", "AAAA", "AAAA", "AAAA"};
    TypedChain chain(4, 4);
    Path before;
    for (int i = 0; i < 10; ++i) {
        ASSERT_TRUE(chain.Type('A', LettersOf(grid)));
        Path shown = chain.Best();
        ASSERT_EQ(shown.size(), before.size() + 1);
        EXPECT_TRUE(std::equal(before.begin(), before.end(), shown.begin()));
        before = shown;
    }
    // Paths through the same tiles to the same end are held once: far fewer than the paths.
    EXPECT_LE(chain.Ways(), 16u * 8008u);
}

}  // namespace
}  // namespace wordwyrm::testing
