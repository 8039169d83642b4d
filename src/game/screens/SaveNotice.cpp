/*
 * Polls the store for a save problem; a new one replaces the message and restarts the countdown
 * that hides the panel.
 */
#include "SaveNotice.h"

#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

void SaveNotice::Update(float dt) {
    std::string problem = GetWorld().GetServices().store->TakeSaveProblem();
    if (!problem.empty()) {
        if (Message) Message->text = std::move(problem);
        if (Panel) Panel->SetActive(true);
        left_ = showFor;
        return;
    }
    if (left_ <= 0.0f) return;
    left_ -= dt;
    if (left_ <= 0.0f && Panel) Panel->SetActive(false);
    // Asks for a wake-up when the remaining time runs out.
    if (left_ > 0.0f) GetWorld().WakeAt(GetWorld().Time() + left_);
}

}  // namespace wordwyrm
