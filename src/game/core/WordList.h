#pragma once

#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

namespace wordwyrm {

// The game's word list: every entry of the "Dictionary" text in file order,
// and a hash set over them for the word check. The set gives exactly the
// answers of a scan of the list.
class WordList {
public:
    WordList() = default;
    explicit WordList(std::vector<std::string> words);
    WordList(const WordList& other) : WordList(other.words_) {}
    WordList& operator=(const WordList& other) {
        if (this != &other) *this = WordList(other.words_);
        return *this;
    }
    WordList(WordList&&) = default;
    WordList& operator=(WordList&&) = default;

    // Splits the text at every comma; nothing is trimmed or changed.
    static WordList FromText(std::string_view text);

    // Whether the list holds exactly this entry.
    bool Contains(std::string_view entry) const { return lookup_.count(entry) != 0; }
    const std::vector<std::string>& Words() const { return words_; }

private:
    std::vector<std::string> words_;
    std::unordered_set<std::string_view> lookup_;
};

}  // namespace wordwyrm
