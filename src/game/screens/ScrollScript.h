#pragma once

#include <cstdint>

#include "engine/Component.h"
#include "engine/Layout.h"

namespace engine {
class ScrollContainer;
}

namespace wordwyrm {

// The clamp of a scrolling list: keeps the list's upward offset between 0 and MaxScrollSize.
// Placed on the container's own object, it also holds every drag, coast and glide within
// those limits as it happens, so the list stops at its ends instead of jumping back.
class ScrollScript : public engine::Component, public engine::ScrollConstraint {
public:
    std::int32_t MaxScrollSize = 1000;
    engine::ScrollContainer* cont = nullptr;

    // Puts the container back within the limits when anything has carried it out of them.
    void Update(float dt) override;
    void Constrain(engine::Vec2& offsetMin, engine::Vec2& offsetMax) const override;
};

}  // namespace wordwyrm
