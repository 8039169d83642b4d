#pragma once

namespace engine::sdl {

// Hands memory the frames have freed back to the system now and then. The C library keeps what
// is freed in the middle of its heap for later use: textures and the renderer's buffers come and
// go as the game plays, and the holes they leave would otherwise stay the game's for good.
class FreedMemory {
public:
    static constexpr int kFramesBetween = 60;

    // Call after each drawn frame; a resting game draws none and spends nothing here.
    void AfterFrame();
    // Hands it back now: the game has come to rest.
    void Return();

private:
    int frames_ = 0;
};

}  // namespace engine::sdl
