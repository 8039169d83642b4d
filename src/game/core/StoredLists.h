#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace engine {
struct Date;
}

namespace wordwyrm {

// Splits at every separator; empty pieces stay, so "" gives one empty piece.
std::vector<std::string> Split(const std::string& text, char separator);
std::string Join(const std::vector<std::string>& parts, char separator);
std::string ToLower(std::string text);
std::string ToUpper(std::string text);

// A stored decimal entry. Stored strings may have been damaged outside the
// game; an entry that is not a 32-bit decimal integer reads as 0.
std::int32_t EntryToInt(const std::string& entry);

// A stored counter plus more: held at the largest value the stored format can hold, never wrapped.
std::int32_t CounterPlus(std::int32_t total, std::int32_t more);

// A date as the store keeps it: "dd/MM/yyyy".
std::string DateText(const engine::Date& date);

// A stored list: "" is the empty list, anything else its comma-separated pieces.
std::vector<std::string> SplitList(const std::string& text);

// Entry `index` of a stored list of decimal totals; a missing or unreadable entry reads as 0.
std::int32_t TotalAt(const std::vector<std::string>& entries, std::size_t index);

// Word counts stored as "word:count" entries joined by ",", in stored order. An entry without a
// readable count keeps its word with the count 0.
std::vector<std::pair<std::string, std::int32_t>> ParseWordCounts(const std::string& text);

// Stored word counts with one more for each of `words`: entries of the same word merge into the
// first one, and new words follow in the order given. Takes time in step with the length of both.
std::string AddToWordCounts(const std::string& stored, const std::vector<std::string>& words);

}  // namespace wordwyrm
