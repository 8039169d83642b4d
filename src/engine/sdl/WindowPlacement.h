#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace engine::sdl {

// A rectangle of the desktop, in the window system's coordinates.
struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    friend bool operator==(const ScreenArea&, const ScreenArea&) = default;
};

// Where the game window was, how big, and whether it filled the screen: kept in the data folder
// from one run to the next. The area is the window's inside, without the frame the system adds.
struct WindowPlacement {
    ScreenArea area;
    bool fullScreen = false;
    friend bool operator==(const WindowPlacement&, const WindowPlacement&) = default;
};

// Where to open the window.
struct WindowOpening {
    ScreenArea area;
    bool centred = true;  // then only the size counts
    bool fullScreen = false;
    friend bool operator==(const WindowOpening&, const WindowOpening&) = default;
};

// The placement saved in `file`; nothing when there is none or it is damaged.
std::optional<WindowPlacement> LoadPlacement(const std::filesystem::path& file);
// Replaces the file whole, so that a crash leaves the old placement or the new one; false when it cannot.
// The file is the player's alone (mode 0600).
bool SavePlacement(const std::filesystem::path& file, const WindowPlacement& placement);

// Opens the window where it was saved, on the displays there are now (their usable areas): no
// larger than the display it is on, and moved in until it fits there. A window whose top edge
// would be on no display, so that it could not be grabbed, opens centred at its saved size (held
// to the first display). Nothing saved: centred on the first display, at the default's shape and
// as large as fits there with a margin, but no larger than the default (the default size, centred,
// when no display is known).
WindowOpening PlaceWindow(const std::optional<WindowPlacement>& saved, const std::vector<ScreenArea>& displays,
                          int defaultWidth, int defaultHeight);

}  // namespace engine::sdl
