/*
 * Derives letters, star counts and gem bounds from a level's stored fields when asked, keeping no
 * results. The gem bounds are cut out of the range text and go through ParseInt32, which accepts
 * or rejects a text as a whole, so a damaged bound becomes 0 and not a partial number.
 */
#include "LevelDetails.h"

#include <cctype>
#include <charconv>

namespace wordwyrm {

std::vector<std::string> LevelDetails::GetLetters(const std::string& word) {
    std::vector<std::string> letters;
    letters.reserve(word.size());
    for (char c : word) letters.emplace_back(1, c);
    return letters;
}

// Tests the highest threshold first, which relies on StarOne <= StarTwo <= StarThree.
int LevelDetails::GetStars(std::int32_t score) const {
    if (score >= StarThree) return 3;
    if (score >= StarTwo) return 2;
    if (score >= StarOne) return 1;
    return 0;
}

// With thresholds 10, 20 and 30, a HighScore of 20 gives 1 star here, while GetStars(20) gives 2.
int LevelDetails::GetStars() const {
    if (HighScore > StarThree) return 3;
    if (HighScore > StarTwo) return 2;
    if (HighScore > StarOne) return 1;
    return 0;
}

bool ParseInt32(const std::string& text, std::int32_t& out) {
    std::size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    // std::from_chars takes a minus sign but not a plus, so the plus is skipped by hand.
    if (begin < end && text[begin] == '+') ++begin;
    if (begin == end) return false;
    std::int32_t value = 0;
    auto [ptr, ec] = std::from_chars(text.data() + begin, text.data() + end, value);
    // from_chars stops at the first character it can't use, so the end check is what rejects
    // "12a"; `out` keeps its old value on failure.
    if (ec != std::errc() || ptr != text.data() + end) return false;
    out = value;
    return true;
}

namespace {
// Field `index` of the gem range ("min,max"); 0 when the range is empty or the field unreadable.
int GemRangeField(const std::string& range, std::size_t index) {
    if (range.empty()) return 0;
    std::size_t start = 0;
    // For "3,8" and index 1 the comma is at 1, so start becomes 2 and the field is "8".
    for (std::size_t i = 0; i < index; ++i) {
        std::size_t comma = range.find(',', start);
        if (comma == std::string::npos) return 0;
        start = comma + 1;
    }
    std::size_t comma = range.find(',', start);
    std::int32_t value = 0;
    return ParseInt32(range.substr(start, comma == std::string::npos ? std::string::npos : comma - start), value)
               ? value
               : 0;
}
}  // namespace

int LevelDetails::GemRangeMin() const { return GemRangeField(GemRange, 0); }
int LevelDetails::GemRangeMax() const { return GemRangeField(GemRange, 1); }

}  // namespace wordwyrm
