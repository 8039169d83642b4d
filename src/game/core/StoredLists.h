#pragma once

#include <cstdint>
#include <string>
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

// A date as the store keeps it: "dd/MM/yyyy".
std::string DateText(const engine::Date& date);

}  // namespace wordwyrm
