/*
 * Feeds the checker small hand-made challenge data and compares the problems it returns, mostly as
 * exact text. Level and NineLevels build a well-formed set of levels, which a test can use as it
 * stands or spoil in chosen places. Malformed files go through CheckFile instead, so that reading
 * and parsing are covered too.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ChallengeWordCheck.h"
#include "ToolFixture.h"

namespace {

using dictionary::ChallengeWordCheck;
using nlohmann::json;

// Apart from "#", the three letter fields hold only A, C, D, E, G, O and T, so cat, dog and goat
// can be spelled but zoo, though in the dictionary, cannot.
json Level(int number, const std::string& words) {
    return {{"LevelNumber", number},   {"BaseLetters", "CATDOG"}, {"BaseVowels", "AEO"},
            {"BaseConsonants", "TG#"}, {"GemsTarget", 6},         {"ChallengeWords", words}};
}

// Levels 2 to 9 all repeat cat, so together they add a single distinct word to those of the first
// level.
json NineLevels(const std::string& firstWords) {
    json levels = json::array({Level(1, firstWords)});
    for (int number = 2; number <= 9; ++number) levels.push_back(Level(number, "cat"));
    return levels;
}

class ChallengeWordCheckTest : public ToolFixture {
protected:
    ChallengeWordCheck check_{{"cat", "dog", "goat", "zoo"}};
};

TEST_F(ChallengeWordCheckTest, AcceptsDictionaryWordsSpellableFromTheSupply) {
    // The total is 3 because dog and goat from level 1 join the one cat shared by the other eight
    // levels.
    const json challenges = {{"challengelevels", NineLevels("dog,goat")}, {"totalchallengewords", 3}};
    const auto report = check_.Check(challenges, "Challenges.json");
    // The streamed part runs only when the expectation fails, and then there is a first problem,
    // so front() is not called on an empty vector.
    EXPECT_TRUE(report.problems.empty()) << report.problems.front();
    EXPECT_EQ(report.levels, 9);
    EXPECT_EQ(report.distinctWords, 3);
}

TEST_F(ChallengeWordCheckTest, NamesEveryFaultyWordWithItsLevel) {
    // The shape test comes first: "Cat" and " cat" get that problem alone. A well-formed word goes
    // through both remaining tests, so cow is reported twice. The space after the last comma
    // counts as part of the word.
    json levels = NineLevels("dog,zoo,Cat,cow, cat");
    // Array indexes start at 0 and level numbers at 1, so index 4 must carry number 5.
    levels[4]["LevelNumber"] = 7;
    levels[5].erase("BaseVowels");
    const json challenges = {{"challengelevels", levels}, {"totalchallengewords", 3}};
    const auto problems = check_.Check(challenges, "Challenges.json").problems;
    const std::vector<std::string> expected{
        "Challenges.json: challengelevels[0]: ChallengeWords: \"zoo\" needs the letter Z, which the level's supply "
        "never draws",
        "Challenges.json: challengelevels[0]: ChallengeWords: \"Cat\" is not a lower-case word of 3 to 8 letters",
        "Challenges.json: challengelevels[0]: ChallengeWords: \"cow\" is not in the dictionary",
        "Challenges.json: challengelevels[0]: ChallengeWords: \"cow\" needs the letter W, which the level's supply "
        "never draws",
        "Challenges.json: challengelevels[0]: ChallengeWords: \" cat\" is not a lower-case word of 3 to 8 letters",
        "Challenges.json: challengelevels[4]: LevelNumber must be 5",
        "Challenges.json: challengelevels[5]: field BaseVowels is missing or not a string",
        "Challenges.json: totalchallengewords must be 5, the number of different challenge words"};
    EXPECT_EQ(problems, expected);
}

TEST_F(ChallengeWordCheckTest, ReportsMalformedFilesInsteadOfFailing) {
    // Each call overwrites the same file, so the texts under test do not affect one another.
    const auto problemsOf = [&](const std::string& text) {
        return check_.CheckFile(WriteFile("Challenges.json", text)).problems;
    };
    EXPECT_EQ(problemsOf("{\"challengelevels\": [").size(), 1u);
    EXPECT_NE(problemsOf("{\"challengelevels\": [").front().find("Challenges.json: not valid JSON"), std::string::npos);
    EXPECT_EQ(problemsOf("[]"),
              std::vector<std::string>{"Challenges.json: field challengelevels is missing or not an array"});
    // The lone level is a number, not an object, and contributes no words. The total of 0
    // therefore agrees, leaving only the record and level-count problems.
    const auto shortChallenge = problemsOf(R"({"challengelevels": [7], "totalchallengewords": 0})");
    EXPECT_EQ(shortChallenge, (std::vector<std::string>{
                                  "Challenges.json: challengelevels[0]: not a record",
                                  "Challenges.json: challengelevels holds 1 levels, the challenge menu needs 9"}));
}

TEST_F(ChallengeWordCheckTest, DictionaryIsSplitAtEveryComma) {
    // A line break does not separate words, so one left in the file stays attached to its
    // neighbour, here as "\nemu".
    const auto words = ChallengeWordCheck::ReadDictionary(WriteFile("Dictionary.txt", "cat,dog,\nemu"));
    EXPECT_EQ(words, (std::set<std::string>{"cat", "dog", "\nemu"}));
}

}  // namespace
