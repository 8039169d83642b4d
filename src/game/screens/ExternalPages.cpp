/*
 * Turns the address settings of the build into the page addresses callers use, and gathers them
 * into one set.
 */
#include "ExternalPages.h"

#include "BuildConfig.h"
#include "engine/ui/Label.h"

namespace wordwyrm::pages {

std::string StorePage() { return engine::FormatText(build::kStoreUrl, {build::kPackageId}); }

std::string RatingFeedbackForm() { return build::kFeedbackNegativeUrl; }

std::string SurveyForm() { return build::kFeedbackSurveyUrl; }

const std::array<std::string, 3>& SocialPages() {
    static const std::array<std::string, 3> pages{build::kSocialUrls[0], build::kSocialUrls[1], build::kSocialUrls[2]};
    return pages;
}

std::set<std::string> All() {
    // The positive feedback address appears only here. Equal addresses merge, so the set may hold
    // fewer than seven.
    std::set<std::string> all{StorePage(), build::kFeedbackPositiveUrl, build::kFeedbackNegativeUrl, SurveyForm()};
    all.insert(SocialPages().begin(), SocialPages().end());
    return all;
}

}  // namespace wordwyrm::pages
