#pragma once

#include <functional>
#include <string>

#include "art/Pictures.h"
#include "engine/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wordwyrm {
class StarScript;
}

// Small helpers the scene builders share: the backdrop, labels, buttons, stars and panels.
namespace wordwyrm::kit {

// The sky behind every screen, covering the whole window at any shape.
engine::GameObject& AddBackground(engine::World& world);

// Makes the picture on `object` cover the whole window, wherever its parent stands.
void CoverScreen(engine::GameObject& object);

engine::Label& AddLabel(engine::GameObject& parent, const std::string& name, const std::string& text,
                        float fontSize, engine::Vec2 position, engine::Vec2 box,
                        engine::Color colour = {1, 1, 1, 1}, engine::TextAlign align = engine::TextAlign::Centre);

// A button object `name` with a caption child, bound to `handler`.
engine::Button& AddButton(engine::GameObject& parent, const std::string& name, const std::string& handler,
                          const std::string& caption, std::function<void()> action, engine::Vec2 position,
                          engine::Vec2 size, pictures::ButtonStyle style = pictures::ButtonStyle::Orange);

// The wyrm stretched out in a gentle wave, made of the same pieces as the mascot on the board:
// `length` body segments, the head on the left; `height` is the head's size in canvas pixels.
engine::GameObject& AddWyrm(engine::GameObject& parent, const std::string& name, engine::Vec2 position, float height,
                            int length);

// Three stars in a row, all empty, under an object "StarRatings" that shows the rating; the middle
// star stands a little higher. `size` is one star's, `spacing` from one star's centre to the next.
StarScript& AddStars(engine::GameObject& parent, engine::Vec2 position, float size, float spacing);
// Under the three stars, labels "Goal1" to "Goal3" for the score each asks for, in a row `below`
// the outer stars' centres.
void AddStarGoals(StarScript& stars, float below, float fontSize, engine::Color colour);

engine::GameObject& AddPanel(engine::GameObject& parent, const std::string& name, engine::Vec2 position,
                             engine::Vec2 size);

// A question asked before something is lost for good, over a shade that keeps the screen behind it
// from being pressed. `what` names the panel ("Confirm" + what + "Panel") and its buttons
// ("Confirm" + what + "Button", "Cancel" + what + "Button"); Escape presses the cancel.
struct Question {
    std::string what;
    std::string question;
    std::string warning;
    std::string confirmHandler;
    std::string confirmCaption;
    std::function<void()> confirm;
    std::string cancelHandler;
    std::string cancelCaption;
    std::function<void()> cancel;
};

// The question's panel under `root`, hidden until shown.
engine::GameObject& BuildQuestionPanel(engine::GameObject& root, Question q);

}  // namespace wordwyrm::kit
