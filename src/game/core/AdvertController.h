#pragma once

#include "engine/Component.h"

namespace wordwyrm {

// The transition scene "Advert": on start it goes straight on to the round.
class AdvertController : public engine::Component {
public:
    void Start() override { ContinueToGame(); }
    void ContinueToGame();
};

}  // namespace wordwyrm
