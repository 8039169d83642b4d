/*
 * Shares text by replacing the system clipboard's contents.
 */
#include "SdlClipboard.h"

#include <SDL.h>

namespace engine::sdl {

Sharing::Outcome SdlClipboard::Share(const std::string& text) {
    // SDL returns 0 on success; text stops at an embedded NUL.
    return SDL_SetClipboardText(text.c_str()) == 0 ? Outcome::Copied : Outcome::Failed;
}

}  // namespace engine::sdl
