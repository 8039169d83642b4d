#pragma once

#include "engine/Component.h"

namespace engine {
class GameObject;
class Label;
}  // namespace engine

namespace wordwyrm {

// Keeps a label at the size its scene gave it, or larger while "Large text" is on.
class LargeTextLabel : public engine::Component {
public:
    explicit LargeTextLabel(engine::Label& label);

    // Makes `label` follow the switch; gives the label.
    static engine::Label& Follow(engine::Label& label);
    // Sizes every following label under `root` by the switch as it is now.
    static void RefreshAll(const engine::GameObject& root);

    void Awake() override { Refresh(); }
    void Refresh();

private:
    engine::Label& label_;
    float sceneSize_;
};

}  // namespace wordwyrm
