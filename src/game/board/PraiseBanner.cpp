#include "PraiseBanner.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>
#include <variant>

#include "BoardController.h"
#include "GameSession.h"
#include "art/ChallengePictures.h"
#include "art/Palette.h"
#include "core/ComfortSettings.h"
#include "core/GameController.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

namespace {
constexpr std::size_t kFirstLength = 5;  // the shortest word praised
constexpr float kSeconds = 1.3f;         // from the word to the banner's end
constexpr float kPop = 0.22f;            // the banner grows to its size over this long
constexpr float kPopFrom = 0.6f;         // from this part of it
constexpr float kFadeFrom = 0.8f;        // the part of its time after which it fades

// A banner's words on a golden ribbon about 4.5 times as wide as it is high.
struct Look {
    std::string_view text;
    float fontSize;
    float width;  // the ribbon's
};
constexpr std::array<Look, 4> kLooks{{
    {"Nice!", 84.0f, 560.0f},
    {"Great!", 94.0f, 660.0f},
    {"Superb!", 104.0f, 780.0f},
    {"Wyrmtastic!", 108.0f, 960.0f},
}};
constexpr Look kChallengeWord{"Hoard word!", 66.0f, 780.0f};
constexpr float kCalloutBelow = 200.0f;  // the challenge word's callout, under the praise
constexpr float kRibbonAspect = 4.5f;
constexpr float kRibbonBelowText = 0.11f;  // the ribbon's middle lies this part of its height below its words

// The step of praise a word of `length` letters earns, from 0 for five letters; none below five.
std::optional<std::size_t> Step(std::size_t length) {
    if (length < kFirstLength) return std::nullopt;
    return std::min(length - kFirstLength, kLooks.size() - 1);
}

// One banner on show: it pops up from a little smaller (or shows at its size, still), stays,
// fades and is gone.
class Banner final : public engine::Component {
public:
    explicit Banner(bool still) : still_(still) {}

    void Update(float dt) override {
        age_ += dt;
        const float left = still_ ? 0.0f : std::min(1.0f, age_ / kPop) - 1.0f;
        // Eases out past its full size a little, then settles at it.
        const float size = kPopFrom + (1.0f - kPopFrom) * (1.0f + 2.7f * left * left * left + 1.7f * left * left);
        Object().scale = {size, size, 1.0f};
        const float opacity = std::clamp((1.0f - age_ / kSeconds) / (1.0f - kFadeFrom), 0.0f, 1.0f);
        Object().GetComponent<engine::Label>()->SetOpacity(opacity);
        Object().GetComponent<engine::Image>()->colour.a = opacity;
        if (age_ >= kSeconds) Object().Destroy();
        GetWorld().KeepAwake();
    }

private:
    bool still_;
    float age_ = 0.0f;
};

// Shows a banner named `name` under `parent`, at `at`, in place of one of that name still showing.
engine::GameObject& Show(engine::GameObject& parent, Look look, float size, const std::string& name, engine::Vec2 at) {
    look.fontSize *= size;
    look.width *= size;
    for (const auto& child : parent.Children())
        if (child->Name() == name && !child->PendingDestroy()) child->Destroy();
    engine::GameObject& banner = parent.CreateChild(name);
    banner.position = {at.x, at.y, 0.0f};
    const float height = look.width / kRibbonAspect;
    auto& ribbon = banner.AddComponent<engine::Image>(&pictures::Ribbon(), engine::Vec2{look.width, height});
    ribbon.offset = {0.0f, height * kRibbonBelowText};
    banner.AddComponent<engine::Label>(std::string(look.text), look.fontSize, palette::kRibbonInk,
                                       engine::Vec2{look.width, height});
    const bool still = ComfortSettings::ReduceMotion(parent.GetWorld());
    banner.AddComponent<Banner>(still);
    if (!still) banner.scale = {kPopFrom, kPopFrom, 1.0f};
    return banner;
}
}  // namespace

void PraiseBanner::Start() {
    board_.Listen([this](const BoardEvent& event) {
        const auto* word = std::get_if<WordScored>(&event);
        if (!word || !Object().ActiveInHierarchy()) return;
        if (const std::optional<std::size_t> step = Step(word->word.size())) {
            engine::GameObject& banner = Show(Object(), kLooks.at(*step), layout_.size, "PraiseBanner", layout_.centre);
            engine::ParticleEffect::Settings burst = layout_.burst;
            burst.count = burst.count * static_cast<int>(*step + 1) / static_cast<int>(kLooks.size());
            banner.AddComponent<engine::ParticleEffect>(burst).Play();
            Session(board_).gameController->PlaySFX_Praise(*step);
        }
        if (layout_.challengeWord && layout_.challengeWord(word->word))
            Show(Object(), kChallengeWord, layout_.size, "ChallengeWordCallout",
                 {layout_.centre.x, layout_.centre.y + kCalloutBelow * layout_.size});
    });
}

}  // namespace wordwyrm
