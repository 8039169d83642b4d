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
    float bottom = 0.0f;  // room below the last shown section
    std::vector<Section> sections;

    void Update(float dt) override;
    // How tall the shown sections are as they stand, with the room above and below them.
    float Height() const;

private:
    // Goes down the shown sections, giving each to `place` with where it starts; gives where the last ends.
    float Stack(const std::function<void(engine::GameObject&, float)>& place) const;
};

}  // namespace wordwyrm
