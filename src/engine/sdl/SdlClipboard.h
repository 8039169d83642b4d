#pragma once

#include "../Services.h"

namespace engine::sdl {

// The desktop's share: SDL's clipboard (the window's video subsystem must be up).
class SdlClipboard : public Sharing {
public:
    Outcome Share(const std::string& text) override;
};

}  // namespace engine::sdl
