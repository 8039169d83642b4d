/*
 * Sends all three link handlers through one helper. Each picks its page by position in the shared
 * list, so reordering that list would change which page a button opens.
 */
#include "SocialMedia.h"

#include "ExternalPages.h"
#include "engine/World.h"

namespace wordwyrm {

void SocialMedia::OpenFacebook() { Open("OpenFacebook", pages::SocialPages()[0]); }
void SocialMedia::OpenTwitter() { Open("OpenTwitter", pages::SocialPages()[1]); }
void SocialMedia::OpenInstagram() { Open("OpenInstagram", pages::SocialPages()[2]); }

void SocialMedia::Open(const std::string& event, const std::string& page) {
    const engine::Services& services = GetWorld().GetServices();
    services.analytics->Report(event, {});
    services.links->Open(page);
}

}  // namespace wordwyrm
