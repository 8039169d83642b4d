/*
 * Turns each word event with a positive score into a short-lived child object holding a label and
 * its own mover. The start is the average of the word's cells, converted to this object's
 * coordinates. Start and end are copied into the mover, so a later Place leaves labels already on
 * their way alone.
 */
#include "ScorePopups.h"

#include <algorithm>
#include <string>
#include <variant>

#include "BoardController.h"
#include "art/Palette.h"
#include "core/ComfortSettings.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

namespace {
constexpr float kSeconds = 1.0f;    // from the tiles to the score
constexpr float kFadeFrom = 0.55f;  // the part of the way after which the label fades

// One "+N" on its way: moves from `from` to `to` (or stays, still) and is gone at the end.
class ScorePopup final : public engine::Component {
public:
    ScorePopup(engine::Vec2 from, engine::Vec2 to, bool still) : from_(from), to_(still ? from : to) {}

    void Update(float dt) override {
        age_ += dt;
        const float t = std::min(1.0f, age_ / kSeconds);
        const float eased = 1.0f - (1.0f - t) * (1.0f - t);
        Object().position.x = from_.x + (to_.x - from_.x) * eased;
        Object().position.y = from_.y + (to_.y - from_.y) * eased;
        // fading_ lets the fade start only once; it gets the remaining 0.45 seconds, so it ends
        // about when the label is destroyed.
        if (!fading_ && t >= kFadeFrom) {
            fading_ = true;
            Object().GetComponent<engine::Label>()->CrossFadeAlpha(0.0f, kSeconds * (1.0f - kFadeFrom));
        }
        if (t >= 1.0f) Object().Destroy();
    }

private:
    engine::Vec2 from_, to_;
    float age_ = 0.0f;
    bool fading_ = false;
};

engine::Vec2 Centre(const std::vector<Cell>& cells) {
    engine::Vec2 sum{0.0f, 0.0f};
    for (Cell cell : cells) sum = {sum.x + static_cast<float>(cell.x), sum.y + static_cast<float>(cell.y)};
    // The floor of 1 keeps an empty list from dividing by zero; it gives (0, 0).
    const auto n = static_cast<float>(std::max<std::size_t>(1, cells.size()));
    return {sum.x / n, sum.y / n};
}
}  // namespace

void ScorePopups::Start() {
    board_.Listen([this](const BoardEvent& event) {
        const auto* word = std::get_if<WordScored>(&event);
        if (!word || word->scored <= 0 || !Object().ActiveInHierarchy()) return;
        const engine::Vec2 centre = Centre(word->cells);
        // Higher lines have smaller y, hence the minus: with cells 100 apart, a centre of (2, 1.5)
        // lies 200 right of cellZero and 150 less in y.
        const engine::Vec2 from{layout_.cellZero.x + centre.x * layout_.cell,
                                layout_.cellZero.y - centre.y * layout_.cell};
        engine::GameObject& popup = Object().CreateChild("ScorePopup");
        popup.position = {from.x, from.y, 0.0f};
        std::string text = "+";
        text += std::to_string(word->scored);
        popup.AddComponent<engine::Label>(text, 110.0f, palette::kGold, engine::Vec2{500.0f, 140.0f});
        popup.AddComponent<ScorePopup>(from, layout_.score, ComfortSettings::ReduceMotion(GetWorld()));
    });
}

}  // namespace wordwyrm
