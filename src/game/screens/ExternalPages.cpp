/*
 * Turns the link settings of the build into the pages the game may open, and gathers them into one
 * set.
 */
#include "ExternalPages.h"

#include "BuildConfig.h"
#include "engine/ui/Label.h"

namespace wordwyrm::pages {

std::string StorePage() {
    const std::string store = build::kLinks.store;
    // An unset store address stays empty, so callers can test for it.
    return store.empty() ? store : engine::FormatText(store, {build::kPackageId});
}

std::string RatingFeedbackForm() { return build::kLinks.feedback; }

std::string SurveyForm() { return build::kLinks.survey; }

const std::array<std::string, 3>& SocialPages() {
    static const std::array<std::string, 3> pages{build::kLinks.social[0], build::kLinks.social[1],
                                                  build::kLinks.social[2]};
    return pages;
}

std::set<std::string> All() {
    std::set<std::string> all{StorePage(), RatingFeedbackForm(), SurveyForm()};
    all.insert(SocialPages().begin(), SocialPages().end());
    // Unset pages collapse into a single empty entry in the set, so one erase removes them.
    all.erase("");
    return all;
}

}  // namespace wordwyrm::pages
