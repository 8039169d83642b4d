#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wordwyrm {

// The game's word list: every entry of the "Dictionary" text in file order,
// and a hash table over them for the word check. The table gives exactly the
// answers of a scan of the list. A list read from text keeps the text and
// splits it, and makes the table, on first use, so loading the game's content
// does not wait for either; uses from several threads at once are safe, and
// all of them wait for the one split.
class WordList {
public:
    WordList();
    explicit WordList(std::vector<std::string> words);
    WordList(const WordList& other);
    WordList& operator=(const WordList& other);
    WordList(WordList&& other) noexcept;
    WordList& operator=(WordList&& other) noexcept;

    // The entries are the pieces between commas; nothing is trimmed or changed.
    static WordList FromText(std::string text);

    // Whether the list holds exactly this entry.
    bool Contains(std::string_view entry) const;
    const std::vector<std::string>& Words() const;
    // Whether some entry passes `test`; reads the text itself when it has not been split yet.
    bool AnyEntry(const std::function<bool(std::string_view)>& test) const;
    // Whether the entries and the table have been made yet.
    bool Indexed() const;

private:
    // Open addressing with linear probing: each slot holds an index into
    // `words` plus one, or 0 when empty; the table is at most half full.
    struct Index {
        std::once_flag made;
        std::atomic<bool> ready{false};
        std::vector<std::string> words;
        std::vector<std::uint32_t> slots;
    };
    const Index& Built() const;

    std::optional<std::string> text_;  // the entries, until they are split out
    std::unique_ptr<Index> index_;
};

}  // namespace wordwyrm
