#pragma once

#include "art/Palette.h"
#include "engine/GameObject.h"

namespace wordwyrm {
class SocialMedia;
}

namespace wordwyrm::kit {

// The three buttons to the game maker's social pages, in a row centred on `position` under
// `parent`, each a round button with a picture and a caption below it in `captionColour`; the
// SocialMedia component they call goes on `parent`.
SocialMedia& AddSocialLinks(engine::GameObject& parent, engine::Vec2 position,
                            engine::Color captionColour = palette::kLightText);

}  // namespace wordwyrm::kit
