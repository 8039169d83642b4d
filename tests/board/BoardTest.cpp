/*
 * Plays a four by four board through pointer events and direct calls, checking the chain, the
 * refill, the gem search and the clean-up of removed tiles, and then tries the timer bar and the
 * mascot. Layout writes its rows from the top, while cells count x and y from the bottom left, and
 * a dot leaves a cell without a tile. A press and its moves build the model's chain, which the
 * release or SubmitWord then judges; ProcessAllMovementFinished starts the gem search. The
 * fixture's mode records scored words and gem chains for the tests to read back. Movement takes
 * frames, so tests step or settle before they look at where tiles came to rest.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "board/ZibboLetterScript.h"
#include "board/ZibbolineScript.h"

namespace wordwyrm::testing {
namespace {

class BoardTest : public BoardFixture {};

TEST_F(BoardTest, TheFirstFillCyclesTheGeneralPotInTheDefaultColour) {
    board->BoardSetup();
    std::map<std::string, int> counts;
    for (const auto& line : board->BoardTiles)
        for (const LetterTile* t : line) {
            ++counts[t->Letter];
            EXPECT_EQ(t->Colour_Default, board->Tile_Colour_Default);
        }
    // Sixteen draws from a pot of three letters are five full rounds and one more A.
    EXPECT_EQ(counts, (std::map<std::string, int>{{"A", 6}, {"B", 5}, {"C", 5}}));
    // A drawn letter goes to the back of the pot, so the sixteenth draw, an A, leaves B next in
    // line.
    EXPECT_EQ(board->model.potLetters.Letters(), "BCA");
    EXPECT_FALSE(board->isLevelSetup);
}

TEST_F(BoardTest, NewTilesDropInAsAColumnFromAboveTheBoard) {
    Layout({"....", "....", "....", "A..."});
    board->CreateBoard(15);
    auto& line = board->BoardTiles[0];
    ASSERT_EQ(line.size(), 4u);
    for (int y = 1; y < 4; ++y) {
        // A new tile starts three cells above its goal: the one for cell 1 at height 4, the one
        // for cell 3 at height 6. The column keeps its spacing as it falls.
        EXPECT_EQ(line[static_cast<std::size_t>(y)]->Object().position, (engine::Vec3{0, 3.0f + y, 0}));
        EXPECT_EQ(line[static_cast<std::size_t>(y)]->Destination, (engine::Vec3{0, static_cast<float>(y), 0}));
        EXPECT_EQ(line[static_cast<std::size_t>(y)]->Colour_Default, board->Tile_Colour_Replacement);
    }
    // One cell in 0.25 s: the tile bound for cell 3 from height 6 lands after 0.75 s.
    Step(44);
    // At sixty frames a second 0.75 s is 45 frames, so 44 stop just short of the landing.
    EXPECT_NE(line[3]->Object().position.y, 3.0f);
    Settle();
    // The comparison is exact because a landed tile must sit on its whole cell: the neighbour test
    // and the gem search both depend on resting positions.
    EXPECT_EQ(line[3]->Object().position.y, 3.0f);
    EXPECT_TRUE(board->MovingTiles.empty());
}

TEST_F(BoardTest, ATileJoinsTheChainOnlyFromAnExactNeighbour) {
    Layout({"ABCD", "EFGH", "IJKL", "MNOP"});
    struct Case {
        std::vector<std::pair<int, int>> path;
        std::string chain;
    };
    const Case cases[] = {
        {{{1, 1}, {2, 2}}, "JG"},                   // diagonal neighbour
        {{{1, 1}, {3, 3}}, "J"},                    // two cells away
        {{{0, 0}, {1, 0}, {0, 0}, {0, 1}}, "MNI"},  // back onto the chain adds nothing
        {{{0, 3}, {1, 2}, {2, 1}, {3, 0}}, "AFKP"},
    };
    // The cases share one layout, so none of these chains may be a word: an accepted one would
    // remove its tiles and change the letters for the next case.
    for (const Case& c : cases) {
        Pointer("down", c.path[0].first, c.path[0].second);
        for (std::size_t i = 1; i < c.path.size(); ++i) Pointer("move", c.path[i].first, c.path[i].second);
        EXPECT_EQ(board->model.Word(), c.chain);
        EXPECT_EQ(board->View().MouseDrag.text, c.chain);
        Pointer("up", c.path.back().first, c.path.back().second);
        EXPECT_EQ(board->model.Word(), "");
        EXPECT_TRUE(board->model.Chain().empty());
    }
}

TEST_F(BoardTest, AGemStartsNoChainAndAFallingTileIsNoNeighbour) {
    Layout({"AB..", "CD..", "#E..", "FG.."});
    Pointer("down", 0, 1);
    Pointer("move", 1, 1);
    // Moving on from the gem to the E does not begin a chain late; the press itself has to land on
    // a letter.
    EXPECT_TRUE(board->model.Chain().empty());
    EXPECT_FALSE(board->MouseDown);
    Pointer("up", 1, 1);
    // B now stands 1.5 above D instead of 1. The neighbour test goes by where the tile is, not by
    // the cell it is bound for.
    At(1, 3)->Object().position.y = 3.5f;  // still falling
    At(1, 3)->Destination.y = 3.0f;
    Pointer("down", 1, 2);
    Pointer("move", 1, 3);
    EXPECT_EQ(board->model.Word(), "D");
}

TEST_F(BoardTest, TheReleaseAnywhereSubmitsTheChainOfThePressedTile) {
    Layout({"....", "....", "....", "CAT."});
    Pointer("down", 0, 0);
    Pointer("move", 1, 0);
    Pointer("move", 2, 0);
    // The release is given as a screen point, not a cell: submitting needs no tile under the
    // pointer, just the chain begun by the press.
    Send({{"cmd", "pointer"}, {"action", "up"}, {"point", {1000, 100}}});
    EXPECT_EQ(mode->scoredWords, std::vector<std::string>{"CAT"});
}

TEST_F(BoardTest, ASinkingTileTakesNoPressAndNoChainOutlivesItsRelease) {
    Layout({"CAT.", "ZSZZ", "ZZZZ", "ZZZZ"});
    Pointer("down", 0, 3);
    Pointer("move", 1, 3);
    Pointer("move", 2, 3);
    Pointer("up", 2, 3);
    ASSERT_EQ(mode->scoredWords, std::vector<std::string>{"CAT"});
    // Twelve steps stop in the middle of the sinking, while the removed A is still drawn over cell
    // {1, 2}.
    Step(12);  // the removed A sinks across the S below it
    Pointer("down", 1, 2);
    EXPECT_EQ(board->model.Word(), "S");  // the visible tile, not the hidden one
    Step(30);
    Pointer("up", 1, 2);
    EXPECT_FALSE(board->MouseDown);
    EXPECT_TRUE(board->model.Chain().empty());
    Pointer("down", 3, 0);
    EXPECT_EQ(board->model.Word(), "Z");
    Pointer("up", 3, 0);
}

TEST_F(BoardTest, AChainEndsWhenItsTilesLeaveTheScreen) {
    Layout({"....", "....", "....", "CAT."});
    Pointer("down", 0, 0);
    Pointer("move", 1, 0);
    // No release is sent here, so hiding the board must itself clear the pressed state and the
    // chain.
    board->Object().SetActive(false);  // the round ends under the finger
    EXPECT_FALSE(board->MouseDown);
    EXPECT_TRUE(board->model.Chain().empty());
    EXPECT_EQ(board->model.Word(), "");
}

TEST_F(BoardTest, GemsStillDroppingInWaitForTheNextSearch) {
    // The corner chain's refill brings gems from above into the two left columns; the scan goes
    // on to the top-left cell, whose list entry is such a gem, and the top row's resting gem would
    // join two of them if they counted before they landed.
    mode->consonants = "#";
    // The pots are filled from the mode's letters by this call, so it has to follow the change to
    // the consonants and come before any refill.
    board->CreatePotLetters();
    mode->gemMin = mode->gemMax = 1;
    Layout({"ZZ#Z", "ZZZZ", "#ZZZ", "##ZZ"});
    board->ProcessAllMovementFinished();
    EXPECT_EQ(mode->chains, std::vector<std::size_t>{3});
    // Three gems at 25 points make 75. Counting the falling gems would form a second chain from
    // the top row and raise the score too.
    EXPECT_EQ(board->model.score, 75);
    EXPECT_EQ(At(2, 3)->Letter, "#");
    EXPECT_EQ(At(2, 3)->Object().position, (engine::Vec3{2, 3, 0}));
}

TEST_F(BoardTest, AValidWordTopsUpTheBarAndIsReplacedLetterForLetter) {
    Layout({"ZZZZ", "ZZZZ", "BEND", "TEAS"});
    timerScript->SetSize(0.2f);
    // B-E-N-D: one vowel, three consonants.
    board->model.SetChain({{0, 1}, {1, 1}, {2, 1}, {3, 1}});
    services.audio.played.clear();
    board->SubmitWord();
    EXPECT_EQ(mode->scoredWords, std::vector<std::string>{"BEND"});
    // The word adds 0.2 to the 0.2 set above, and Width shows it without waiting for a tick.
    EXPECT_FLOAT_EQ(timerScript->Width(), 0.4f);
    EXPECT_EQ(services.audio.played, std::vector<std::string>{"SFX_Success"});
    EXPECT_EQ(board->model.numberOfVowelsToCreate, 0);
    std::string refill;
    for (int x = 0; x < 4; ++x) {
        const auto& line = board->BoardTiles[static_cast<std::size_t>(x)];
        ASSERT_EQ(line.size(), 4u);
        // A tile's index in its line is its cell, so with cell 1 removed the tile from the top
        // becomes entry 2 and the new one entry 3.
        EXPECT_EQ(line[2]->Destination, (engine::Vec3{static_cast<float>(x), 2, 0}));  // fallen one cell
        refill += line[3]->Letter;
    }
    // Which column receives the vowel is not fixed, so the letters are compared in sorted order.
    std::sort(refill.begin(), refill.end());
    EXPECT_EQ(refill, "ABCD");  // one vowel from the vowel pot, three from the consonant pot
}

TEST_F(BoardTest, AnInvalidWordLeavesTheBoardAndRemovesTheHighlight) {
    Layout({"....", "....", "....", "QXZ."});
    Pointer("down", 0, 0);
    Pointer("move", 1, 0);
    EXPECT_EQ(At(0, 0)->face->colour, board->Tile_Colour_Highlight);
    services.audio.played.clear();
    Pointer("up", 1, 0);
    EXPECT_EQ(services.audio.played, std::vector<std::string>{"SFX_Failed"});
    Step(30);  // the refusal's flash is over
    EXPECT_EQ(At(0, 0)->face->colour, At(0, 0)->Colour_Default);
    EXPECT_EQ(At(0, 0)->Letter, "Q");
    EXPECT_TRUE(mode->scoredWords.empty());
}

TEST_F(BoardTest, AWordWhoseTilesAreStillFallingScoresButStays) {
    Layout({"ZZZZ", "ZZZZ", "ZZZZ", "CATZ"});
    At(1, 0)->Object().position.y = 0.25f;
    // The chain is set directly because a drag could not take the A: at height 0.25 it is no exact
    // neighbour of the C.
    board->model.SetChain({{0, 0}, {1, 0}, {2, 0}});
    board->SubmitWord();
    EXPECT_EQ(mode->scoredWords.size(), 1u);
    EXPECT_EQ(At(1, 0)->Letter, "A");
    EXPECT_EQ(At(0, 0)->Letter, "Z");  // the others were removed and the line fell
    EXPECT_EQ(At(0, 0)->Destination, (engine::Vec3{0, 0, 0}));
}

TEST_F(BoardTest, GemsCollectedUnderADragLeaveTheWordsTilesInItsChain) {
    Layout({"ZZZZ", "CATZ", "YYYZ", "###Z"});
    Pointer("down", 0, 2);
    Pointer("move", 1, 2);
    Pointer("move", 2, 2);
    board->ProcessAllMovementFinished();  // the gems go from under the chain, which falls a cell
    // The chain was built on row 2 and its tiles now belong to row 1, so the chain has to follow
    // the tiles and not keep the old cells.
    EXPECT_EQ(board->model.Word(), "CAT");
    Pointer("up", 2, 2);
    EXPECT_EQ(mode->scoredWords, std::vector<std::string>{"CAT"});
    Settle();
    // The word's tiles were on their way down, so they stay; the tiles above them are untouched.
    EXPECT_EQ(Letters()[1], "ZZZZ");
    // Letters lists rows from the top: the refill is row 0, the fallen Z tiles row 1, CAT row 2
    // and the Y tiles row 3.
    EXPECT_EQ(Letters()[2], "CATZ");
}

TEST_F(BoardTest, GemChainsFollowTheirScanOrder) {
    struct Case {
        const char* name;
        std::vector<std::string> layout;
        std::vector<std::size_t> chains;
        int gemsLeft;
    };
    // Three gems are the least that count. In the fourth case the scan goes from {0, 1} right to
    // {1, 1} and down to {1, 0}, but not on to {2, 0}, which is the gem left over.
    const Case cases[] = {
        {"three stacked", {"A...", "#...", "#...", "#..."}, {3}, 0},
        {"two stacked and one to the right of the lower", {"A...", "B...", "#...", "##.."}, {3}, 0},
        {"a 2 by 2 block", {"AB..", "CD..", "##..", "##.."}, {4}, 0},
        {"the step down does not go on", {"AB..", "CD..", "##..", ".##."}, {3}, 1},
        {"two connected gems", {"AB..", "CD..", "#E..", "#F.."}, {}, 2},
    };
    for (const Case& c : cases) {
        TearDown();
        SetUp();
        // A range of a single level fixes the worth of a gem at 25 points, which the score check
        // below relies on.
        mode->gemMin = mode->gemMax = 1;
        std::vector<std::string> layout = c.layout;
        // Dots would leave empty cells, so they become plain letters that fill the board without
        // joining a gem chain.
        for (auto& row : layout)
            for (char& ch : row)
                if (ch == '.') ch = 'Z';
        Layout(layout);
        services.audio.played.clear();
        board->ProcessAllMovementFinished();
        EXPECT_EQ(mode->chains, c.chains) << c.name;
        int gems = 0;
        // Tiles at height 4 or more are refill still above the board, so a gem among them is not
        // counted as left over.
        for (const auto& line : board->BoardTiles)
            for (const LetterTile* t : line)
                if (t->Letter == "#" && t->Object().position.y < 4) ++gems;
        EXPECT_EQ(gems, c.gemsLeft) << c.name;
        std::size_t collected = 0;
        for (std::size_t n : c.chains) collected += n;
        EXPECT_EQ(board->model.score, static_cast<int>(collected) * 25) << c.name;
        EXPECT_EQ(services.audio.played.size(), c.chains.size()) << c.name;
    }
}

TEST_F(BoardTest, AGemChainIsCollectedWhenTheBoardComesToRest) {
    mode->letters = "#";
    mode->consonants = "B";
    board->CreatePotLetters();
    board->BoardSetup();
    // Nothing calls the gem search here: it must start by itself when the last tile lands.
    Settle();
    // Sixteen connected gems are reached from the bottom-left one as one chain; the refill brings letters.
    EXPECT_EQ(mode->chains.size(), 1u);
    EXPECT_EQ(mode->chains.front(), 16u);
    for (const auto& row : Letters()) EXPECT_EQ(row, "BBBB");
}

TEST_F(BoardTest, ATileRemovedBeforeItsFirstFrameStillSinksAndLeavesTheMovingList) {
    // A second gem chain of the same search can reach a tile that the first chain's refill just made.
    LetterTile& fresh = board->CreateLetterTile("#", 0, 4, 0, 0);
    fresh.Destroy();
    // Being both newly made and removed, the tile still has a single entry in the list, and it
    // stays there until it has sunk.
    EXPECT_EQ(board->MovingTiles.size(), 1u);
    Settle();
    EXPECT_TRUE(board->MovingTiles.empty());
    EXPECT_EQ(TileObjects(), 0u);
}

TEST_F(BoardTest, SunkTilesAreFreedAndPlayGoesOn) {
    Layout({"ZZZZ", "ZZZZ", "ZZZZ", "CAT."});
    for (int word = 0; word < 3; ++word) {
        Pointer("down", 0, 0);
        Pointer("move", 1, 0);
        Pointer("move", 2, 0);
        Pointer("up", 2, 0);
        Settle();
        Step();                                 // the sunk tiles go at the end of their last frame
        EXPECT_EQ(TileObjects(), 15u) << word;  // the board's fifteen, nothing left over
        EXPECT_TRUE(board->MovingTiles.empty());
        // The refill is shuffled: put CAT back on the bottom row for the next word.
        for (int x = 0; x < 3; ++x) {
            // The letter is held twice, in the tile and in the model's line, and both must change
            // together or the board would show one word and judge another.
            At(x, 0)->Letter = std::string(1, "CAT"[x]);
            board->model.lines[static_cast<std::size_t>(x)][0].letter = "CAT"[x];
        }
    }
    EXPECT_EQ(mode->scoredWords.size(), 3u);
}

TEST(TimerCourse, UsedUpAtTheFortyFirstTick) {
    engine::MemoryServices services;
    engine::World world(services.Get());
    engine::GameObject& object = world.CreateObject("Timer");
    object.CreateChild("Bar");
    auto& timer = object.AddComponent<TimerScript>();
    struct Probe {
        int second;
        float expected;
        float tolerance;
    };
    // The bar loses 0.1, 0.2, 0.3 and 0.4 over successive ten seconds, 1.0 in all. Rounding leaves
    // about 5e-7 after the fortieth tick, so the bar is not yet used up and the forty-first tick
    // ends it.
    const Probe probes[] = {{10, 0.9f, 1e-5f}, {20, 0.7f, 1e-5f}, {30, 0.4f, 1e-5f}, {40, 5e-7f, 1e-6f}};
    int frames = 0;
    auto runTo = [&](int second) {
        // Runs one frame past the whole second, 601 frames for second 10, so that the tick due
        // then has happened. The frame count carries over from probe to probe.
        while (frames < second * 60 + 1) {
            world.Frame(1.0f / 60.0f);
            timer.CallTimer();
            ++frames;
        }
    };
    for (const Probe& p : probes) {
        runTo(p.second);
        EXPECT_NEAR(timer.xScale, p.expected, p.tolerance) << p.second;
        EXPECT_GT(timer.xScale, 0.0f) << p.second;
    }
    runTo(41);
    EXPECT_LE(timer.xScale, 0.0f);
}

TEST(TimerCourse, OneTickPerFrameAndTheBarCapsAtFull) {
    engine::MemoryServices services;
    engine::World world(services.Get());
    engine::GameObject& object = world.CreateObject("Timer");
    object.CreateChild("Bar");
    auto& timer = object.AddComponent<TimerScript>();
    timer.timer = 9.9f;
    timer.tick = 9.0f;
    world.Frame(1.3f);  // 9.9 s to 11.2 s in one frame
    timer.CallTimer();
    // The last tick was at 9.0 and 2.2 s have passed, yet a single tick of 0.01 falls: missed
    // ticks are not made up.
    EXPECT_NEAR(timer.xScale, 0.99f, 1e-6f);
    EXPECT_FLOAT_EQ(timer.tickTime, 0.01f);
    timer.SetSize(0.9f);
    timer.AddScoreToTime(0.2f);
    // 0.9 and 0.2 would make 1.1, so the width stops at 1.0.
    EXPECT_FLOAT_EQ(timer.Width(), 1.0f);
    EXPECT_NEAR(timer.xScale, 0.99f, 1e-6f);  // unchanged until the next tick
}

TEST_F(BoardTest, TheMascotCentresItsSegments) {
    engine::GameObject& root = world->CreateObject("Mascot");
    auto& mascot = root.AddComponent<ZibbolineScript>();
    mascot.ZibboHead = &root.CreateChild("Head");
    mascot.ZibboTail = &root.CreateChild("Tail");
    mascot.ZibboSegments = &root.CreateChild("Segments");
    mascot.Letter.imageWidth = 0.6f;
    // The mascot makes its segments through this function. Each must hang under the parent it is
    // given, since the checks below count and place the segments as that object's children.
    mascot.Letter.create = [](engine::GameObject& parent) -> ZibboLetterScript& {
        engine::GameObject& segment = parent.CreateChild("Segment");
        segment.CreateChild("Letter").AddComponent<engine::Image>();
        return segment.AddComponent<ZibboLetterScript>();
    };
    Step();
    const float w = mascot.letterWidth;
    EXPECT_FLOAT_EQ(w, 0.4f);
    mascot.DisplayWord("CAT");
    Step();
    ASSERT_EQ(mascot.ZibboSegments->Children().size(), 3u);
    for (int k = 0; k < 3; ++k) {
        // A segment's position is relative to its parent, so both are added before comparing. With
        // w at 0.4 the three letters stand at -0.4, 0 and 0.4.
        float x = mascot.ZibboSegments->position.x +
                  mascot.ZibboSegments->Children()[static_cast<std::size_t>(k)]->position.x;
        EXPECT_NEAR(x, (static_cast<float>(k) - 1.0f) * w, 1e-6f);
    }
    // Head and tail move outwards by half the word's width, 1.5 letters or 0.6, from their resting
    // places at -0.68 and 0.66: to -1.28 and 1.26.
    EXPECT_NEAR(mascot.ZibboHead->position.x, -0.68f - 1.5f * w, 1e-6f);
    EXPECT_NEAR(mascot.ZibboTail->position.x, 0.66f + 1.5f * w, 1e-6f);
    EXPECT_EQ(mascot.WordBeingDisplayed, "CAT");
    // An empty word has no width, so the segments go and the head returns to its resting place.
    mascot.DisplayWord("");
    Step();
    EXPECT_TRUE(mascot.ZibboSegments->Children().empty());
    EXPECT_FLOAT_EQ(mascot.ZibboHead->position.x, -0.68f);
    EXPECT_EQ(mascot.WordBeingDisplayed, "");
}

}  // namespace
}  // namespace wordwyrm::testing
