/*
 * Checks the challenge levels against the dictionary and collects the problems as text, so one run
 * can show many. CheckFile parses the file for Check, which tests the overall shape and totals and
 * hands each record to CheckLevel; that joins the level's letters and passes each word to
 * CheckWord. The report and the set of distinct words travel down by reference and are filled on
 * the way. The totals are compared last, because they need the words of all levels.
 */
#include "ChallengeWordCheck.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "DictionaryBuilder.h"

namespace dictionary {

namespace {

constexpr int kChallengeLevels = 9;

std::vector<std::string> SplitAtCommas(const std::string& text) {
    std::vector<std::string> pieces;
    std::size_t start = 0;
    // "cat,dog" gives two pieces. Empty pieces are kept: an empty text gives one, and a comma at
    // the end adds one, so a stray comma reaches the word check.
    for (std::size_t comma; (comma = text.find(',', start)) != std::string::npos; start = comma + 1)
        pieces.push_back(text.substr(start, comma - start));
    pieces.push_back(text.substr(start));
    return pieces;
}

// The game lower-cases challenge words before it compares or stores them.
std::string LowerCase(std::string word) {
    // Changes only A to Z and leaves other bytes alone, whatever the locale.
    for (char& c : word)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return word;
}

std::string ReadWhole(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The string field of a record, or nullptr (with a problem noted) when it is missing or not a string.
const std::string* StringField(const nlohmann::json& record, const char* field, const std::string& where,
                               std::vector<std::string>& problems) {
    const auto found = record.find(field);
    if (found == record.end() || !found->is_string()) {
        problems.push_back(where + ": field " + field + " is missing or not a string");
        return nullptr;
    }
    // Points into the record itself, so it holds only while the JSON document lives unchanged.
    return found->get_ptr<const std::string*>();
}

}  // namespace

std::set<std::string> ChallengeWordCheck::ReadDictionary(const std::filesystem::path& path) {
    const std::vector<std::string> words = SplitAtCommas(ReadWhole(path));
    return {words.begin(), words.end()};
}

ChallengeWordCheck::ChallengeWordCheck(std::set<std::string> dictionary) : dictionary_(std::move(dictionary)) {}

ChallengeWordCheck::Report ChallengeWordCheck::CheckFile(const std::filesystem::path& challenges) const {
    const std::string source = challenges.filename().string();
    nlohmann::json root;
    try {
        // Only a parse error turns into a problem in the report; the exception for a file that
        // cannot be read goes on to the caller.
        root = nlohmann::json::parse(ReadWhole(challenges));
    } catch (const nlohmann::json::parse_error& error) {
        return Report{{source + ": not valid JSON: " + error.what()}};
    }
    return Check(root, source);
}

ChallengeWordCheck::Report ChallengeWordCheck::Check(const nlohmann::json& challenges,
                                                     const std::string& source) const {
    Report report;
    // A root that is not an object has no fields to find, so end() fills in; the next test asks
    // for the object first and never uses that iterator further.
    const auto levels = challenges.is_object() ? challenges.find("challengelevels") : challenges.end();
    if (!challenges.is_object() || levels == challenges.end() || !levels->is_array()) {
        report.problems.push_back(source + ": field challengelevels is missing or not an array");
        return report;
    }
    // Shared by all levels, so a word used in two of them counts once towards the total.
    std::set<std::string> distinct;
    for (std::size_t i = 0; i < levels->size(); ++i) {
        const std::string where = source + ": challengelevels[" + std::to_string(i) + "]";
        CheckLevel((*levels)[i], static_cast<int>(i), where, report, distinct);
    }
    report.levels = static_cast<int>(levels->size());
    report.distinctWords = static_cast<int>(distinct.size());
    // A wrong number of levels is noted beside the other problems and does not stop the checks.
    if (report.levels != kChallengeLevels)
        report.problems.push_back(source + ": challengelevels holds " + std::to_string(report.levels) +
                                  " levels, the challenge menu needs " + std::to_string(kChallengeLevels));
    const auto total = challenges.find("totalchallengewords");
    // The order of the tests matters: the field must exist before it is read, and get<int>()
    // throws on a value such as a string.
    if (total == challenges.end() || !total->is_number_integer() || total->get<int>() != report.distinctWords)
        report.problems.push_back(source + ": totalchallengewords must be " + std::to_string(report.distinctWords) +
                                  ", the number of different challenge words");
    return report;
}

void ChallengeWordCheck::CheckLevel(const nlohmann::json& level, int index, const std::string& where, Report& report,
                                    std::set<std::string>& distinct) const {
    if (!level.is_object()) {
        report.problems.push_back(where + ": not a record");
        return;
    }
    const auto number = level.find("LevelNumber");
    // Indexes start at 0 and level numbers at 1, so the first record must carry 1.
    if (number == level.end() || !number->is_number_integer() || number->get<int>() != index + 1)
        report.problems.push_back(where + ": LevelNumber must be " + std::to_string(index + 1));
    // The three fields form one pool of letters. A missing field is noted and adds nothing, so
    // words that rely on its letters are reported as well.
    std::string supply;
    for (const char* field : {"BaseLetters", "BaseVowels", "BaseConsonants"})
        if (const std::string* letters = StringField(level, field, where, report.problems)) supply += *letters;
    const std::string* words = StringField(level, "ChallengeWords", where, report.problems);
    // StringField has already noted the problem; the level then adds no distinct words, which also
    // lowers the expected total.
    if (!words) return;
    for (const std::string& word : SplitAtCommas(*words)) {
        CheckWord(word, supply, where, report);
        // Counted even when CheckWord found fault with it, and in lower case, so "Cat" and "cat"
        // are one word in the total.
        distinct.insert(LowerCase(word));
    }
}

void ChallengeWordCheck::CheckWord(const std::string& word, const std::string& supply, const std::string& where,
                                   Report& report) const {
    const std::string prefix = where + ": ChallengeWords: \"" + word + "\" ";
    // Stops here because the letter arithmetic below holds only for a to z.
    if (!DictionaryBuilder::IsPlayable(word)) {
        report.problems.push_back(prefix + "is not a lower-case word of 3 to 8 letters");
        return;
    }
    if (!dictionary_.contains(word)) report.problems.push_back(prefix + "is not in the dictionary");
    for (char letter : word) {
        // The supply is compared in capitals: 't' becomes 'T'.
        const char tile = static_cast<char>(letter - 'a' + 'A');
        // Asks only whether the letter occurs, not how often: one E in the supply is enough for a
        // word with two.
        if (supply.find(tile) == std::string::npos) {
            report.problems.push_back(prefix + "needs the letter " + std::string(1, tile) +
                                      ", which the level's supply never draws");
            // Ends at the first missing letter, so a word gets at most one problem of this kind.
            return;
        }
    }
}

}  // namespace dictionary
