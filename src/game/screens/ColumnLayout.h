#pragma once

#include <functional>
#include <vector>

#include "engine/Component.h"

namespace engine {
class GameObject;
}

namespace wordwyrm {

// Stacks sections from the top down: each shown section starts `spacing` below the end of the one
// before, and is as tall as its height function says at the time. Hidden sections take no room,
// and a section that grows pushes the ones below it down.
class ColumnLayout : public engine::Component {
public:
    struct Section {
        engine::GameObject* object = nullptr;
        std::function<float()> height;
    };

    float top = 0.0f;
    float spacing = 0.0f;
    std::vector<Section> sections;

    void Update(float dt) override;
};

}  // namespace wordwyrm
