/*
 * Turns a day's numbers into finished lines when constructed; Text only joins them and draws the
 * stars.
 */
#include "ShareText.h"

#include <algorithm>

#include "DailyBoard.h"

namespace wordwyrm::daily {

namespace {
std::string Plural(std::int32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

// In the initialisers the parameters hide the members of the same name, so stars and streak are
// read from the arguments.
ShareText::ShareText(const engine::Date& date, std::int32_t score, int stars, std::int32_t longestWord,
                     std::int32_t streak)
    : title("Wordwyrm Daily " + IsoDate(date)),
      stars(std::clamp(stars, 0, 3)),
      points(Plural(score, "point", "points")),
      longest(longestWord > 0 ? "Longest word: " + Plural(longestWord, "letter", "letters") : "No words"),
      streak("Streak: " + Plural(streak, "day", "days")) {}

std::string ShareText::Text() const {
    std::string symbols;
    // A rating of 2 gives two filled symbols, then an empty one.
    for (int i = 0; i < 3; ++i) symbols += i < stars ? "\u2605" : "\u2606";
    return title + "\n" + symbols + " " + points + "\n" + longest + "\n" + streak;
}

}  // namespace wordwyrm::daily
