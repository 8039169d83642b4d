#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace engine {
class ScrollContainer;
}

namespace wordwyrm {

// Keeps a scrolling container between its top and `MaxScrollSize` further up: a drag past either
// end is undone on the next frame.
class ScrollScript : public engine::Component {
public:
    std::int32_t MaxScrollSize = 1000;
    engine::ScrollContainer* cont = nullptr;

    void Update(float dt) override;
};

}  // namespace wordwyrm
