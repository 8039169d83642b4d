#pragma once

#include <cstdint>
#include <string>

#include "engine/Services.h"

namespace wordwyrm::daily {

// What a player sends of a day's result: the game, the date, the score, the stars as symbols, the
// length of the longest word (never the word: it would tell the board) and the streak.
std::string ShareText(const engine::Date& date, std::int32_t score, int stars, std::int32_t longestWord,
                      std::int32_t streak);

}  // namespace wordwyrm::daily
