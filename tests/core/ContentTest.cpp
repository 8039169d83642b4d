/*
 * Tests how resource texts become game data: levels, dictionary, translations and challenges are
 * parsed from short literals, and the values, or the ContentError thrown, are compared. Further
 * tests load complete content from a missing folder and from the built-in source, and the last
 * asks a launched controller for the pack of its language. The word list has hidden state, since
 * it keeps its text unsplit until a first check splits it. The order of calls in its tests is
 * therefore part of what they test.
 */
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <thread>
#include <utility>

#include "core/GameContent.h"
#include "core/GameController.h"
#include "support/GameFixture.h"

namespace wordwyrm {
namespace {

LevelDetails Thresholds(int one, int two, int three) {
    LevelDetails level;
    level.StarOne = one;
    level.StarTwo = two;
    level.StarThree = three;
    return level;
}

// With a score passed in, reaching a threshold is enough: 99 gives 0 stars and 100 gives 1.
TEST(LevelDetails, StarsForAScoreReachAThresholdAtOrAboveIt) {
    LevelDetails level = Thresholds(100, 200, 300);
    const std::pair<int, int> cases[] = {{99, 0}, {100, 1}, {199, 1}, {200, 2}, {299, 2}, {300, 3}, {5000, 3}};
    for (auto [score, stars] : cases) EXPECT_EQ(level.GetStars(score), stars) << score;
}

// The overload without an argument reads HighScore and compares strictly, so a stored 100 gives 0
// stars where GetStars(100) gives 1. The two cannot be merged without changing one of these
// results.
TEST(LevelDetails, StarsForTheStoredHighScoreNeedMoreThanTheThreshold) {
    LevelDetails level = Thresholds(100, 200, 300);
    const std::pair<int, int> cases[] = {{100, 0}, {101, 1}, {300, 2}, {301, 3}};
    for (auto [high, stars] : cases) {
        level.HighScore = high;
        EXPECT_EQ(level.GetStars(), stars) << high;
    }
}

TEST(LevelDetails, GemRangeAndLetters) {
    struct Case {
        const char* range;
        int min, max;
    };
    // An empty range reads as 0 to 0, and spaces around a number or a leading plus sign are
    // accepted.
    const Case cases[] = {{"0,0", 0, 0}, {"", 0, 0}, {"2,3", 2, 3}, {" 1 , 2 ", 1, 2}, {"+1,3", 1, 3}};
    for (const Case& c : cases) {
        LevelDetails level;
        level.GemRange = c.range;
        EXPECT_EQ(level.GemRangeMin(), c.min) << c.range;
        EXPECT_EQ(level.GemRangeMax(), c.max) << c.range;
    }
    // Each character becomes a string of its own, the gem sign # included.
    EXPECT_EQ(LevelDetails::GetLetters("AB#"), (std::vector<std::string>{"A", "B", "#"}));
    EXPECT_TRUE(LevelDetails::GetLetters("").empty());
}

TEST(LevelsResource, FieldsAreMatchedByExactNameWithDefaults) {
    // The parser is more lenient than the content checker: number 4 in place 0 and star scores
    // that do not rise are accepted here. Unknown fields such as Extra are skipped, and absent
    // ones keep their defaults.
    Levels levels = ParseLevels(R"({"levelDetails":[
        {"LevelNumber":4,"BaseLetters":"AB","BaseVowels":"A","BaseConsonants":"B","starone":70,"Extra":[1,2],
         "StarTwo":20}]})");
    ASSERT_EQ(levels.levelDetails.size(), 1u);
    const LevelDetails& level = levels.levelDetails[0];
    EXPECT_EQ(level.LevelNumber, 4);
    EXPECT_EQ(level.StarOne, 0);  // "starone" is another name
    EXPECT_EQ(level.StarTwo, 20);
    EXPECT_FALSE(level.HasTutorial());
    EXPECT_EQ(level.GemRangeMin(), 0);
    EXPECT_EQ(level.GemRangeMax(), 0);
    EXPECT_TRUE(ParseLevels("{}").levelDetails.empty());
}

// A good level always comes first, so the message has to say level 1; a parser that reported 0 for
// everything would fail.
TEST(LevelsResource, BadContentNamesTheLevelAndTheField) {
    // Only the fields, without braces, so that cases can append one more field before closing the
    // object.
    const std::string good = R"("BaseLetters":"AB","BaseVowels":"A","BaseConsonants":"B")";
    struct Case {
        std::string level;
        std::string expected;
    };
    // The faults cover empty or disallowed letters, wrong types, a number too large for 32 bits
    // (99999999999), gem levels outside 0 to 3, and a level that is not an object.
    const Case cases[] = {
        {R"({"BaseLetters":"","BaseVowels":"A","BaseConsonants":"B"})", "level 1, field \"BaseLetters\""},
        {R"({"BaseLetters":"AB","BaseVowels":"a","BaseConsonants":"B"})", "level 1, field \"BaseVowels\""},
        {R"({"BaseLetters":"AB","BaseVowels":"A","BaseConsonants":"B C"})", "level 1, field \"BaseConsonants\""},
        {"{" + good + R"(,"StarOne":"100"})", "level 1, field \"StarOne\": expected an integer"},
        {"{" + good + R"(,"StarTwo":1.5})", "level 1, field \"StarTwo\""},
        {"{" + good + R"(,"LevelNumber":99999999999})", "level 1, field \"LevelNumber\""},
        {"{" + good + R"(,"GemRange":"0,4"})", "level 1, field \"GemRange\""},
        {"{" + good + R"(,"GemRange":"-1,2"})", "level 1, field \"GemRange\""},
        {"{" + good + R"(,"GemRange":"two"})", "level 1, field \"GemRange\""},
        {"{" + good + R"(,"TutorialText":7})", "level 1, field \"TutorialText\""},
        {"[]", "level 1: expected an object"},
    };
    for (const Case& c : cases) {
        std::string text = R"({"levelDetails":[{)" + good + "}," + c.level + "]}";
        try {
            ParseLevels(text);
            // Reached only if ParseLevels did not throw; without it, accepted bad content would
            // pass unnoticed.
            ADD_FAILURE() << "accepted " << c.level;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find("Levels.json: " + c.expected), std::string::npos) << e.what();
        }
    }
    // Broken syntax and a list of the wrong type must surface as ContentError too, not as the JSON
    // library's own exception.
    EXPECT_THROW(ParseLevels(R"({"levelDetails":[{"BaseLetters":"A")"), ContentError);
    EXPECT_THROW(ParseLevels(R"({"levelDetails":{"a":1}})"), ContentError);
}

TEST(DictionaryResource, SplitsAtEveryCommaAndMatchesExactly) {
    // The trailing comma makes a third, empty entry rather than being dropped.
    WordList list = ParseDictionary("cat,dog,");
    EXPECT_EQ(list.Words(), (std::vector<std::string>{"cat", "dog", ""}));
    struct Case {
        const char* text;
        bool catIsValid;
    };
    // Nothing is trimmed or changed in case: "dog, cat" holds the entry " cat", which does not
    // match "cat".
    const Case cases[] = {{"cat", true},  {"dog,cat", true},   {"cat,dog", true},    {"a,cat,b", true},
                          {"Cat", false}, {"dog, cat", false}, {"cat\n,dog", false}, {"cats,scat", false}};
    for (const Case& c : cases) EXPECT_EQ(ParseDictionary(c.text).Contains("cat"), c.catIsValid) << c.text;
}

// The entries of a dictionary text in order, split here without the game's code.
std::vector<std::string> EntriesOf(const std::string& text) {
    std::vector<std::string> entries;
    std::istringstream in(text);
    for (std::string entry; std::getline(in, entry, ',');) entries.push_back(entry);
    // getline gives no entry after a final comma and none for an empty text, so the empty one is
    // added by hand: "cat,dog," must give three.
    if (text.empty() || text.back() == ',') entries.emplace_back();
    return entries;
}

TEST(DictionaryResource, TheBuiltInListIsSplitByItsFirstCheckAndAnswersLikeAScan) {
    std::shared_ptr<const GameContent> content = LoadContent(BuiltInContent{});
    const WordList& list = *content->dictionary;
    // Has to come before any Contains call, because that call is what splits the list.
    EXPECT_FALSE(list.Indexed()) << "loading, and its check for a playable word, leave the list unsplit";
    const std::vector<std::string> inOrder = EntriesOf(*BuiltInContent{}.Read("Dictionary"));
    // Asking for the last entry first shows that the first check already covers the list to its
    // end.
    EXPECT_TRUE(list.Contains(inOrder.back()));  // the very first check answers
    EXPECT_TRUE(list.Indexed());
    EXPECT_EQ(list.Words(), inOrder);
    const std::set<std::string> entries(inOrder.begin(), inOrder.end());
    std::size_t wrong = 0;
    for (const std::string& entry : entries) {
        std::string capital = entry;
        if (!capital.empty()) capital[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(capital[0])));
        // For "cat" this asks for "cat", "cats", "at" and "Cat". Whether the changed forms are
        // words is decided by the set, not assumed. An empty entry is cut from 0, since substr(1)
        // would throw.
        for (const std::string& probe : {entry, entry + "s", entry.substr(entry.empty() ? 0 : 1), capital})
            wrong += list.Contains(probe) != (entries.count(probe) != 0);
    }
    EXPECT_EQ(wrong, 0u);
}

// The list is new, so the threads may all arrive at the first split together. Contains and Words
// are const yet do that work, and so must be guarded against each other.
TEST(DictionaryResource, ThreadsCheckingAFreshListAtOnceAllGetRightAnswers) {
    const WordList list = ParseDictionary("cat,dog,rat,bend");
    std::vector<int> right(8, 0);
    std::vector<std::thread> threads;
    // Each thread writes its own int, so the results need no lock, and t is captured by value
    // because the loop goes on changing it. Three true answers add up to 3.
    for (std::size_t t = 0; t < right.size(); ++t)
        threads.emplace_back(
            [&, t] { right[t] = list.Contains("dog") + !list.Contains("dig") + (list.Words().size() == 4); });
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(right, std::vector<int>(8, 3));
}

TEST(DictionaryResource, CopiesAnswerAlikeAndAMovedFromListIsEmpty) {
    // Three starting states: still unsplit, split by the check below, and built from ready-made
    // words.
    WordList unsplit = ParseDictionary("cat,dog,cat,");
    WordList split = ParseDictionary("cat,dog,cat,");
    ASSERT_TRUE(split.Contains("cat"));
    WordList given(std::vector<std::string>{"cat", "dog", "cat", ""});
    for (const WordList* original : {&std::as_const(unsplit), &std::as_const(split), &std::as_const(given)}) {
        // Both copies are made before the original is asked anything, as a question would split it
        // and the unsplit state would go untested.
        WordList copy(*original);
        WordList assigned;
        assigned = *original;
        // as_const gives the three pointers one type, without which the braced list would not
        // compile.
        for (const WordList* list : {original, &std::as_const(copy), &std::as_const(assigned)}) {
            EXPECT_EQ(list->Words(), (std::vector<std::string>{"cat", "dog", "cat", ""}));
            EXPECT_TRUE(list->Contains("dog"));
            EXPECT_TRUE(list->Contains(""));
            EXPECT_FALSE(list->Contains("do"));
        }
        WordList moved(std::move(copy));
        EXPECT_TRUE(moved.Contains("cat"));
        EXPECT_FALSE(copy.Contains("cat"));  // NOLINT(bugprone-use-after-move): left empty, and safe to ask
        EXPECT_TRUE(copy.Words().empty());
        // The predicate accepts everything, so false can only mean that there are no entries.
        EXPECT_FALSE(copy.AnyEntry([](std::string_view) { return true; }));
    }
    // A list without entries differs from one holding an empty entry, for which Contains("") is
    // true above.
    EXPECT_FALSE(WordList().Contains(""));
}

TEST(TranslationsResource, StartUpNeedsExactlyOneEnglishPack) {
    // Packs without any texts are accepted at this stage; what counts is that "en" occurs once.
    EXPECT_NO_THROW(ParseTranslations(R"({"packs":[{"language":"fr"},{"language":"en"}]})"));
    EXPECT_THROW(ParseTranslations(R"({"packs":[{"language":"fr"}]})"), ContentError);
    EXPECT_THROW(ParseTranslations(R"({"packs":[{"language":"en"},{"language":"en"}]})"), ContentError);
    translations t = ParseTranslations(
        R"({"packs":[{"language":"en","translations":{"review_default_question":"Enjoying it?","unknown":1}}]})");
    EXPECT_EQ(t.packs[0].translations.review_default_question, "Enjoying it?");
}

TEST(ChallengesResource, ReadsLevelsAndRejectsWhatWouldBreakTheRound) {
    // Words are split at commas and put in lower case but not trimmed, and an empty text gives one
    // empty word, not an empty list.
    wordwyrm::Challengelevel level;
    level.ChallengeWords = "Cat,DOG";
    EXPECT_EQ(level.ChallengeWordList(), (std::vector<std::string>{"cat", "dog"}));
    level.ChallengeWords = "cat, dog";
    EXPECT_EQ(level.ChallengeWordList(), (std::vector<std::string>{"cat", " dog"}));
    level.ChallengeWords = "";
    EXPECT_EQ(level.ChallengeWordList(), (std::vector<std::string>{""}));

    EXPECT_THROW(ParseChallenges(R"({"shortname":"X","challengelevels":[]})"), ContentError);
    try {
        ParseChallenges(R"({"shortname":"X","challengelevels":[{"LevelNumber":1,"BaseLetters":"A","BaseVowels":"",
            "BaseConsonants":"B"}]})");
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("challenge level 0, field \"BaseVowels\""), std::string::npos);
    }
    // The reward needs exactly the word total found, so a total other than the distinct words is refused.
    std::string records;
    // The first level lists "cat,dog," and the other eight "Cat". Ignoring case and the empty word
    // after the last comma, that is two different words, so a total of 2 loads and 3 is refused.
    for (int i = 1; i <= 9; ++i)
        records += std::string(i > 1 ? "," : "") + R"({"LevelNumber":)" + std::to_string(i) +
                   R"(,"BaseLetters":"CAT","BaseVowels":"A","BaseConsonants":"T","ChallengeWords":")" +
                   (i == 1 ? "cat,dog," : "Cat") + R"("})";
    auto challenge = [&](int total) {
        return R"({"shortname":"X","totalchallengewords":)" + std::to_string(total) + R"(,"challengelevels":[)" +
               records + "]}";
    };
    EXPECT_EQ(ParseChallenges(challenge(2)).challengelevels.size(), 9u);
    try {
        ParseChallenges(challenge(3));
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_EQ(
            std::string(e.what()),
            "Challenges.json, field \"totalchallengewords\": expected 2, the number of different challenge words, "
            "found 3");
    }
}

TEST(ContentLoading, AMissingResourceIsNamed) {
    // Made outside the try block: naming a folder that does not exist is no error until something
    // is read from it.
    DirectoryContent folder("/nonexistent-wordwyrm-content");
    try {
        LoadContent(folder);
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_EQ(std::string(e.what()), "Levels.json: not found (/nonexistent-wordwyrm-content/Levels.json)");
    }
}

TEST(ContentLoading, TheBuiltInContentLoads) {
    auto content = LoadContent(BuiltInContent{});
    // A lower bound lets levels be added freely, whereas the challenge must have exactly nine.
    EXPECT_GE(content->levels.levelDetails.size(), 10u);
    EXPECT_TRUE(content->dictionary->Contains("cat"));
    EXPECT_EQ(content->challenges.challengelevels.size(), 9u);
}

class TranslationsLookup : public testing::GameFixture {};

TEST_F(TranslationsLookup, FindsThePackOfTheCurrentLanguage) {
    Launch();
    GameController& game = Controller();
    game.AllTranslations = ParseTranslations(R"({"packs":[{"language":"de"},{"language":"en"}]})");
    EXPECT_EQ(game.Translations().language, "en");
    game.SetCurrentLanguage("fr");
    // Asked before any "fr" pack is added, to cover the case of none; the two added next cover the
    // case of too many.
    EXPECT_THROW(game.Translations(), TranslationError);
    // Added straight to the controller's list, without going through the parser.
    game.AllTranslations.packs.push_back({"fr", {}});
    game.AllTranslations.packs.push_back({"fr", {}});
    EXPECT_THROW(game.Translations(), TranslationError);
}

}  // namespace
}  // namespace wordwyrm
