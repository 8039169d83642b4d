#include "Challengelevel.h"

#include "LevelDetails.h"
#include "StoredLists.h"

namespace wordwyrm {

std::vector<std::string> Challengelevel::Letters() const { return LevelDetails::GetLetters(BaseLetters); }
std::vector<std::string> Challengelevel::Vowels() const { return LevelDetails::GetLetters(BaseVowels); }
std::vector<std::string> Challengelevel::Consonants() const { return LevelDetails::GetLetters(BaseConsonants); }

std::vector<std::string> Challengelevel::ChallengeWordList() const { return Split(ToLower(ChallengeWords), ','); }

}  // namespace wordwyrm
