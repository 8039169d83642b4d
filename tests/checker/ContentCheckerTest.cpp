/*
 * Feeds small game content held in memory to ContentChecker and compares the problem lines it
 * returns with the expected text. Content starts out free of problems, a test spoils part of it
 * through its public members, and Problems() turns the result into the four resource texts, wraps
 * them in a MemoryContent and runs the checker. One test proves the untouched content clean, so in
 * the others a reported line comes from the change just made. The expected texts also fix the
 * numbering: levels and dictionary entries count from 0, characters from 1.
 */
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "core/ContentChecker.h"

namespace wordwyrm {
namespace {

using nlohmann::json;

// Resources are asked for by bare name, such as "Levels"; ResourceFileName adds the ending seen in
// the messages, such as "Levels.json".
class MemoryContent : public ContentSource {
public:
    explicit MemoryContent(std::map<std::string, std::string> texts) : texts_(std::move(texts)) {}
    // An absent resource gives nullopt while an empty one gives an empty string, so the checker
    // can tell "not found" from bad text.
    std::optional<std::string> Read(const std::string& resource) const override {
        auto it = texts_.find(resource);
        if (it == texts_.end()) return std::nullopt;
        return it->second;
    }
    std::string Where(const std::string& resource) const override { return "test " + ResourceFileName(resource); }

private:
    std::map<std::string, std::string> texts_;
};

// Small content that passes every check: two numbered levels over the letters A E N R S T, a word
// list of words those letters spell plus the mild rude words, and a nine-level challenge.
struct Content {
    json levels;
    std::vector<std::string> words;
    json translations;
    json challenges;
    std::map<std::string, std::string> rawText;  // replaces a resource's text as it stands
    // Applied last in Problems(), so a name listed here is absent even if rawText also supplies
    // it.
    std::set<std::string> missing;

    Content() {
        // Both levels share these values, which keep the rules tested below: the star scores rise
        // strictly (50, 100, 200), the gem range lies within 0 to 3, and the vowel and consonant
        // supplies do not mix.
        json level = {{"LevelNumber", 0},     {"BaseLetters", "SATERNTESARENTAS"},
                      {"BaseVowels", "EAEA"}, {"BaseConsonants", "TSRNTSRN"},
                      {"StarOne", 50},        {"StarTwo", 100},
                      {"StarThree", 200},     {"GemRange", "0,0"}};
        // The list holds two copies, so the second needs its own number: a LevelNumber must equal
        // the level's place in the list.
        levels["levelDetails"] = {level, level};
        levels["levelDetails"][1]["LevelNumber"] = 1;
        // The order matters to the table of faults: "ant" must stay first, because one case
        // inserts a second copy at entry 1, and "fart" must stay last, because another removes it
        // with pop_back.
        words = {"ant",  "ants",  "are",   "art",    "arts", "ate",   "ear",   "ears",  "earn",  "earns", "eat",
                 "eats", "era",   "eras",  "ease",   "east", "eaten", "enter", "nest",  "neat",  "near",  "net",
                 "nets", "rant",  "rat",   "rats",   "rate", "rates", "rest",  "sane",  "saner", "sat",   "sea",
                 "seat", "sear",  "see",   "seen",   "seer", "sent",  "set",   "star",  "stare", "start", "steer",
                 "tan",  "tar",   "tart",  "tea",    "tear", "tease", "teen",  "tense", "tent",  "tern",  "terse",
                 "tree", "trees", "ten",   "tens",   "rent", "rents", "treat", "stern", "sneer", "pants", "bottom",
                 "bum",  "boobs", "willy", "shlong", "poo",  "wee",   "poop",  "boob",  "wang",  "fart"};
        json texts;
        for (const char* name : {"language",
                                 "game_title",
                                 "game_level",
                                 "game_hint",
                                 "settings_title",
                                 "settings_sfx",
                                 "settings_findus",
                                 "settings_reset",
                                 "settings_languages",
                                 "review_default_question",
                                 "review_default_positive",
                                 "review_default_negative",
                                 "review_positive_question",
                                 "review_positive_positive",
                                 "review_positive_negative",
                                 "review_negative_question",
                                 "review_negative_positive",
                                 "review_negative_negative",
                                 "review_thankyou_message",
                                 "review_thankyou_button"})
            texts[name] = "text";
        // The outer braces make an array and the next pair its single pack object. With one pair
        // fewer, "packs" would itself be an object and the cases that index packs[0] would fail.
        translations["packs"] = {{{"language", "en"}, {"translations", texts}}};
        // The total counts different words over the whole challenge: nine levels repeat star, tea
        // and nest, which makes 3, not 27.
        challenges = {{"challengename", "Test"}, {"shortname", "T1"}, {"totalchallengewords", 3}};
        // LevelNumber runs from 1 here, though messages name a challenge level by its place from
        // 0, so challenge level 3 must carry number 4. The entry starts as null, which push_back
        // turns into an array. The # characters are gems, without which GemsTarget could not be
        // reached.
        for (int i = 1; i <= 9; ++i)
            challenges["challengelevels"].push_back({{"LevelNumber", i},
                                                     {"BaseLetters", "STAR#TEA#NEST#EA"},
                                                     {"BaseVowels", "EA"},
                                                     {"BaseConsonants", "TS#RN#"},
                                                     {"GemsTarget", 3},
                                                     {"ChallengeWords", "star,tea,nest"}});
    }

    // The index is the place in the list, not LevelNumber; the reference lets a fault edit the
    // level in place.
    json& Level(int i) { return levels["levelDetails"][i]; }
    json& ChallengeLevel(int i) { return challenges["challengelevels"][i]; }

    // Builds the texts in three layers: generated from the members, then replaced by rawText, then
    // removed by missing. Everything is dumped to text first, so the checker's parsing is tested
    // along with its rules.
    std::vector<std::string> Problems() const {
        std::string dictionary;
        // The comma goes before each word but the first. An empty word put at the front therefore
        // gives a text starting ",ant", whose entry 0 is empty.
        for (std::size_t i = 0; i < words.size(); ++i) dictionary += (i ? "," : "") + words[i];
        std::map<std::string, std::string> texts = {{"Levels", levels.dump()},
                                                    {"Dictionary", dictionary},
                                                    {"translations", translations.dump()},
                                                    {"Challenges", challenges.dump()}};
        for (const auto& [resource, text] : rawText) texts[resource] = text;
        for (const std::string& resource : missing) texts.erase(resource);
        // The temporary MemoryContent lives until the end of this full expression, so it still
        // exists while Problems() runs.
        return ContentChecker(MemoryContent(texts)).Problems();
    }
};

// The baseline for the table below: if this fails, the other failures say little about their own
// faults.
TEST(ContentChecker, TheTestContentIsClean) { EXPECT_EQ(Content().Problems(), std::vector<std::string>{}); }

TEST(ContentChecker, EachFaultGivesItsLine) {
    struct Case {
        std::function<void(Content&)> fault;
        std::vector<std::string> expected;
    };
    // Each fault should give its own lines and no follow-up ones. "SATaRN" is reported for
    // character 4 but not for the boards it would deal, and "star,,tea,nest" for its empty word
    // while the total stays 3. StarThree = 90 is measured against StarTwo (100), although it is
    // above StarOne (50).
    const Case cases[] = {
        {[](Content& c) { c.missing.insert("Levels"); }, {"Levels.json: not found (test Levels.json)"}},
        {[](Content& c) { c.Level(1)["BaseLetters"] = "SATaRN"; },
         {"Levels.json: level 1, field \"BaseLetters\": character 4 is 'a'; only the capitals A to Z and # are "
          "allowed"}},
        {[](Content& c) { c.Level(0)["BaseVowels"] = ""; },
         {"Levels.json: level 0, field \"BaseVowels\": the letter supply is empty"}},
        {[](Content& c) { c.Level(0)["GemRange"] = "1,5"; },
         {"Levels.json: level 0, field \"GemRange\": gem levels run from 0 to 3, found \"1,5\""}},
        {[](Content& c) { c.Level(0)["GemRange"] = "3,1"; },
         {"Levels.json: level 0, field \"GemRange\": the minimum is above the maximum in \"3,1\""}},
        {[](Content& c) { c.Level(1)["LevelNumber"] = 7; },
         {"Levels.json: level 1, field \"LevelNumber\": expected 1, its place in the list, found 7"}},
        {[](Content& c) { c.Level(0)["BaseVowels"] = "EAT"; },
         {"Levels.json: level 0, field \"BaseVowels\": character 3 is 'T'; the vowel supply holds only A, E, I, O, U "
          "and "
          "#"}},
        {[](Content& c) { c.Level(0)["BaseConsonants"] = "TSAR"; },
         {"Levels.json: level 0, field \"BaseConsonants\": character 3 is 'A'; the consonant supply holds no A, E, I, "
          "O or "
          "U"}},
        {[](Content& c) { c.Level(0)["StarOne"] = 0; },
         {"Levels.json: level 0, field \"StarOne\": expected a score above 0, found 0"}},
        {[](Content& c) { c.Level(0)["StarTwo"] = 50; },
         {"Levels.json: level 0, field \"StarTwo\": expected a score above StarOne (50), found 50"}},
        {[](Content& c) { c.Level(0)["StarThree"] = 90; },
         {"Levels.json: level 0, field \"StarThree\": expected a score above StarTwo (100), found 90"}},
        // A field or record the parser cannot read is reported once, not again for its default.
        {[](Content& c) { c.Level(0)["StarOne"] = "x"; },
         {"Levels.json: level 0, field \"StarOne\": expected an integer, found a string"}},
        {[](Content& c) { c.Level(1) = 5; }, {"Levels.json: level 1: expected an object, found an integer"}},
        {[](Content& c) { c.Level(1)["BaseLetters"] = "XQZJ"; },
         {"Levels.json: level 1, field \"BaseLetters\": the first board offers a median of 0 words over 9 shuffles; at "
          "least 8 are needed",
          "Levels.json: level 1, fields \"BaseVowels\" and \"BaseConsonants\": boards after refills offer a median of "
          "0 "
          "words over 9 games of 20 words; at least 5 are needed"}},
        {[](Content& c) {
             // BaseLetters is left alone, so the first board still passes and only the refill line
             // is expected. U with X, Q, Z and J spells no word of the list.
             c.Level(1)["BaseVowels"] = "U";
             c.Level(1)["BaseConsonants"] = "XQZJ";
         },
         {"Levels.json: level 1, fields \"BaseVowels\" and \"BaseConsonants\": boards after refills offer a median of "
          "0 "
          "words over 9 games of 20 words; at least 5 are needed"}},
        {[](Content& c) { c.words.insert(c.words.begin(), ""); },
         {"Dictionary.txt: entry 0: the entry is empty (two commas together, or a comma at an end)"}},
        {[](Content& c) { c.words.insert(c.words.begin(), "Cat"); },
         {"Dictionary.txt: entry 0 (\"Cat\"): only the lower-case letters a to z can match a played word"}},
        {[](Content& c) { c.words.insert(c.words.begin(), "tea\r\n"); },
         {"Dictionary.txt: entry 0 (\"tea\\x0D\\x0A\"): only the lower-case letters a to z can match a played word"}},
        {[](Content& c) { c.words.insert(c.words.begin() + 1, "ant"); },
         {"Dictionary.txt: entry 1 (\"ant\"): a second copy of entry 0"}},
        {[](Content& c) { c.words.pop_back(); },
         {"Dictionary.txt: the word \"fart\" is missing; the game has a reaction for it, which it can never show"}},
        {[](Content& c) { c.translations["packs"][0]["language"] = "fr"; },
         {"translations.json: field \"packs\": expected exactly one pack with the language \"en\", found 0"}},
        {[](Content& c) { c.translations["packs"].push_back(c.translations["packs"][0]); },
         {"translations.json: field \"packs\": expected exactly one pack with the language \"en\", found 2"}},
        {[](Content& c) { c.translations["packs"][0]["translations"]["game_hint"] = ""; },
         {"translations.json: pack 0, field \"translations\", field \"game_hint\": the English text is empty"}},
        {[](Content& c) { c.translations["packs"][0]["translations"]["game_title"] = 5; },
         {"translations.json: pack 0, field \"translations\", field \"game_title\": expected a string, found an "
          "integer"}},
        {[](Content& c) { c.challenges["challengelevels"].erase(8); },
         {"Challenges.json, field \"challengelevels\": the challenge needs nine levels, found 8"}},
        {[](Content& c) { c.ChallengeLevel(3)["LevelNumber"] = 7; },
         {"Challenges.json: challenge level 3, field \"LevelNumber\": expected 4, found 7"}},
        {[](Content& c) { c.challenges["shortname"] = ""; },
         {"Challenges.json, field \"shortname\": the challenge needs a short name"}},
        {[](Content& c) { c.ChallengeLevel(2)["GemsTarget"] = 0; },
         {"Challenges.json: challenge level 2, field \"GemsTarget\": expected a number of gems above 0, found 0"}},
        {[](Content& c) {
             // A target is out of reach only when all three supplies lack #. BaseVowels is "EA"
             // already, so two need changing; the new letters still spell star, tea and nest,
             // which keeps the word check quiet.
             c.ChallengeLevel(2)["BaseLetters"] = "STARTEANESTEAS";
             c.ChallengeLevel(2)["BaseConsonants"] = "TSRN";
         },
         {"Challenges.json: challenge level 2, field \"GemsTarget\": the target can never be reached, no supply holds "
          "a "
          "gem"}},
        {[](Content& c) { c.ChallengeLevel(0)["BaseVowels"] = "EAT"; },
         {"Challenges.json: challenge level 0, field \"BaseVowels\": character 3 is 'T'; the vowel supply holds only "
          "A, E, "
          "I, O, U and #"}},
        {[](Content& c) { c.challenges["totalchallengewords"] = 4; },
         {"Challenges.json, field \"totalchallengewords\": expected 3, the number of different challenge words, found "
          "4"}},
        {[](Content& c) {
             // Challenge words are put in lower case before the lookup, hence "zebra" in the
             // message. No supply holds a Z or a B either, yet an unknown word is reported once,
             // without a second line about its letters.
             c.ChallengeLevel(0)["ChallengeWords"] = "star,tea,nest,Zebra";
             // The unknown word still counts as a fourth different word; leaving the total at 3
             // would add a line about it.
             c.challenges["totalchallengewords"] = 4;
         },
         {"Challenges.json: challenge level 0, field \"ChallengeWords\": \"zebra\" is not in the dictionary"}},
        {[](Content& c) { c.ChallengeLevel(4)["ChallengeWords"] = "star,,tea,nest"; },
         {"Challenges.json: challenge level 4, field \"ChallengeWords\": an empty word (two commas together, or a "
          "comma at "
          "an end)"}},
        {[](Content& c) {
             // Takes the R out of the board and the next line out of the refill, while tea and
             // nest can still be spelled, so star is the one word short of a letter.
             c.ChallengeLevel(5)["BaseLetters"] = "#TEA#NEST#EA#SET";
             c.ChallengeLevel(5)["BaseConsonants"] = "TS#N#";
         },
         {"Challenges.json: challenge level 5, field \"ChallengeWords\": \"star\" needs 1 'R' but the first board and "
          "one "
          "round of its refill pot hold 0"}},
        // Two of a letter must be there at once: one S on the first board and none in the pot is too few.
        {[](Content& c) {
             // The board has no S and the consonants below have one, 1 in all. That is enough for
             // star and nest, which need one each, but not for "tress", which needs two.
             c.ChallengeLevel(5)["BaseLetters"] = "#TEA#NET#EA#RAT";
             c.ChallengeLevel(5)["BaseConsonants"] = "TR#N#S";
             c.ChallengeLevel(5)["ChallengeWords"] = "star,tea,nest,tress";
             // The new word must be in the total and in the dictionary, or either check would add
             // its own line to the expected one.
             c.challenges["totalchallengewords"] = 4;
             c.words.push_back("tress");
         },
         {"Challenges.json: challenge level 5, field \"ChallengeWords\": \"tress\" needs 2 'S' but the first board and "
          "one "
          "round of its refill pot hold 1"}},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        // Fresh content for each case keeps one fault from leaking into the next.
        Content content;
        cases[i].fault(content);
        // Comparing whole lists makes an extra line fail just as a missing one does.
        EXPECT_EQ(content.Problems(), cases[i].expected) << "case " << i;
    }
}

// Spoils three resources at once. The lines come grouped as levels, dictionary, challenges, and
// within the levels by place in the list.
TEST(ContentChecker, ReportsEveryProblemNotJustTheFirst) {
    Content content;
    content.Level(0)["BaseLetters"] = "SAT3";
    content.Level(1)["GemRange"] = "0,9";
    content.Level(1)["StarThree"] = 10;
    // A json value cannot hold broken syntax, so the cut-off text has to go in through rawText.
    content.rawText["Challenges"] = "{\"challengelevels\": [";
    content.words.insert(content.words.begin(), "Cat");
    std::vector<std::string> problems = content.Problems();
    // Stops the test here on a wrong count, since the indexing below would otherwise run past the
    // end.
    ASSERT_EQ(problems.size(), 5u);
    EXPECT_EQ(
        problems[0],
        "Levels.json: level 0, field \"BaseLetters\": character 4 is '3'; only the capitals A to Z and # are allowed");
    EXPECT_EQ(problems[1], "Levels.json: level 1, field \"GemRange\": gem levels run from 0 to 3, found \"0,9\"");
    EXPECT_EQ(problems[2], "Levels.json: level 1, field \"StarThree\": expected a score above StarTwo (100), found 10");
    EXPECT_EQ(problems[3],
              "Dictionary.txt: entry 0 (\"Cat\"): only the lower-case letters a to z can match a played word");
    // rfind with position 0 tests for a prefix; what follows it is left out of the comparison.
    EXPECT_EQ(problems[4].rfind("Challenges.json: malformed JSON", 0), 0u) << problems[4];
}

}  // namespace
}  // namespace wordwyrm
