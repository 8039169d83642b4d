#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Sequence.h"

namespace wordwyrm {

// The first scene: stays for `delay` seconds, then opens `NewLevel` directly.
class SplashScreen : public engine::Component {
public:
    float delay = 1.0f;
    std::string NewLevel = "MainMenu";

    void Start() override;

private:
    engine::Sequence WaitThenContinue();
};

}  // namespace wordwyrm
