#pragma once

#include "engine/Component.h"

namespace engine {
class Label;
}

namespace wordwyrm {

// Tells the player, over whatever screen is up, when progress could not be saved: the store
// keeps the values in memory and says so once; this shows its message for a few seconds.
class SaveNotice : public engine::Component {
public:
    engine::GameObject* Panel = nullptr;
    engine::Label* Message = nullptr;
    float showFor = 6.0f;  // seconds on screen

    void Update(float dt) override;

private:
    float left_ = 0.0f;
};

}  // namespace wordwyrm
