/*
 * Puts a row of link buttons under a parent, leaving out pages with no address and closing the
 * gaps they would leave. A local table gives the look and action of each link, and the buttons
 * call one SocialMedia component placed on the parent.
 */
#include "SocialLinksKit.h"

#include <vector>

#include "SceneKit.h"
#include "art/LinkPictures.h"
#include "screens/ExternalPages.h"
#include "screens/SocialMedia.h"

namespace wordwyrm::kit {

using engine::Vec2;

namespace {

struct SocialLink {
    const char* name;
    const char* handler;
    const char* caption;
    // A function and not a picture, so that it is called only for links that are shown.
    const engine::VectorImage& (*picture)();
    pictures::ButtonStyle look;
    void (SocialMedia::*open)();
};

constexpr Vec2 kButtonSize{190, 190};
constexpr float kSpacing = 280;

}  // namespace

SocialMedia& AddSocialLinks(engine::GameObject& parent, Vec2 position, engine::Color captionColour) {
    SocialMedia& social = parent.AddComponent<SocialMedia>();
    // The order must match that of pages::SocialPages(), since one index is used for both.
    const SocialLink links[] = {
        {"FacebookButton", "OpenFacebook", "Facebook", &pictures::Friends, pictures::ButtonStyle::Blue,
         &SocialMedia::OpenFacebook},
        {"TwitterButton", "OpenTwitter", "Twitter", &pictures::Songbird, pictures::ButtonStyle::Teal,
         &SocialMedia::OpenTwitter},
        {"InstagramButton", "OpenInstagram", "Instagram", &pictures::Camera, pictures::ButtonStyle::Pink,
         &SocialMedia::OpenInstagram},
    };
    // Only the pages the build sets are offered, side by side about the middle.
    std::vector<const SocialLink*> shown;
    for (int i = 0; i < 3; ++i)
        if (!pages::SocialPages()[i].empty()) shown.push_back(&links[i]);
    // The index that would fall on the centre: two buttons give 0.5 and stand at -140 and 140,
    // while a single one gives 0 and stands in the middle.
    const float middle = static_cast<float>(shown.size()) / 2.0f - 0.5f;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const SocialLink& link = *shown[i];
        engine::GameObject& button = parent.CreateChild(link.name);
        button.position = {position.x + (static_cast<float>(i) - middle) * kSpacing, position.y, 0};
        button.AddComponent<engine::Image>(&pictures::Button(link.look), kButtonSize);
        // The member pointer is copied into the lambda because `link` refers to the table, which
        // is gone once this function returns.
        button.AddComponent<engine::Button>(
            link.handler, [&social, open = link.open] { (social.*open)(); }, kButtonSize);
        engine::GameObject& icon = button.CreateChild("Icon");
        icon.position = {0, -kButtonSize.y * 0.05f, 0};
        icon.AddComponent<engine::Image>(&link.picture(), Vec2{kButtonSize.x * 0.62f, kButtonSize.y * 0.62f});
        AddLabel(button, "Text", link.caption, 44, {0, kButtonSize.y * 0.5f + 40}, {kSpacing, 60}, captionColour);
    }
    return social;
}

}  // namespace wordwyrm::kit
