#pragma once

#include <functional>
#include <string>

#include "engine/GameObject.h"

namespace wordwyrm {
class RateAppControl;
}

namespace wordwyrm::kit {

// What the thank-you button is bound to: its handler name, and what it does once it has
// closed the panels (a board starts play there).
struct PromptClose {
    std::string handler = "CloseAllPanels";
    std::function<void()> then;
};

// The rating prompt: an object "RatingPrompt" under `holder` with the four panels, centred on
// `position`, and the RateAppControl that drives them. The prompt looks at the stored review
// date as it is made, and shows itself the first time its holder is shown.
RateAppControl& AddRatingPrompt(engine::GameObject& holder, engine::Vec2 position, PromptClose close = {});

}  // namespace wordwyrm::kit
