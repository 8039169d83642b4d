/*
 * Turns the game's four text resources, compiled in or read from a folder, into checked
 * structures. LoadContent fetches each text by name, passes it to its parser and bundles the
 * results. The JSON parsers share one path: ParseJson builds the tree, a FieldReader per record
 * copies out the fields, then checks judge the values. A ProblemList pointer travels with the
 * readers and sets the mode: null makes the first problem throw, while a list collects problems
 * and reading goes on with defaults, so later steps must cope with records that were only partly
 * read.
 */
#include "GameContent.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>

#include "resources/BuiltIn.h"

namespace wordwyrm {

using nlohmann::json;

// Names are used exactly as given, case included: "Levels" becomes "Levels.json" and
// "translations" stays lower-case. The dictionary is a plain word list, hence the different
// ending.
std::string ResourceFileName(const std::string& resource) {
    if (resource == "Dictionary") return "Dictionary.txt";
    return resource + ".json";
}

std::optional<std::string> BuiltInContent::Read(const std::string& resource) const {
    // Built-in files are keyed with a "content/" prefix, e.g. "content/Levels.json". A failed
    // lookup becomes nullopt, which LoadContent turns into its "not found" error.
    auto data = resources::Find("content/" + ResourceFileName(resource));
    if (!data) return std::nullopt;
    return std::string(*data);
}

std::string BuiltInContent::Where(const std::string& resource) const {
    return "built-in " + ResourceFileName(resource);
}

// Keeps two failures apart: nullopt means nothing exists at the path, while something that exists
// but cannot be opened throws. An empty file is neither; it comes back as an empty string for the
// parser to judge.
std::optional<std::string> DirectoryContent::Read(const std::string& resource) const {
    const std::string name = ResourceFileName(resource);
    std::filesystem::path file = folder_ / name;
    // With an error_code, a missing file shows up in the status; the other overload could throw a
    // filesystem_error, which is not a ContentError.
    std::error_code ec;
    const auto status = std::filesystem::status(file, ec);
    if (!std::filesystem::exists(status)) return std::nullopt;
    // Something is there but is no file the game can read: say so, rather than "not found".
    const std::string where = name + " in " + folder_.string();
    if (!std::filesystem::is_regular_file(status)) throw ContentError(where + " cannot be read: it is not a file");
    // Cleared because the stream need not set errno when opening fails, and a value left by an
    // earlier call would be reported as the reason. If it is still 0 afterwards, EACCES stands in.
    errno = 0;
    std::ifstream in(file, std::ios::binary);
    if (!in) throw ContentError(where + " cannot be read: " + std::strerror(errno ? errno : EACCES));
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) throw ContentError(where + " cannot be read");
    return text.str();
}

std::string DirectoryContent::Where(const std::string& resource) const {
    return (folder_ / ResourceFileName(resource)).string();
}

namespace {

// Where the problems of a parse go: null throws the first one as a ContentError;
// otherwise each is noted and the reading goes on.
using ProblemList = std::vector<std::string>*;

// With a null list this never returns, so whatever follows a report runs only in collecting mode
// and must cope with the value that failed.
void Report(ProblemList problems, std::string message) {
    if (!problems) throw ContentError(message);
    problems->push_back(std::move(message));
}

// Reads the fields of one JSON object by exact name, keeping defaults for
// missing fields and ignoring unknown ones. `context` names the record.
// A field with a problem keeps its default when the reading goes on.
class FieldReader {
public:
    // Holds a reference to the JSON value, so the parsed tree must outlive the reader. A record of
    // the wrong kind is reported once here; the field methods then find nothing and stay quiet.
    FieldReader(const json& object, std::string context, ProblemList problems)
        : object_(object), context_(std::move(context)), problems_(problems) {
        if (!object_.is_object()) Problem("", "expected an object, found " + Kind(object_));
    }

    // Writes to the output only after every test has passed, which is what preserves the default.
    // A value of 2.0 is refused too, as the library holds it as floating-point.
    void Int(const char* name, std::int32_t& out) const {
        const json* v = Find(name);
        if (!v) return;
        if (!v->is_number_integer()) return Problem(name, "expected an integer, found " + Kind(*v));
        auto value = v->get<std::int64_t>();
        // Large unsigned values need their own test because the conversion to int64_t can wrap:
        // 18446744073709551615 becomes -1, which would pass the range test below.
        bool tooBig = v->is_number_unsigned() && v->get<std::uint64_t>() > static_cast<std::uint64_t>(INT32_MAX);
        if (tooBig || value < INT32_MIN || value > INT32_MAX)
            return Problem(name, "the number does not fit in 32 bits");
        out = static_cast<std::int32_t>(value);
    }

    void String(const char* name, std::string& out) const {
        const json* v = Find(name);
        if (!v) return;
        if (!v->is_string()) return Problem(name, "expected a string, found " + Kind(*v));
        out = v->get<std::string>();
    }

    // Calls `each(element, index)` for every element of an array field.
    template <class F>
    void Array(const char* name, F each) const {
        const json* v = Find(name);
        if (!v) return;
        if (!v->is_array()) return Problem(name, "expected an array, found " + Kind(*v));
        for (std::size_t i = 0; i < v->size(); ++i) each((*v)[i], i);
    }

    // Gives messages such as: Levels.json: level 3, field "StarOne": expected an integer, found a
    // string. An empty field name drops the field part, for problems of the whole record.
    void Problem(const std::string& field, const std::string& problem) const {
        std::string where = context_;
        if (!field.empty()) where += ", field \"" + field + "\"";
        Report(problems_, where + ": " + problem);
    }

    // False when the record is not an object: it has no fields to read or check.
    bool Readable() const { return object_.is_object(); }
    const std::string& Context() const { return context_; }
    ProblemList Problems() const { return problems_; }

private:
    // Null means the key is absent or the record is no object. An explicit null in the JSON is
    // returned like any value, and the caller then refuses it as the wrong kind.
    const json* Find(const char* name) const {
        if (!Readable()) return nullptr;
        auto it = object_.find(name);
        return it == object_.end() ? nullptr : &*it;
    }
    static std::string Kind(const json& v) {
        if (v.is_null()) return "null";
        if (v.is_boolean()) return "true/false";
        // Must come before is_number(), which is true for integers as well.
        if (v.is_number_integer()) return "an integer";
        if (v.is_number()) return "a number with a fraction";
        if (v.is_string()) return "a string";
        if (v.is_array()) return "an array";
        return "an object";
    }

    const json& object_;
    std::string context_;
    ProblemList problems_;
};

json ParseJson(const std::string& text, const std::string& resource) {
    try {
        return json::parse(text);
    } catch (const json::exception& e) {
        // Every error of the reader, a number out of range (1e400) among them, is a content error.
        std::string detail = e.what();
        auto at = detail.find("parse error");
        if (at == std::string::npos) at = detail.find("] ");
        if (at != std::string::npos && detail.compare(at, 2, "] ") == 0) at += 2;
        throw ContentError(resource + ": malformed JSON: " + (at == std::string::npos ? detail : detail.substr(at)));
    }
}

// A letter supply must hold at least one letter, and only "A" to "Z" and "#".
void CheckSupply(const FieldReader& reader, const char* field, const std::string& letters) {
    if (letters.empty()) return reader.Problem(field, "the letter supply is empty");
    // Returns at the first bad character, so one supply yields at most one problem.
    for (std::size_t i = 0; i < letters.size(); ++i) {
        char c = letters[i];
        if ((c < 'A' || c > 'Z') && c != '#') {
            std::ostringstream problem;
            problem << "character " << i + 1 << " is ";
            // The casts keep bytes above 127 from being negative where char is signed. Positions
            // count bytes from 1: "ABc" reports character 3 as 'c', and "AÉ" in UTF-8 reports
            // character 2 as byte 195.
            if (static_cast<unsigned char>(c) >= 0x20 && static_cast<unsigned char>(c) < 0x7F)
                problem << "'" << c << "'";
            else
                problem << "byte " << static_cast<int>(static_cast<unsigned char>(c));
            problem << "; only the capitals A to Z and # are allowed";
            return reader.Problem(field, problem.str());
        }
    }
}

// An empty range is accepted. Otherwise the first comma splits it and the tests run until one
// fails: "1,3" and "2,2" pass, "0,4" breaks the limits, and "3,1" is within the limits but in the
// wrong order.
void CheckGemRange(const FieldReader& reader, const std::string& range) {
    if (range.empty()) return;
    auto comma = range.find(',');
    std::int32_t lo = 0, hi = 0;
    if (comma == std::string::npos || !ParseInt32(range.substr(0, comma), lo) ||
        !ParseInt32(range.substr(comma + 1), hi))
        return reader.Problem("GemRange", "expected two whole numbers separated by a comma, found \"" + range + "\"");
    if (lo < 0 || lo > 3 || hi < 0 || hi > 3)
        return reader.Problem("GemRange", "gem levels run from 0 to 3, found \"" + range + "\"");
    if (lo > hi) reader.Problem("GemRange", "the minimum is above the maximum in \"" + range + "\"");
}

Levels ReadLevels(const std::string& text, ProblemList problems) {
    json root = ParseJson(text, "Levels.json");
    FieldReader rootReader(root, "Levels.json", problems);
    Levels levels;
    rootReader.Array("levelDetails", [&](const json& element, std::size_t i) {
        FieldReader r(element, "Levels.json: level " + std::to_string(i), problems);
        LevelDetails level;
        r.Int("LevelNumber", level.LevelNumber);
        r.Int("HighScore", level.HighScore);
        r.String("BaseLetters", level.BaseLetters);
        r.String("BaseVowels", level.BaseVowels);
        r.String("BaseConsonants", level.BaseConsonants);
        r.Int("StarOne", level.StarOne);
        r.Int("StarTwo", level.StarTwo);
        r.Int("StarThree", level.StarThree);
        r.String("TutorialText", level.TutorialText);
        r.String("GemRange", level.GemRange);
        // The checks see the fields as they stand after reading, so a missing or unreadable one is
        // judged by its default. A record that is no object was already reported.
        if (r.Readable()) {
            CheckSupply(r, "BaseLetters", level.BaseLetters);
            CheckSupply(r, "BaseVowels", level.BaseVowels);
            CheckSupply(r, "BaseConsonants", level.BaseConsonants);
            CheckGemRange(r, level.GemRange);
        }
        // Added even when it had problems, so that positions in the list keep matching the indexes
        // in the messages.
        levels.levelDetails.push_back(std::move(level));
    });
    return levels;
}

void ReadStrings(const FieldReader& t, translationstrings& s) {
    t.String("language", s.language);
    t.String("game_title", s.game_title);
    t.String("game_level", s.game_level);
    t.String("game_hint", s.game_hint);
    t.String("settings_title", s.settings_title);
    t.String("settings_sfx", s.settings_sfx);
    t.String("settings_findus", s.settings_findus);
    t.String("settings_reset", s.settings_reset);
    t.String("settings_languages", s.settings_languages);
    t.String("review_default_question", s.review_default_question);
    t.String("review_default_positive", s.review_default_positive);
    t.String("review_default_negative", s.review_default_negative);
    t.String("review_positive_question", s.review_positive_question);
    t.String("review_positive_positive", s.review_positive_positive);
    t.String("review_positive_negative", s.review_positive_negative);
    t.String("review_negative_question", s.review_negative_question);
    t.String("review_negative_positive", s.review_negative_positive);
    t.String("review_negative_negative", s.review_negative_negative);
    t.String("review_thankyou_message", s.review_thankyou_message);
    t.String("review_thankyou_button", s.review_thankyou_button);
}

translations ReadTranslations(const std::string& text, ProblemList problems) {
    json root = ParseJson(text, "translations.json");
    FieldReader rootReader(root, "translations.json", problems);
    translations all;
    rootReader.Array("packs", [&](const json& element, std::size_t i) {
        FieldReader r(element, "translations.json: pack " + std::to_string(i), problems);
        translationpack pack;
        r.String("language", pack.language);
        // A pack without this key keeps its default strings and is not reported. The nested reader
        // extends the pack's context, so its messages still name the pack.
        auto it = r.Readable() ? element.find("translations") : element.end();
        if (it != element.end())
            ReadStrings(FieldReader(*it, r.Context() + ", field \"translations\"", problems), pack.translations);
        all.packs.push_back(std::move(pack));
    });
    // GameController::Translations throws unless exactly one pack has the current language, so
    // zero or two "en" packs would fail there once "en" is selected. A missing packs array ends up
    // here as a count of 0.
    std::size_t english = 0;
    for (const auto& pack : all.packs) english += pack.language == "en";
    if (english != 1)
        Report(problems,
               "translations.json: field \"packs\": expected exactly one pack with the language \"en\", found " +
                   std::to_string(english));
    return all;
}

Challengelevel ReadChallengeLevel(const FieldReader& lr) {
    Challengelevel level;
    lr.Int("LevelNumber", level.LevelNumber);
    lr.String("BaseLetters", level.BaseLetters);
    lr.String("BaseVowels", level.BaseVowels);
    lr.String("BaseConsonants", level.BaseConsonants);
    lr.Int("GemsTarget", level.GemsTarget);
    lr.String("ChallengeWords", level.ChallengeWords);
    if (lr.Readable()) {
        CheckSupply(lr, "BaseLetters", level.BaseLetters);
        CheckSupply(lr, "BaseVowels", level.BaseVowels);
        CheckSupply(lr, "BaseConsonants", level.BaseConsonants);
    }
    return level;
}

Challenges ReadChallenges(const std::string& text, ProblemList problems) {
    json root = ParseJson(text, "Challenges.json");
    FieldReader r(root, "Challenges.json", problems);
    Challenges challenges;
    r.String("challengename", challenges.challengename);
    r.String("shortname", challenges.shortname);
    r.Int("totalchallengewords", challenges.totalchallengewords);
    r.Array("challengelevels", [&](const json& element, std::size_t i) {
        FieldReader lr(element, "Challenges.json: challenge level " + std::to_string(i), problems);
        challenges.challengelevels.push_back(ReadChallengeLevel(lr));
    });
    if (challenges.shortname.empty()) r.Problem("shortname", "the challenge needs a short name");
    // Nine is a minimum: further levels are accepted but must continue the numbering checked
    // below.
    if (challenges.challengelevels.size() < 9)
        r.Problem("challengelevels",
                  "the challenge needs nine levels, found " + std::to_string(challenges.challengelevels.size()));
    // Numbers start at 1 and the index in the message at 0, so challenge level 0 must have
    // LevelNumber 1. This also rules out gaps, duplicates and a wrong order.
    for (std::size_t i = 0; i < challenges.challengelevels.size(); ++i) {
        if (challenges.challengelevels[i].LevelNumber != static_cast<std::int32_t>(i + 1))
            Report(problems, "Challenges.json: challenge level " + std::to_string(i) +
                                 ", field \"LevelNumber\": expected " + std::to_string(i + 1) + ", found " +
                                 std::to_string(challenges.challengelevels[i].LevelNumber));
    }
    // The reward needs exactly this many words found, so any other total would make it unreachable.
    std::set<std::string> distinct;
    // The set counts a word once however many levels use it: cat and dog in one level, dog and owl
    // in another, make 3.
    for (const Challengelevel& level : challenges.challengelevels)
        for (const std::string& word : level.ChallengeWordList())
            if (!word.empty()) distinct.insert(word);
    if (challenges.totalchallengewords != static_cast<std::int32_t>(distinct.size()))
        r.Problem("totalchallengewords", "expected " + std::to_string(distinct.size()) +
                                             ", the number of different challenge words, found " +
                                             std::to_string(challenges.totalchallengewords));
    return challenges;
}

}  // namespace

Levels ParseLevels(const std::string& text) { return ReadLevels(text, nullptr); }
Levels ParseLevels(const std::string& text, std::vector<std::string>& problems) { return ReadLevels(text, &problems); }

WordList ParseDictionary(std::string text) { return WordList::FromText(std::move(text)); }

// One playable entry is enough, whatever else the list holds. A list of just "ox" (too short) and
// "Cat" (has a capital) is refused; adding "cat" makes it usable.
std::string UnusableDictionary(const WordList& words) {
    if (words.AnyEntry([](std::string_view word) {
            return word.size() >= 3 && word.size() <= 8 &&
                   std::all_of(word.begin(), word.end(), [](char c) { return c >= 'a' && c <= 'z'; });
        }))
        return {};
    return "Dictionary.txt: no entry is a playable word (3 to 8 of the lower-case letters a to z), so no word could "
           "ever "
           "be played";
}

translations ParseTranslations(const std::string& text) { return ReadTranslations(text, nullptr); }
translations ParseTranslations(const std::string& text, std::vector<std::string>& problems) {
    return ReadTranslations(text, &problems);
}

Challenges ParseChallenges(const std::string& text) { return ReadChallenges(text, nullptr); }
Challenges ParseChallenges(const std::string& text, std::vector<std::string>& problems) {
    return ReadChallenges(text, &problems);
}

// The order of the steps decides which error is seen: a missing Levels.json is reported before the
// translations are even read. Any failure throws, so callers never get half-filled content.
std::shared_ptr<const GameContent> LoadContent(const ContentSource& source) {
    auto read = [&](const std::string& resource) {
        std::optional<std::string> text = source.Read(resource);
        if (!text) throw ContentError(ResourceFileName(resource) + ": not found (" + source.Where(resource) + ")");
        return std::move(*text);
    };
    auto content = std::make_shared<GameContent>();
    content->levels = ParseLevels(read("Levels"));
    content->dictionary = std::make_shared<const WordList>(ParseDictionary(read("Dictionary")));
    if (std::string why = UnusableDictionary(*content->dictionary); !why.empty()) throw ContentError(why);
    content->allTranslations = ParseTranslations(read("translations"));
    // Stored first and parsed from the stored copy, so the text and the parsed challenges come
    // from the same read.
    content->challengesText = read("Challenges");
    content->challenges = ParseChallenges(content->challengesText);
    return content;
}

}  // namespace wordwyrm
