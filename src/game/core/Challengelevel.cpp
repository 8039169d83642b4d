/*
 * Splits the packed text fields of a challenge level into lists and writes the whole record as
 * JSON text.
 */
#include "Challengelevel.h"

#include <nlohmann/json.hpp>

#include "LevelDetails.h"
#include "StoredLists.h"

namespace wordwyrm {

std::vector<std::string> Challengelevel::GetLetters(const std::string& word) { return LevelDetails::GetLetters(word); }
std::vector<std::string> Challengelevel::Letters() const { return GetLetters(BaseLetters); }
std::vector<std::string> Challengelevel::Vowels() const { return GetLetters(BaseVowels); }
std::vector<std::string> Challengelevel::Consonants() const { return GetLetters(BaseConsonants); }

std::vector<std::string> Challengelevel::ChallengeWordList() const { return Split(ToLower(ChallengeWords), ','); }

std::string Challengelevel::ToText() const {
    // The ordered JSON type keeps the fields in this sequence; the plain one would sort them by
    // name.
    const nlohmann::ordered_json record = {{"LevelNumber", LevelNumber}, {"BaseLetters", BaseLetters},
                                           {"BaseVowels", BaseVowels},   {"BaseConsonants", BaseConsonants},
                                           {"GemsTarget", GemsTarget},   {"ChallengeWords", ChallengeWords}};
    // Invalid UTF-8 is replaced instead of making dump throw, so a damaged text can still be
    // logged.
    return record.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

}  // namespace wordwyrm
