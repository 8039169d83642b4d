// The board's rules on plain data: no world, no frames.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "board/BoardModel.h"
#include "board/ModeRules.h"
#include "core/WordList.h"
#include "engine/services/MemoryServices.h"

namespace wordwyrm::testing {
namespace {

// Checks the rules of BoardModel by setting up its state, acting on it and comparing letters,
// cells, pots and events. Board turns four drawn rows into a model and Rows turns a model back, so
// layouts are compared as text. Pass runs one gem search to its end, and Submit plays one chain
// and sorts the events it gets by kind. Generators have fixed seeds, so draws and shuffles repeat
// exactly. Cells are (x, y) with y = 0 at the bottom.
engine::RandomGenerator Random(std::uint64_t seed = 7) { return engine::RandomGenerator(seed); }

// A full board from rows given top (y = 3) first: a letter, '#' for a gem at rest and '*' for a gem
// still dropping in.
BoardModel Board(const std::vector<std::string>& rowsTopFirst) {
    BoardModel board;
    // Refills draw only Z or E, so new gems appear only in a test that sets pots of its own.
    board.CreatePotLetters("Z", "E", "Z");
    board.setUp = true;
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kLineCells; ++y) {
            // Rows come top first but a line is stored bottom up, so y = 0 reads the last row,
            // index 3.
            const char c = rowsTopFirst[static_cast<std::size_t>(3 - y)][static_cast<std::size_t>(x)];
            board.lines[static_cast<std::size_t>(x)].push_back({c == '*' ? '#' : c, c != '*'});
        }
    return board;
}

// The rows, top first, as Board reads them.
std::vector<std::string> Rows(const BoardModel& board) {
    // A cell with no tile keeps its dot. Only a gem shows that it is still dropping; a moving
    // letter reads like a resting one.
    std::vector<std::string> rows(4, "....");
    for (int x = 0; x < kBoardLines; ++x)
        for (int y = 0; y < kLineCells; ++y)
            if (const BoardTile* tile = board.TileAt({x, y}))
                rows[static_cast<std::size_t>(3 - y)][static_cast<std::size_t>(x)] =
                    tile->letter == '#' && !tile->resting ? '*' : tile->letter;
    return rows;
}

TEST(BoardModel, TheFirstFillCyclesTheGeneralPotAndLaterDrawsTakeTheConsonants) {
    BoardModel board;
    board.CreatePotLetters("ABC", "AEIOU", "BCD");
    // Sixteen draws from three letters give A six times and B and C five times each. A drawn
    // letter goes to the back, so the pot ends turned by one, at BCA.
    const std::vector<Drop> drops = board.BoardSetup(Random());
    ASSERT_EQ(drops.size(), 16u);
    std::string letters;
    for (const Drop& drop : drops) letters += drop.letter;
    std::sort(letters.begin(), letters.end());
    EXPECT_EQ(letters, "AAAAAABBBBBCCCCC");
    EXPECT_EQ(board.potLetters.Letters(), "BCA");
    // The first fill counts its sixteen letters against the consonants owed, though they came from
    // the general pot, so the count goes below zero.
    EXPECT_EQ(board.numberOfConsonantsToCreate, -16);

    board.numberOfVowelsToCreate = 2;
    engine::RandomGenerator random = Random();
    std::string batch = board.GenerateLetters(5, random);
    std::sort(batch.begin(), batch.end());
    EXPECT_EQ(batch, "ABCDE");  // two vowels, then three from the consonant pot
    // Two draws put A and E at the back, while three draws turn the consonant pot right round, so
    // BCD reads as before.
    EXPECT_EQ(board.potVowels.Letters(), "IOUAE");
    EXPECT_EQ(board.potConsonants.Letters(), "BCD");
    EXPECT_EQ(board.potLetters.Letters(), "BCA");
}

// These lengths leave nothing to swap, and for an empty string size() - 1 would wrap round.
TEST(BoardModel, ShufflingFewerThanTwoLettersChangesNothing) {
    engine::RandomGenerator random = Random();
    std::string none, one = "Q";
    Shuffle(none, random);
    Shuffle(one, random);
    EXPECT_EQ(none, "");
    EXPECT_EQ(one, "Q");
}

TEST(BoardModel, TheFillDropsTheShuffledLettersLineByLineAndDropsWhatHasNoCell) {
    BoardModel board = Board({"ZZZZ", "ZZZZ", "ZZZZ", "ZZZZ"});
    board.lines[0].resize(1);
    board.lines[2].resize(3);
    // The game's shuffle of these four letters with this generator.
    std::string expected = "BCDF";
    // The same seed as in the CreateBoard call below, so both shuffles give the same order.
    engine::RandomGenerator random = Random(3);
    Shuffle(expected, random);
    board.CreatePotLetters("", "", "BCDFGH");
    board.setUp = true;
    const std::vector<Drop> drops = board.CreateBoard(4, Random(3));
    ASSERT_EQ(drops.size(), 4u);
    const Cell cells[] = {{0, 1}, {0, 2}, {0, 3}, {2, 3}};
    const int heights[] = {4, 5, 6, 4};
    for (std::size_t i = 0; i < drops.size(); ++i) {
        EXPECT_EQ(drops[i].cell, cells[i]) << i;
        EXPECT_EQ(drops[i].fromY, heights[i]) << i;
        EXPECT_EQ(drops[i].letter, expected[i]) << i;
        EXPECT_FALSE(board.TileAt(cells[i])->resting) << i;
    }
    EXPECT_TRUE(board.CreateBoard(2, Random()).empty());  // a full board takes nothing
    // Four draws leave GHBCDF and two more bring back BCDFGH; had the full board drawn nothing,
    // the pot would still read GHBCDF.
    EXPECT_EQ(board.potConsonants.Letters(), "BCDFGH");   // and still draws
}

TEST(BoardModel, APlayedWordOwesItsVowelsAndConsonants) {
    BoardModel board;
    EXPECT_EQ(board.OweLettersOf("BEND"), 4);
    EXPECT_EQ(board.numberOfVowelsToCreate, 1);
    EXPECT_EQ(board.numberOfConsonantsToCreate, 3);
    EXPECT_EQ(board.OweLettersOf("yeti"), 4);  // Y is a consonant, and case does not matter
    EXPECT_EQ(board.numberOfVowelsToCreate, 2);
}

TEST(BoardModel, RemovedTilesLetTheTilesAboveFall) {
    BoardModel board = Board({"DHLP", "CGKO", "BFJN", "AEIM"});
    board.SettleAll();
    // (1, 1) twice: the second takes the tile that fell into it.
    const std::vector<Cell> removed = board.RemoveCells({{1, 1}, {3, 0}, {1, 1}, {0, 3}});
    // The cells come back sorted by x, then y, with the repeated one kept.
    EXPECT_EQ(removed, (std::vector<Cell>{{0, 3}, {1, 1}, {1, 1}, {3, 0}}));
    EXPECT_EQ(Rows(board), (std::vector<std::string>{"..L.", "C.KP", "BHJO", "AEIN"}));
    // Tiles under a gap keep resting; those above it, like H and N, have yet to land.
    EXPECT_TRUE(board.TileAt({1, 0})->resting);
    EXPECT_FALSE(board.TileAt({1, 1})->resting);
    EXPECT_FALSE(board.TileAt({3, 0})->resting);
    EXPECT_TRUE(board.TileAt({2, 3})->resting);
}

// One pass of the gem search as the board runs it: each chain is taken out and refilled with
// letters before the scan goes on.
std::vector<std::size_t> Pass(BoardModel& board) {
    std::vector<std::size_t> chains;
    // One search lasts the whole pass and reads the board as it changes, so the scan carries on
    // after a chain and does not start over.
    GemSearch search(board);
    while (std::optional<std::vector<Cell>> chain = search.Next()) {
        chains.push_back(chain->size());
        board.RemoveCells(*chain);
        // The refill arrives not resting, so this pass cannot collect it, and the loop ends even
        // if the pot holds only gems.
        board.CreateBoard(board.OweConsonants(static_cast<int>(chain->size())), Random());
    }
    return chains;
}

// A chain needs three resting gems. A gem reached by a step down is counted but not searched from.
// In the last layout (0, 0) leads to (1, 0), (1, 1) and (1, 2), which makes 4; the gem at (0, 2)
// lies to the left of the chain and is left out.
TEST(BoardModel, TheGemSearchGrowsUpDownAndRightButGoesOnOnlyUpAndRight) {
    struct Case {
        const char* name;
        std::vector<std::string> rows;
        std::vector<std::size_t> chains;
    };
    // A flood fill over the four sides would collect every gem of the last six layouts.
    const Case cases[] = {
        {"two gems", {"ZZZZ", "ZZZZ", "#ZZZ", "#ZZZ"}, {}},
        {"three stacked", {"ZZZZ", "#ZZZ", "#ZZZ", "#ZZZ"}, {3}},
        {"a row of four", {"ZZZZ", "ZZZZ", "####", "ZZZZ"}, {4}},
        {"a 2 by 2 block", {"ZZZZ", "ZZZZ", "##ZZ", "##ZZ"}, {4}},
        {"the gem below the start's right neighbour", {"ZZZZ", "ZZZZ", "##ZZ", "Z#ZZ"}, {3}},
        {"two chains in one pass", {"#ZZ#", "#ZZ#", "#ZZ#", "ZZZZ"}, {3, 3}},
        {"a gem still dropping in waits", {"ZZZZ", "*ZZZ", "#ZZZ", "#ZZZ"}, {}},
        {"a step down does not go on", {"ZZZZ", "ZZZZ", "##ZZ", "Z##Z"}, {3}},
        {"down then down again", {"ZZZZ", "##ZZ", "Z#ZZ", "Z#ZZ"}, {3}},
        {"down then right", {"ZZZZ", "##ZZ", "Z##Z", "ZZZZ"}, {3}},
        {"right of a gem reached downwards", {"ZZZZ", "Z##Z", "ZZ##", "ZZZZ"}, {3}},
        {"in the top corner", {"ZZ##", "ZZZ#", "ZZZ#", "ZZZZ"}, {3}},
        {"to the left is never looked at", {"ZZZZ", "##ZZ", "Z#ZZ", "##ZZ"}, {4}},
    };
    for (const Case& c : cases) {
        BoardModel board = Board(c.rows);
        EXPECT_EQ(Pass(board), c.chains) << c.name;
    }
}

TEST(BoardModel, RefilledAndFallenGemsWaitForTheNextPass) {
    // The corner chain's refill brings gems into the left lines; the top row's resting gem would
    // join two of them if they counted before they landed.
    BoardModel board = Board({"ZZ#Z", "ZZZZ", "#ZZZ", "##ZZ"});
    board.CreatePotLetters("", "", "#");
    EXPECT_EQ(Pass(board), std::vector<std::size_t>{3});
    EXPECT_EQ(Rows(board), (std::vector<std::string>{"**#Z", "*ZZZ", "ZZZZ", "ZZZZ"}));
    board.SettleAll();
    // Once landed, the gems at (0, 2), (0, 3) and (1, 3) join the one at (2, 3), a chain of 4.
    EXPECT_EQ(Pass(board), std::vector<std::size_t>{4});
}

// A play in plain terms: what the rules reported, kind by kind.
struct Play {
    std::vector<std::string> scored;
    std::vector<Refusal> refused;
    std::vector<Cell> removed;
    int points = 0;
};

Play Submit(BoardModel& board, const std::vector<Cell>& chain, const BoardRules& rules) {
    // The nine-letter entry makes a chain of nine Z tiles a known word, so only its length can get
    // it refused.
    static const WordList words({"cat", "cats", "at", "zzzzzzzzz"});
    engine::SeededRandomSource random(3);
    board.SetChain(chain);
    Play play;
    for (const BoardEvent& event : board.Submit(words, rules, random)) {
        if (const auto* word = std::get_if<WordScored>(&event)) {
            play.scored.push_back(word->word);
            play.points = word->points;
            // The word reports its whole chain, even when one of its tiles is still moving and
            // stays on the board.
            EXPECT_EQ(word->cells, chain);
        }
        if (const auto* refused = std::get_if<WordRefused>(&event)) play.refused.push_back(refused->why);
        if (const auto* removed = std::get_if<TilesRemoved>(&event)) play.removed = removed->cells;
    }
    // The chain is cleared after a refusal as well as after a played word.
    EXPECT_TRUE(board.Chain().empty());
    return play;
}

TEST(BoardModel, AChainIsPlayedOnlyAsAWordOfALengthTheModeTakes) {
    const LevelRules level;
    const ChallengeRules challenge;
    struct Case {
        const char* name;
        std::vector<Cell> chain;
        // Refers to one of the two rules objects above, which outlive the table.
        const BoardRules& rules;
        std::vector<std::string> scored;
        std::vector<Refusal> refused;
        int score;
    };
    const std::vector<Cell> cat{{0, 1}, {1, 1}, {2, 1}}, cats{{0, 1}, {1, 1}, {2, 1}, {3, 1}};
    const std::vector<Cell> at{{1, 1}, {2, 1}},
        nine{{0, 3}, {1, 3}, {2, 3}, {3, 3}, {3, 2}, {2, 2}, {1, 2}, {0, 2}, {0, 0}};
    // The word list counts before the length: CZ has two letters, too few for a level, yet is
    // refused as NotAWord, while AT is in the list and is refused for its Length.
    const Case cases[] = {
        {"a word scores its worth", cat, level, {"CAT"}, {}, 6},
        {"a longer word is worth more", cats, level, {"CATS"}, {}, 20},
        {"a challenge word scores nothing", cats, challenge, {"CATS"}, {}, 0},
        {"two letters are too few for a level", at, level, {}, {Refusal::Length}, 0},
        {"but not for a challenge", at, challenge, {"AT"}, {}, 0},
        {"nine letters are too many", nine, level, {}, {Refusal::Length}, 0},
        {"letters that spell no word", {{0, 1}, {0, 0}}, level, {}, {Refusal::NotAWord}, 0},
    };
    for (const Case& c : cases) {
        // A new board for each case, so the score is that of one word alone.
        BoardModel board = Board({"ZZZZ", "ZZZZ", "CATS", "ZZZZ"});
        const Play play = Submit(board, c.chain, c.rules);
        EXPECT_EQ(play.scored, c.scored) << c.name;
        EXPECT_EQ(play.refused, c.refused) << c.name;
        EXPECT_EQ(board.score, c.score) << c.name;
        EXPECT_EQ(play.removed, c.scored.empty() ? std::vector<Cell>{} : c.chain) << c.name;
    }
}

TEST(BoardModel, APlayedWordLeavesItsTilesThatAreStillOnTheirWay) {
    BoardModel board = Board({"ZZZZ", "ZZZZ", "ZZZZ", "CATZ"});
    // Only the A is still moving: it counts for the word but stays at (1, 0) when the other two
    // tiles go.
    board.lines[1][0].resting = false;
    const Play play = Submit(board, {{0, 0}, {1, 0}, {2, 0}}, LevelRules{});
    EXPECT_EQ(play.scored, std::vector<std::string>{"CAT"});
    EXPECT_EQ(play.removed, (std::vector<Cell>{{0, 0}, {2, 0}}));
    EXPECT_EQ(board.TileAt({1, 0})->letter, 'A');
}

TEST(BoardModel, TheChainFollowsItsTilesWhenGemsBelowAreCollected) {
    // Each gem in the bottom row has three tiles above it, so 9 tiles fall by one, and the chain
    // at y = 2 moves to y = 1 with its letters.
    BoardModel board = Board({"ZZZZ", "CATZ", "ZZZZ", "###Z"});
    board.CreatePotLetters("", "", "B");
    board.SetChain({{0, 2}, {1, 2}, {2, 2}});
    engine::SeededRandomSource random(3);
    const BoardEvents events = board.CollectGems(LevelRules{}, random);
    // Stops the test here if there are no events, since front() needs at least one.
    ASSERT_FALSE(events.empty());
    const auto* gems = std::get_if<GemsCollected>(&events.front());
    ASSERT_NE(gems, nullptr);
    EXPECT_EQ(gems->scored, 30);
    EXPECT_EQ(board.Chain(), (std::vector<Cell>{{0, 1}, {1, 1}, {2, 1}}));
    EXPECT_EQ(board.Word(), "CAT");
    bool fell = false;
    for (const BoardEvent& event : events)
        if (const auto* tiles = std::get_if<TilesFell>(&event))
            fell = tiles->tiles.size() == 9 && tiles->tiles.front().from == Cell{0, 1} &&
                   tiles->tiles.front().to == Cell{0, 0};
    EXPECT_TRUE(fell);
}

}  // namespace
}  // namespace wordwyrm::testing
