/*
 * Takes the font size a label has when its follower is made as the base, and works out every later
 * size from it.
 */
#include "LargeTextLabel.h"

#include "ComfortSettings.h"
#include "engine/GameObject.h"
#include "engine/ui/Label.h"

namespace wordwyrm {

LargeTextLabel::LargeTextLabel(engine::Label& label) : label_(label), sceneSize_(label.fontSize) {}

engine::Label& LargeTextLabel::Follow(engine::Label& label) {
    label.Object().AddComponent<LargeTextLabel>(label);
    return label;
}

void LargeTextLabel::RefreshAll(const engine::GameObject& root) {
    for (const auto& component : root.Components())
        if (auto* follower = dynamic_cast<LargeTextLabel*>(component.get())) follower->Refresh();
    // Goes down through all levels of children, so one call on a root reaches nested labels too.
    for (const auto& child : root.Children()) RefreshAll(*child);
}

void LargeTextLabel::Refresh() { label_.fontSize = ComfortSettings::TextSize(GetWorld(), sceneSize_); }

}  // namespace wordwyrm
