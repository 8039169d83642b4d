// The simulated player plays whole rounds of the real game and reports what the game reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "sim/SimulatedPlayer.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

// The points a round of these words earns with its results, counted by hand from the rules:
// word points by length, a bonus per word by length, five per distinct word; no gems.
std::int32_t ExpectedScore(const std::vector<std::string>& words) {
    // Length to word points and bonus. For cat, cat, dogs: 8 + 8 + 25 = 41, plus 5 for each of the
    // two distinct words gives 51. A length outside 3 to 8 makes at() throw, so it cannot be
    // scored wrongly in silence.
    const std::map<std::size_t, std::pair<int, int>> byLength = {{3, {6, 2}},    {4, {20, 5}},   {5, {50, 10}},
                                                                 {6, {120, 25}}, {7, {350, 50}}, {8, {800, 100}}};
    std::int32_t score = 0;
    for (const std::string& word : words) score += byLength.at(word.size()).first + byLength.at(word.size()).second;
    // The set folds repeats together, so a word spelled twice earns its points and bonus twice but
    // the five only once.
    score += 5 * static_cast<std::int32_t>(std::set<std::string>(words.begin(), words.end()).size());
    return score;
}

class SimulatedPlayerTest : public ::testing::Test {
protected:
    // Comes before the solver, which is built from its dictionary. The solver is built once: a
    // test that swaps in content with another dictionary needs a solver of its own, while one that
    // changes only the levels can keep this one.
    std::shared_ptr<const GameContent> content = SmallContent();
    WordSolver solver{*content->dictionary};
    // Uses the content held at the moment of the call, so a test has to replace the content first.
    // The skill must be one that Named knows, as the result is dereferenced unchecked.
    SimulatedPlayer Player(const std::string& skill) const {
        return SimulatedPlayer(content, solver, *SkillProfile::Named(skill));
    }
};

TEST_F(SimulatedPlayerTest, ARoundEndsWithTheScoreAndStarsTheGameReports) {
    for (const SkillProfile& skill : SkillProfile::BuiltIn()) {
        RoundResult round = SimulatedPlayer(content, solver, skill).Play(0, 7);
        ASSERT_FALSE(round.words.empty()) << skill.name;
        EXPECT_EQ(round.score, ExpectedScore(round.words)) << skill.name;  // every drag was taken
        EXPECT_EQ(round.finalScoreText, "SCORE: " + std::to_string(round.score)) << skill.name;
        // A round under 50 points stores no high score: 48 leaves 0, 55 is stored as 55.
        EXPECT_EQ(round.storedHighScore, round.score >= 50 ? round.score : 0) << skill.name;
        EXPECT_EQ(round.stars, content->levels.levelDetails[0].GetStars(round.score)) << skill.name;
        EXPECT_GT(round.playSeconds, 40.0) << skill.name;
    }
}

TEST_F(SimulatedPlayerTest, TheSameSeedReplaysTheSameRound) {
    SimulatedPlayer player = Player("good");
    RoundResult first = player.Play(0, 42);
    // Asked of the same player object, so this also shows that a round leaves nothing behind that
    // changes the next one.
    RoundResult again = player.Play(0, 42);
    EXPECT_EQ(again.words, first.words);
    EXPECT_EQ(again.score, first.score);
    EXPECT_EQ(again.playSeconds, first.playSeconds);
    bool anyOther = false;
    // Another seed could give the same words by chance, so one differing round out of three is
    // enough.
    for (std::uint64_t seed = 43; seed < 46; ++seed) anyOther |= player.Play(0, seed).words != first.words;
    EXPECT_TRUE(anyOther);
}

TEST_F(SimulatedPlayerTest, TutorialAndRatingPromptArePassedOnTheWayIn) {
    // Seven records, numbered 0 to 6, so that level 6 exists. They differ only in their number and
    // in the tutorial text, which level 1 alone has.
    std::string levels = R"({"levelDetails":[)";
    for (int i = 0; i < 7; ++i) {
        // The comma goes in front of each record but the first, as JSON allows none after the
        // last.
        if (i) levels += ",";
        levels += R"({"LevelNumber":)" + std::to_string(i) +
                  R"(,"BaseLetters":"CATSDOGERATSBEND","BaseVowels":"AEO","BaseConsonants":"TSDRG","StarOne":10,)"
                  R"("StarTwo":20,"StarThree":30,"TutorialText":")" +
                  (i == 1 ? "Drag+to spell" : "") + R"("})";
    }
    content = SmallContent(levels + "]}");
    SimulatedPlayer player = Player("expert");
    for (int level : {1, 6}) {
        RoundResult round = player.Play(level, 3);
        // Words in the result mean the player got as far as the board, and the matching score
        // means its drags were counted.
        EXPECT_FALSE(round.words.empty()) << level;
        EXPECT_EQ(round.score, ExpectedScore(round.words)) << level;
    }
}

TEST_F(SimulatedPlayerTest, GemTimesAndWatchedWordsFollowTheRound) {
    // Half the refills are gems, so chains come together while the player spells.
    content = SmallContent(R"({"levelDetails":[{"LevelNumber":0,"BaseLetters":"CATSDOGERATSBEND","BaseVowels":"AEO",)"
                           R"("BaseConsonants":"T#S#D#R#G#N#","StarOne":50,"StarTwo":100,"StarThree":200}]})");
    SimulatedPlayer player = Player("expert");
    // The words go in with mixed case and come back in capitals. "zebra" is left out of the
    // expected set: neither the base letters nor the refills hold a Z, so it can never be on the
    // board.
    player.Watch({"Cat", "dogs", "RAT", "tea", "bend", "zebra"});
    const std::set<std::string> watched{"CAT", "DOGS", "RAT", "TEA", "BEND"};
    int gems = 0;
    for (std::uint64_t seed = 1; seed <= 3; ++seed) {
        RoundResult round = player.Play(0, seed);
        // One time per gem. Equal neighbours still count as sorted, so gems collected at the same
        // moment pass.
        ASSERT_EQ(static_cast<int>(round.gemSeconds.size()), round.gems) << seed;
        EXPECT_TRUE(std::is_sorted(round.gemSeconds.begin(), round.gemSeconds.end())) << seed;
        if (!round.gemSeconds.empty()) {
            EXPECT_LE(round.gemSeconds.back(), round.playSeconds) << seed;
        }
        gems += round.gems;
        // Each watched word is reported once, and every one the player dragged had been on the board.
        std::set<std::string> reported(round.watchedOnBoard.begin(), round.watchedOnBoard.end());
        EXPECT_EQ(reported.size(), round.watchedOnBoard.size()) << seed;
        // Together with the next loop this bounds the report from both sides: it holds nothing
        // that was not watched, and it holds the watched words that were played. A word that was
        // on the board but never dragged may appear too.
        for (const std::string& word : reported) EXPECT_TRUE(watched.count(word)) << word;
        for (const std::string& word : round.words) {
            if (watched.count(word)) {
                EXPECT_TRUE(reported.count(word)) << word;
            }
        }
    }
    // Summed over the three seeds, because a single round may collect none. With no gems at all,
    // the checks on their times would prove nothing.
    EXPECT_GT(gems, 0);
}

TEST_F(SimulatedPlayerTest, EndlessLevelsArePlayedOnTheEndlessBoard) {
    // Level 0 draws on B, P, S, A, E and level 5 on H, V, R, A, E, whatever the numbered levels hold: the
    // dictionary has words of both (level 5 lies past the two content levels).
    content =
        SmallContent(kSmallLevels, "sap,spa,pea,ape,apes,pass,base,babe,bee,her,hear,have,rave,are,ear,hare,heave");
    // The fixture's solver was built from the earlier dictionary, so the new words need their own.
    const WordSolver endlessSolver(*content->dictionary);
    SimulatedPlayer player(content, endlessSolver, *SkillProfile::Named("expert"));
    for (int level : {0, 5}) {
        RoundResult round = player.PlayEndless(level, 11);
        ASSERT_FALSE(round.words.empty()) << level;
        EXPECT_EQ(round.score, ExpectedScore(round.words)) << level;
        EXPECT_EQ(round.gems, 0) << level;
        // Endless stars start at 300, 500 and 750 points: 520 earns two. The same 300 is the least
        // score that is stored, so a round without a star leaves the high score at 0.
        const int stars = round.score >= 750 ? 3 : round.score >= 500 ? 2 : round.score >= 300 ? 1 : 0;
        EXPECT_EQ(round.stars, stars) << level;
        EXPECT_EQ(round.storedHighScore, round.score >= 300 ? round.score : 0) << level;
    }
    EXPECT_EQ(player.PlayEndless(5, 11).words, player.PlayEndless(5, 11).words);
    // Only the lower end is refused here; level 5, beyond the content's own levels, was played
    // above.
    EXPECT_THROW(player.PlayEndless(-1, 1), std::out_of_range);
}

TEST_F(SimulatedPlayerTest, AChallengeRoundEndsAtItsGemTargetOrAtTheTimeUp) {
    // Two consonants in three are gems, so chains of three come together soon.
    std::string records;
    // Nine records with LevelNumber 1 to 9, but PlayChallenge counts from 0: 8 is the last it
    // takes, and 9 throws at the end of this test.
    for (int i = 1; i <= 9; ++i)
        records +=
            std::string(i > 1 ? "," : "") + R"({"LevelNumber":)" + std::to_string(i) +
            R"(,"BaseLetters":"CA#T##","BaseVowels":"A","BaseConsonants":"#T#","GemsTarget":3,"ChallengeWords":"cat"})";
    content = SmallContent(
        kSmallLevels, kSmallDictionary,
        R"({"challengename":"Test","shortname":"TC","totalchallengewords":1,"challengelevels":[)" + records + "]}");
    SimulatedPlayer player = Player("expert");
    RoundResult won = player.PlayChallenge(4, 5);
    // At least, not exactly, three: the chain that reaches the target may bring more gems than
    // were still needed.
    EXPECT_GE(won.gems, 3);
    // A challenge scores its gems, not its words, so ExpectedScore does not apply.
    EXPECT_EQ(won.score, won.gems);
    ASSERT_EQ(won.gemSeconds.size(), static_cast<std::size_t>(won.gems));
    EXPECT_EQ(won.finalScoreText, "Collected: " + std::to_string(won.gems) + " gems");
    EXPECT_EQ(won.baseLetters, "CA#T##");
    // A copy, because the content is const and shared with the player that won. A target of 1000
    // is out of reach, which leaves the time as the only end.
    auto unbounded = std::make_shared<GameContent>(*content);
    for (Challengelevel& level : unbounded->challenges.challengelevels) level.GemsTarget = 1000;
    // With the same level, seed and skill the round runs like the won one up to the third gem and
    // then goes on, so it must be longer and cannot hold fewer gems.
    RoundResult timedOut = SimulatedPlayer(unbounded, solver, *SkillProfile::Named("expert")).PlayChallenge(4, 5);
    EXPECT_GT(timedOut.playSeconds, won.playSeconds);
    EXPECT_GT(timedOut.playSeconds, 30.0);  // the whole bar, from the first board at rest
    EXPECT_GE(timedOut.gems, won.gems);
    EXPECT_THROW(player.PlayChallenge(9, 1), std::out_of_range);
}

TEST_F(SimulatedPlayerTest, ALevelOutsideTheContentIsRefusedWithAMessage) {
    SimulatedPlayer player = Player("casual");
    // The nearest numbers outside the range on either side, as the content has levels 0 and 1.
    for (int level : {-1, 2}) {
        try {
            player.Play(level, 1);
            // Reached only if Play did not throw. An exception of another type is not caught here
            // and fails the test as well.
            ADD_FAILURE() << level;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      "level " + std::to_string(level) + " is not one of the 2 numbered levels (0 to 1)");
        }
    }
}

}  // namespace
}  // namespace wordwyrm::testing
