// The daily round in the real "DailyMode" scene: the day's board whatever the game's random
// source, the day's result with the streak, practice rounds, and sharing the result.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "board/BoardController.h"
#include "core/GameController.h"
#include "core/PlayerProgress.h"
#include "core/WordSolver.h"
#include "daily/DailyModeController.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"
#include "results/ResultsObjectScript.h"
#include "sim/SimulatedPlayer.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

using nlohmann::json;

std::shared_ptr<const GameContent> BuiltIn() {
    // A static local is built once, on first use, so every launch in these tests shares the one
    // loaded content instead of loading it again.
    static const std::shared_ptr<const GameContent> content = LoadContent(BuiltInContent{});
    return content;
}

class DailyRoundTest : public GameFixture {
protected:
    // A fresh game on `date` whose random source starts from `seed`, in the menu.
    void Open(engine::Date date, std::uint64_t seed) {
        // Boards calls Open more than once within a test, so the game before it is taken down
        // first. The seed and the date go into the services before Launch, so the new game starts
        // with both in place.
        TearDown();
        services.random = engine::SeededRandomSource(seed);
        services.clock.today = date;
        Launch(BuiltIn());
        Advance(1.1);
    }
    BoardController& Board() { return Game().dailyModeController->Board(); }
    void Settle() {
        // Waits at most 1200 frames of 1/60 second, which is 20 simulated seconds, so a board that
        // never comes to rest fails the assertion below instead of hanging the test.
        for (int i = 0; i < 1200 && !SimulatedPlayer::Resting(Board()); ++i) Advance(1.0 / 60);
        ASSERT_TRUE(SimulatedPlayer::Resting(Board()));
    }
    void EnterDaily(const std::string& handler = "PlayDaily") {
        Click(handler);
        Advance(0.3);
        ASSERT_EQ(Scene(), "DailyMode");
        Settle();
    }
    std::string Letters() {
        const BoardLetters letters = Board().model.Letters();
        return {letters.begin(), letters.end()};
    }
    // Plays the first word the solver finds, and lets the board come to rest.
    void PlayAWord() {
        // The word is set on the model as a chain of cells and then submitted, with no pointer
        // input. Boards relies on equal letters giving the same first word here: two games then
        // play alike, and a difference between their boards comes from the dealing.
        const std::vector<FoundWord> words = Controller().Solver().Solve(Board().model.Letters());
        ASSERT_FALSE(words.empty());
        std::vector<Cell> cells;
        for (const auto& [x, y] : words.front().path) cells.push_back({x, y});
        Board().model.SetChain(cells);
        Board().SubmitWord();
        Settle();
    }
    // The board after each of a few words: the first arrangement, then each refill.
    std::vector<std::string> Boards(engine::Date date, std::uint64_t seed) {
        Open(date, seed);
        EnterDaily();
        std::vector<std::string> boards{Letters()};
        for (int i = 0; i < 4; ++i) {
            PlayAWord();
            boards.push_back(Letters());
        }
        return boards;
    }
    // Lets the round run out and its results count in.
    void FinishRound() {
        // 400 simulated seconds outlast the round, which the assertion confirms; the further 60
        // give the results time to finish counting before a test reads their labels.
        Advance(400);
        ASSERT_FALSE(Board().GamePlaying);
        Advance(60);
    }
    std::string TextOf(const std::string& name) {
        std::string text;
        // Only active objects are visited, so the text of a hidden or absent label reads as "".
        // When several active objects share the name, the last one visited that has a Label wins.
        world->VisitActive([&](const engine::GameObject& o) {
            if (o.Name() == name)
                if (auto* label = o.GetComponent<engine::Label>()) text = label->text;
        });
        return text;
    }
};

TEST_F(DailyRoundTest, TheSameDayDealsTheSameBoardAndRefillsWhateverTheSeed) {
    const std::vector<std::string> first = Boards({2027, 1, 3}, 1);
    // The same date with another seed must match on all five boards, while the next date with the
    // first seed must already differ in its first one: the date decides, not the seed.
    EXPECT_EQ(Boards({2027, 1, 3}, 987654321), first);
    EXPECT_NE(Boards({2027, 1, 4}, 1).front(), first.front());
}

TEST_F(DailyRoundTest, OnlyTheDailyBoardIsDealtFromTheDate) {
    std::vector<std::string> boards;
    for (std::uint64_t seed : {1, 2}) {
        Open({2027, 1, 3}, seed);
        Game().progress.CurrentLevel = 0;
        Click("StartGame");
        Advance(0.5);
        Click("CompleteTutorial");  // the first level's welcome
        Advance(0.1);
        BoardController& board = *Game().liveBoard;
        // The same wait as Settle, which cannot serve here because it looks at the daily mode's
        // board, and this one is the live board of the ordinary game.
        for (int i = 0; i < 1200 && !SimulatedPlayer::Resting(board); ++i) Advance(1.0 / 60);
        const BoardLetters letters = board.model.Letters();
        boards.emplace_back(letters.begin(), letters.end());
    }
    EXPECT_NE(boards[0], boards[1]);
}

TEST_F(DailyRoundTest, TheFirstRoundIsTheDaysResultAndLaterOnesArePractice) {
    Open({2027, 1, 3}, 5);
    EXPECT_EQ(TextOf("DailyStatus"), "3 Jan 2027: a new board");
    EnterDaily();
    EXPECT_EQ(TextOf("LevelText"), "Daily 3 Jan");
    // The date is stored on entering, before a word is played, so a round left early still uses up
    // the day.
    EXPECT_EQ(services.store.GetString(keys::kDailyLastDate, ""), "2027-01-03");
    PlayAWord();
    FinishRound();
    DailyModeController& daily = *Game().dailyModeController;
    const std::int32_t result = daily.finalScore;
    EXPECT_GT(result, 0);
    // The fallback of -1 keeps a key that was never written from passing as a stored 0.
    EXPECT_EQ(services.store.GetInt(keys::kDailyScore, -1), result);
    EXPECT_EQ(services.store.GetInt(keys::kDailyStars, -1), daily.stars);
    EXPECT_EQ(services.store.GetInt(keys::kDailyLongestWord, -1),
              static_cast<std::int32_t>(daily.summary.Longest().size()));
    EXPECT_EQ(TextOf("HighScore"), "Streak: 1 day (best 1)");
    EXPECT_EQ(TextOf("UIButtons_BadLuckMessage"), "Longest word: " + daily.summary.Longest());

    EnterDaily("ReplayDaily");
    EXPECT_EQ(TextOf("LevelText"), "Practice 3 Jan");
    FinishRound();
    EXPECT_EQ(services.store.GetInt(keys::kDailyScore, -1), result);
    EXPECT_EQ(services.store.GetInt(keys::kDailyDaysPlayed, -1), 1);
    EXPECT_EQ(TextOf("UIButtons_BadLuckMessage"),
              "A practice round: today's result\nstays at " + std::to_string(result) + " points.");

    Click("ReturnToMenuFromDailyScreen");
    Advance(0.5);
    EXPECT_EQ(TextOf("DailyStatus"), "3 Jan 2027: played");
}

TEST_F(DailyRoundTest, ShareCopiesTheDaysResultAndShowsWhatWasCopied) {
    Open({2027, 1, 3}, 5);
    EnterDaily();
    PlayAWord();
    FinishRound();
    const DailyModeController& daily = *Game().dailyModeController;
    const daily::ShareText shared = daily.Shared();
    const std::string expected = shared.Text();
    EXPECT_EQ(shared.title, "Wordwyrm Daily 2027-01-03");
    EXPECT_EQ(expected.find(daily.summary.Longest()), std::string::npos);
    // Reading the state clears what was gathered so far, so the state read after the click holds
    // this one share alone.
    State();
    ASSERT_EQ(Click("ShareDaily")["ok"], true);
    const json state = State();
    EXPECT_EQ(state["shared"], json::array({expected}));
    // The results show it in the summary's place, its stars drawn.
    EXPECT_EQ(TextOf("Summary"), "");
    EXPECT_EQ(TextOf("SharedHeading"), "Copied to the clipboard:");
    EXPECT_EQ(TextOf("SharedTitle"), shared.title);
    EXPECT_EQ(TextOf("SharedPoints"), shared.points);
    EXPECT_EQ(TextOf("SharedRest"), shared.longest + "\n" + shared.streak);
    int full = 0;
    for (const json& o : state["objects"])
        if (o["name"] == "SharedStar") full += o["picture"] == "star full";
    EXPECT_EQ(full, shared.stars);
}

}  // namespace
}  // namespace wordwyrm::testing
