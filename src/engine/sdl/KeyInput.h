#pragma once

#include <SDL.h>

#include <optional>

#include "../KeyRouter.h"

namespace engine::sdl {

// The game's key for a key on the keyboard, if it listens to that key.
std::optional<Key> KeyFor(SDL_Keycode code);

}  // namespace engine::sdl
