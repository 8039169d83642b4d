#include "ShareText.h"

#include <algorithm>

#include "DailyBoard.h"

namespace wordwyrm::daily {

namespace {
std::string Plural(std::int32_t n, const char* one, const char* many) {
    return std::to_string(n) + " " + (n == 1 ? one : many);
}
}  // namespace

std::string ShareText(const engine::Date& date, std::int32_t score, int stars, std::int32_t longestWord,
                      std::int32_t streak) {
    const int shown = std::clamp(stars, 0, 3);
    std::string symbols;
    for (int i = 0; i < 3; ++i) symbols += i < shown ? "\u2605" : "\u2606";
    std::string text = "Wordwyrm Daily " + IsoDate(date) + "\n";
    text += symbols + " " + Plural(score, "point", "points") + "\n";
    text += longestWord > 0 ? "Longest word: " + Plural(longestWord, "letter", "letters") + "\n" : "No words\n";
    text += "Streak: " + Plural(streak, "day", "days");
    return text;
}

}  // namespace wordwyrm::daily
