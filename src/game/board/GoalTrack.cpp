#include "GoalTrack.h"

#include <algorithm>
#include <string>

#include "BoardController.h"
#include "BoardMode.h"
#include "art/BoardPictures.h"
#include "art/Palette.h"
#include "core/LargeTextLabel.h"
#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

using engine::Vec2;

namespace {

// How far along the track `score` is, 0 to 1: each goal reached adds an even part.
float Reached(const std::vector<std::int32_t>& goals, std::int32_t score) {
    if (goals.empty()) return 0.0f;
    std::int32_t from = std::min(0, score);
    float done = 0.0f;
    const float part = 1.0f / static_cast<float>(goals.size());
    for (std::int32_t goal : goals) {
        if (score >= goal) {
            done += part;
            from = goal;
            continue;
        }
        // Between the last goal reached and this one: the score is below it, and at least the last.
        done += part * static_cast<float>(score - from) / static_cast<float>(goal - from);
        break;
    }
    return std::clamp(done, 0.0f, 1.0f);
}

}  // namespace

// The mode has picked its level by the time the panel first shows, so the goals are known.
void GoalTrack::Start() {
    goals_ = board_.Mode().Goals();
    const float half = look_.width * 0.5f;
    const float thickness = look_.markSize * 0.3f;
    Object().AddComponent<engine::Image>(&pictures::TimerBarBack(), Vec2{look_.width, thickness});
    engine::GameObject& fill = Object().CreateChild("Fill");
    fill.position = {-half, 0, 0};
    fill.AddComponent<engine::Image>(&pictures::TimerBarFill(), Vec2{look_.width, thickness * 0.6f}).offset = {half, 0};
    fill_ = &fill;
    for (std::size_t i = 0; i < goals_.size(); ++i) {
        engine::GameObject& mark = Object().CreateChild("Goal" + std::to_string(i + 1));
        const float along = static_cast<float>(i + 1) / static_cast<float>(goals_.size());
        mark.position = {-half + look_.width * along, 0, 0};
        mark.AddComponent<engine::Image>(look_.empty, Vec2{look_.markSize, look_.markSize}, look_.emptyTint);
        engine::GameObject& full = mark.CreateChild("Full");
        full.AddComponent<engine::Image>(look_.full, Vec2{look_.markSize, look_.markSize});
        full_.push_back(&full);
        engine::GameObject& number = mark.CreateChild("Number");
        number.position = {0, look_.markSize * 0.5f + look_.fontSize * 0.6f, 0};
        LargeTextLabel::Follow(number.AddComponent<engine::Label>(std::to_string(goals_[i]), look_.fontSize,
                                                                  palette::kGold,
                                                                  Vec2{look_.markSize * 2.5f, look_.fontSize * 1.5f}));
    }
    board_.Listen([this](const BoardEvent&) { Show(); });
    Show();
}

void GoalTrack::Show() {
    const std::int32_t score = board_.model.score;
    fill_->scale = {Reached(goals_, score), 1.0f, 0.0f};
    for (std::size_t i = 0; i < goals_.size(); ++i) full_[i]->SetActive(score >= goals_[i]);
}

}  // namespace wordwyrm
