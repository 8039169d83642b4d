// The simulated player plays whole rounds of the real game and reports what the game reports.

#include <gtest/gtest.h>

#include <map>

#include "sim/SimulatedPlayer.h"
#include "support/GameFixture.h"

namespace wordwyrm::testing {
namespace {

// The points a round of these words earns with its results, counted by hand from the rules:
// word points by length, a bonus per word by length, five per distinct word; no gems.
std::int32_t ExpectedScore(const std::vector<std::string>& words) {
    const std::map<std::size_t, std::pair<int, int>> byLength = {{3, {6, 2}},    {4, {20, 5}},   {5, {50, 10}},
                                                                 {6, {120, 25}}, {7, {350, 50}}, {8, {800, 100}}};
    std::int32_t score = 0;
    for (const std::string& word : words) score += byLength.at(word.size()).first + byLength.at(word.size()).second;
    score += 5 * static_cast<std::int32_t>(std::set<std::string>(words.begin(), words.end()).size());
    return score;
}

class SimulatedPlayerTest : public ::testing::Test {
protected:
    std::shared_ptr<const GameContent> content = SmallContent();
    WordSolver solver{*content->dictionary};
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
        EXPECT_EQ(round.storedHighScore, round.score >= 50 ? round.score : 0) << skill.name;
        EXPECT_EQ(round.stars, content->levels.levelDetails[0].GetStars(round.score)) << skill.name;
        EXPECT_GT(round.playSeconds, 40.0) << skill.name;
    }
}

TEST_F(SimulatedPlayerTest, TheSameSeedReplaysTheSameRound) {
    SimulatedPlayer player = Player("good");
    RoundResult first = player.Play(0, 42);
    RoundResult again = player.Play(0, 42);
    EXPECT_EQ(again.words, first.words);
    EXPECT_EQ(again.score, first.score);
    EXPECT_EQ(again.playSeconds, first.playSeconds);
    bool anyOther = false;
    for (std::uint64_t seed = 43; seed < 46; ++seed) anyOther |= player.Play(0, seed).words != first.words;
    EXPECT_TRUE(anyOther);
}

TEST_F(SimulatedPlayerTest, TutorialAndRatingPromptArePassedOnTheWayIn) {
    std::string levels = R"({"levelDetails":[)";
    for (int i = 0; i < 7; ++i) {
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
        EXPECT_FALSE(round.words.empty()) << level;
        EXPECT_EQ(round.score, ExpectedScore(round.words)) << level;
    }
}

TEST_F(SimulatedPlayerTest, ALevelOutsideTheContentIsRefusedWithAMessage) {
    SimulatedPlayer player = Player("casual");
    for (int level : {-1, 2}) {
        try {
            player.Play(level, 1);
            ADD_FAILURE() << level;
        } catch (const std::out_of_range& e) {
            EXPECT_EQ(std::string(e.what()),
                      "level " + std::to_string(level) + " is not one of the 2 numbered levels (0 to 1)");
        }
    }
}

}  // namespace
}  // namespace wordwyrm::testing
