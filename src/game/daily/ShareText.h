#pragma once

#include <cstdint>
#include <string>

#include "engine/Services.h"

namespace wordwyrm::daily {

// What a player sends of a day's result: the game, the date, the score, the stars as symbols, the
// length of the longest word (never the word: it would tell the board) and the streak. Its lines
// apart, for the results to show them.
struct ShareText {
    ShareText(const engine::Date& date, std::int32_t score, int stars, std::int32_t longestWord, std::int32_t streak);

    std::string title;   // "Wordwyrm Daily 2027-01-03"
    int stars = 0;       // 0 to 3
    std::string points;  // "420 points", after the stars
    std::string longest;
    std::string streak;

    // The text sent: the lines one under another, the stars as filled and empty star symbols.
    std::string Text() const;
};

}  // namespace wordwyrm::daily
