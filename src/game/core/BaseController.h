#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace wordwyrm {

// The stored switches and overall high score, read when the component is created.
class BaseController : public engine::Component {
public:
    bool PlayMusic = true;
    bool PlaySounds = true;
    std::int32_t HighScore = 0;

    void Awake() override;
};

}  // namespace wordwyrm
