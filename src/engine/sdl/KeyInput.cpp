/*
 * Maps SDL key codes to the game's keys and to capital letters, giving nothing for other keys.
 */
#include "KeyInput.h"

namespace engine::sdl {

std::optional<Key> KeyFor(SDL_Keycode code, Uint16 modifiers) {
    switch (code) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_PAGEUP:
            return Key::PageUp;
        case SDLK_PAGEDOWN:
            return Key::PageDown;
        case SDLK_HOME:
            return Key::Home;
        case SDLK_END:
            return Key::End;
        case SDLK_TAB:
            // Shift leaves the key code as it is, so only the modifiers tell these two apart.
            return (modifiers & KMOD_SHIFT) ? Key::BackTab : Key::Tab;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        default:
            return std::nullopt;
    }
}

std::optional<char> LetterFor(SDL_Keycode code, Uint16 modifiers) {
    // Shift and Caps Lock pass, since the result is a capital either way.
    if (modifiers & (KMOD_CTRL | KMOD_ALT | KMOD_GUI)) return std::nullopt;
    if (code < SDLK_a || code > SDLK_z) return std::nullopt;
    // SDL's letter codes are lowercase ASCII, so SDLK_c gives 'A' + 2, which is 'C'.
    return static_cast<char>('A' + (code - SDLK_a));
}

}  // namespace engine::sdl
