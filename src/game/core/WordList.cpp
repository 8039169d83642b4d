/*
 * Answers exact-word lookups through a hash table that is built once, on the first call that needs
 * it. Contains and Words both go through Built, which splits the text if there is one and then
 * makes the slots. AnyEntry reads a kept text directly and so doesn't cause the build. Copies get
 * an index of their own, while moves hand it over and leave the source as an empty list.
 */
#include "WordList.h"

#include <bit>
#include <utility>

namespace wordwyrm {

namespace {

std::size_t Hash(std::string_view entry) { return std::hash<std::string_view>{}(entry); }

// Calls `visit` with each comma-separated piece of `text` until it returns true.
template <class Visit>
bool AnyPiece(std::string_view text, Visit visit) {
    std::size_t start = 0;
    while (true) {
        std::size_t comma = text.find(',', start);
        // The last piece has no comma after it, so its result is the final answer.
        if (comma == std::string_view::npos) return visit(text.substr(start));
        if (visit(text.substr(start, comma - start))) return true;
        start = comma + 1;
    }
}

std::vector<std::string> Split(std::string_view text) {
    std::vector<std::string> words;
    // Only a capacity guess: 700 characters reserve 101 places, and a list with more words just
    // grows.
    words.reserve(text.size() / 7 + 1);
    AnyPiece(text, [&](std::string_view piece) {
        words.emplace_back(piece);
        return false;
    });
    return words;
}

std::vector<std::uint32_t> MakeSlots(const std::vector<std::string>& words) {
    if (words.empty()) return {};
    // A power of two lets `& mask` stand in for a modulo: 5 words give 10, rounded up to 16 slots,
    // mask 15. The empty slots are also what ends the probe loops.
    std::vector<std::uint32_t> slots(std::bit_ceil(words.size() * 2));
    const std::size_t mask = slots.size() - 1;
    for (std::size_t w = 0; w < words.size(); ++w) {
        std::size_t i = Hash(words[w]) & mask;
        while (slots[i] != 0 && words[slots[i] - 1] != words[w]) i = (i + 1) & mask;
        if (slots[i] == 0) slots[i] = static_cast<std::uint32_t>(w + 1);
    }
    return slots;
}

}  // namespace

WordList::WordList() : index_(std::make_unique<Index>()) {}

WordList::WordList(std::vector<std::string> words) : index_(std::make_unique<Index>()) {
    index_->words = std::move(words);
}

WordList::WordList(const WordList& other) : WordList() {
    // A list with text copies just that and splits it again on its own first use. Otherwise
    // Words() builds the other list's index first.
    if (other.text_)
        text_ = other.text_;
    else
        index_->words = other.Words();
}

WordList& WordList::operator=(const WordList& other) {
    // The copy is finished before anything here changes, so a failed allocation leaves this list
    // as it was.
    if (this != &other) *this = WordList(other);
    return *this;
}

// A moved-from optional still holds a value, so exchange clears it; otherwise the source would
// still seem to have text.
WordList::WordList(WordList&& other) noexcept
    : text_(std::exchange(other.text_, std::nullopt)), index_(std::move(other.index_)) {}

WordList& WordList::operator=(WordList&& other) noexcept {
    text_ = std::exchange(other.text_, std::nullopt);
    index_ = std::move(other.index_);
    return *this;
}

WordList WordList::FromText(std::string text) {
    WordList list;
    list.text_ = std::move(text);
    return list;
}

bool WordList::Contains(std::string_view entry) const {
    const Index& index = Built();
    // With no slots the mask would wrap around and the loop would read past the table.
    if (index.slots.empty()) return false;
    const std::size_t mask = index.slots.size() - 1;
    for (std::size_t i = Hash(entry) & mask; index.slots[i] != 0; i = (i + 1) & mask)
        if (index.words[index.slots[i] - 1] == entry) return true;
    return false;
}

const std::vector<std::string>& WordList::Words() const { return Built().words; }

bool WordList::AnyEntry(const std::function<bool(std::string_view)>& test) const {
    if (text_) return AnyPiece(*text_, test);
    for (const std::string& word : Words())
        if (test(word)) return true;
    return false;
}

// The acquire pairs with the release in Built, so a thread that sees true also sees the finished
// words and slots.
bool WordList::Indexed() const { return index_ && index_->ready.load(std::memory_order_acquire); }

// The text is never changed once the list is made, so it can be split here
// while other threads read it in AnyEntry.
const WordList::Index& WordList::Built() const {
    static const Index none;
    if (!index_) return none;  // moved from
    // If the build throws, call_once leaves the flag unset and the next call tries again. Slots
    // refer to positions in `words`, so the words must be in place first.
    std::call_once(index_->made, [this] {
        if (text_) index_->words = Split(*text_);
        index_->slots = MakeSlots(index_->words);
        index_->ready.store(true, std::memory_order_release);
    });
    return *index_;
}

}  // namespace wordwyrm
