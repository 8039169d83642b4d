#pragma once

#include <SDL.h>

#include <optional>

#include "../KeyRouter.h"

namespace engine::sdl {

// The game's key for a key on the keyboard with the modifiers held, if it listens to that key.
std::optional<Key> KeyFor(SDL_Keycode code, Uint16 modifiers = KMOD_NONE);
// The letter 'A' to 'Z' a key types, unless a command modifier (Ctrl, Alt, the system key) is held.
std::optional<char> LetterFor(SDL_Keycode code, Uint16 modifiers = KMOD_NONE);

}  // namespace engine::sdl
