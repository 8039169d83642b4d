#pragma once

#include "engine/Component.h"

namespace wordwyrm {

// Controller of a screen that is still being built: it only leads back.
class PlaceholderController : public engine::Component {
public:
    void ReturnToMenu();
};

}  // namespace wordwyrm
