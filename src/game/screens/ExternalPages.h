#pragma once

#include <array>
#include <set>
#include <string>

// The external pages the game opens. Every address is a setting of the build, empty when the build
// does not set it; the link opener opens these and nothing else, and only as https:// addresses.
namespace wordwyrm::pages {

// The game's details page in the app store: the store's address with the package identifier
// in place of its "{0}".
std::string StorePage();
// The form the rating prompt offers a player who is not enjoying the game.
std::string RatingFeedbackForm();
// The settings screen's feedback survey.
std::string SurveyForm();
// The game maker's pages on Facebook, Twitter and Instagram, in that order.
const std::array<std::string, 3>& SocialPages();
// Every page the game may open, the settings screen's feedback survey included; no empty one.
std::set<std::string> All();

}  // namespace wordwyrm::pages
