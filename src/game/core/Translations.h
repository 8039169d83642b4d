/*
 * Plain records for the game's texts, nested as a list of packs that each pair a language with one
 * set of strings.
 */
#pragma once

#include <string>
#include <vector>

namespace wordwyrm {

// The texts of one language.
struct translationstrings {
    // Every text starts as "", so one that is never filled in reads as empty.
    std::string language;
    std::string game_title;
    std::string game_level;
    std::string game_hint;
    std::string settings_title;
    std::string settings_sfx;
    std::string settings_findus;
    std::string settings_reset;
    std::string settings_languages;
    std::string review_default_question;
    std::string review_default_positive;
    std::string review_default_negative;
    std::string review_positive_question;
    std::string review_positive_positive;
    std::string review_positive_negative;
    std::string review_negative_question;
    std::string review_negative_positive;
    std::string review_negative_negative;
    std::string review_thankyou_message;
    std::string review_thankyou_button;
};

struct translationpack {
    // The nested strings have a language field as well, and nothing here keeps the two equal.
    std::string language;
    translationstrings translations;
};

// The root record of the "translations" content.
struct translations {
    // A vector allows two packs with the same language, so a lookup must handle duplicates.
    std::vector<translationpack> packs;
};

}  // namespace wordwyrm
