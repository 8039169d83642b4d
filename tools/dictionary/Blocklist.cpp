/*
 * Decides whether a word is blocked, from a list of words and the forms derived from them. Load
 * sorts the lines into blocked and kept words, FromEntries expands both through Inflections, and
 * Blocks looks a word up in the resulting sets. The forms come from spelling rules alone, so the
 * sets also hold some that are not real words.
 */
#include "Blocklist.h"

#include <stdexcept>

#include "ListFile.h"

namespace dictionary {

namespace {

bool IsVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

bool EndsWith(std::string_view word, std::string_view tail) {
    return word.size() >= tail.size() && word.substr(word.size() - tail.size()) == tail;
}

bool TakesEs(std::string_view word) {
    return EndsWith(word, "s") || EndsWith(word, "x") || EndsWith(word, "z") || EndsWith(word, "ch") ||
           EndsWith(word, "sh") || EndsWith(word, "o");
}

// Words ending consonant-vowel-consonant double the consonant: wop -> wopped. A "y" between
// consonants sounds as a vowel there: gyp -> gypped.
bool DoublesFinalConsonant(std::string_view word) {
    if (word.size() < 3) return false;
    const char last = word.back();
    const char middle = word[word.size() - 2];
    // The letter before the vowel must not be a vowel itself: "beep" gives "beeped", with no
    // doubling. A final w, x or y stays single, as in "rowed".
    return !IsVowel(last) && last != 'w' && last != 'x' && last != 'y' && (IsVowel(middle) || middle == 'y') &&
           !IsVowel(word[word.size() - 3]);
}

void AddSuffixes(std::set<std::string>& forms, const std::string& base, std::initializer_list<const char*> tails) {
    for (const char* tail : tails) forms.insert(base + tail);
}

bool IsLowerCaseWord(std::string_view text) {
    if (text.empty()) return false;
    for (char c : text)
        if (c < 'a' || c > 'z') return false;
    return true;
}

}  // namespace

std::set<std::string> Blocklist::Inflections(std::string_view word) {
    const std::string w(word);
    std::set<std::string> forms{w, w + "s"};
    // The calls of back() below need at least one letter.
    if (w.empty()) return forms;
    if (TakesEs(w)) forms.insert(w + "es");
    if (w.back() == 'e') {
        // The word already ends in "e", so the tails leave it out: "bake" gives "baked" and
        // "baker". Only "ing" drops it, for "baking".
        AddSuffixes(forms, w, {"d", "r", "rs", "st"});
        forms.insert(w.substr(0, w.size() - 1) + "ing");
    } else {
        AddSuffixes(forms, w, {"ed", "ing", "er", "ers", "est"});
    }
    // "silly" gives "sillies" and "sillier", beside the plain "sillys" from above. After a vowel,
    // as in "play", the y stays.
    if (w.size() >= 2 && w.back() == 'y' && !IsVowel(w[w.size() - 2]))
        AddSuffixes(forms, w.substr(0, w.size() - 1), {"ies", "ied", "ier", "iest", "ily"});
    if (DoublesFinalConsonant(w)) AddSuffixes(forms, w + w.back(), {"ed", "ing", "er", "ers", "est"});
    return forms;
}

Blocklist Blocklist::Load(const std::filesystem::path& path) {
    std::set<std::string> blocked;
    std::set<std::string> kept;
    for (const ListFile::Line& line : ListFile::Read(path)) {
        // front() needs a character, so the lines must not be empty. A lone "!" leaves an empty
        // word, which is refused below.
        const bool keep = line.text.front() == '!';
        const std::string word = keep ? line.text.substr(1) : line.text;
        if (!IsLowerCaseWord(word))
            throw std::runtime_error(path.string() + ":" + std::to_string(line.number) + ": \"" + line.text +
                                     "\" is not a lower-case word a-z");
        (keep ? kept : blocked).insert(word);
    }
    return FromEntries(blocked, kept);
}

Blocklist Blocklist::FromEntries(const std::set<std::string>& blocked, const std::set<std::string>& kept) {
    Blocklist list;
    list.listed_.insert(blocked.begin(), blocked.end());
    for (const std::string& word : blocked) list.blocked_.merge(Inflections(word));
    for (const std::string& word : kept) list.protected_.merge(Inflections(word));
    return list;
}

bool Blocklist::Blocks(std::string_view word) const {
    // A listed word is blocked even if a kept entry covers it. With "cat" and "!cats", "cats" is
    // let through but "cat" stays blocked; listing "cats" too would block it again.
    if (listed_.contains(word)) return true;
    return blocked_.contains(word) && !protected_.contains(word);
}

}  // namespace dictionary
