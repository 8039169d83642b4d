#include "WindowPlacement.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <system_error>

#include "engine/services/PrivateFile.h"

namespace engine::sdl {

namespace {

// Beyond these a stored number is not a window's: the file is damaged.
constexpr int kFarthest = 1 << 20;
constexpr int kLargest = 1 << 16;
// How much of the window's top edge must lie on a display for the player to grab it.
constexpr int kGrip = 48;
// Room a first window leaves on each side of the usable area, for its frame and title bar.
constexpr int kMargin = 40;

using nlohmann::json;

// Accepts integers only, so 3.0 or "3" gives nothing, as does a missing field. Both limits are
// themselves allowed.
std::optional<int> ReadInt(const json& record, const char* field, int least, int most) {
    auto it = record.find(field);
    if (it == record.end() || !it->is_number_integer()) return std::nullopt;
    // Read as unsigned, a number past the largest signed one would come back negative.
    if (it->is_number_unsigned() && it->get<std::uint64_t>() > static_cast<std::uint64_t>(most)) return std::nullopt;
    const auto value = it->get<std::int64_t>();
    if (value < least || value > most) return std::nullopt;
    return static_cast<int>(value);
}

// Length shared by two stretches on one axis, 0 when they are apart. A window from 1900, 800 wide,
// on a display from 0 to 1920 gives min(2700, 1920) - 1900 = 20, too little for kGrip.
int Overlap(int from, int length, int areaFrom, int areaLength) {
    return std::max(0, std::min(from + length, areaFrom + areaLength) - std::max(from, areaFrom));
}

// Whether the player can reach the window's top edge on this display to move it.
bool CanGrab(const ScreenArea& window, const ScreenArea& display) {
    const bool topOnIt = window.y >= display.y && window.y < display.y + display.height - kGrip;
    // A window narrower than kGrip can never overlap by that much, so it has to lie wholly within
    // the display's width instead.
    return topOnIt && Overlap(window.x, window.width, display.x, display.width) >= std::min(kGrip, window.width);
}

// At least 1, even when the room is zero or negative.
int Fit(int length, int room) { return std::max(1, std::min(length, room)); }

// A first window: of the default's shape, as large as fits the display with the margin (and no
// larger than the default), centred on it.
ScreenArea FirstWindow(const ScreenArea& display, int defaultWidth, int defaultHeight) {
    const int roomWidth = display.width - 2 * kMargin, roomHeight = display.height - 2 * kMargin;
    const int height = std::max(1, std::min({defaultHeight, roomHeight, roomWidth * defaultHeight / defaultWidth}));
    const int width = std::max(1, height * defaultWidth / defaultHeight);
    return {display.x + (display.width - width) / 2, display.y + (display.height - height) / 2, width, height};
}

// The file's text, if it can be read.
std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) return std::nullopt;
    try {
        std::ifstream in(file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        if (!in) return std::nullopt;
        return text.str();
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

std::optional<WindowPlacement> LoadPlacement(const std::filesystem::path& file) {
    const std::optional<std::string> text = ReadText(file);
    if (!text) return std::nullopt;
    // With exceptions turned off, malformed or empty text yields a discarded value, which is not
    // an object and so fails the next check.
    const json record = json::parse(*text, nullptr, false);
    if (!record.is_object()) return std::nullopt;
    auto x = ReadInt(record, "x", -kFarthest, kFarthest), y = ReadInt(record, "y", -kFarthest, kFarthest);
    auto width = ReadInt(record, "width", 1, kLargest), height = ReadInt(record, "height", 1, kLargest);
    auto full = record.find("fullScreen");
    if (!x || !y || !width || !height || full == record.end() || !full->is_boolean()) return std::nullopt;
    return WindowPlacement{{*x, *y, *width, *height}, full->get<bool>()};
}

bool SavePlacement(const std::filesystem::path& file, const WindowPlacement& placement) {
    const json record = {{"x", placement.area.x},
                         {"y", placement.area.y},
                         {"width", placement.area.width},
                         {"height", placement.area.height},
                         {"fullScreen", placement.fullScreen}};
    std::filesystem::path part = file;
    part += ".part";
    // What an earlier run left there, or a link put in its place, is removed, never followed.
    ::unlink(part.c_str());
    bool written = false;
    {
        std::string problem;
        const engine::FileDescriptor out = engine::OpenPrivateFile(part, O_WRONLY | O_CREAT | O_EXCL, problem);
        written = out.IsOpen() && engine::WriteAll(out.Get(), record.dump(2) + '\n');
    }
    std::error_code ec;
    if (written) std::filesystem::rename(part, file, ec);
    if (!written || ec) ::unlink(part.c_str());
    return written && !ec;
}

WindowOpening PlaceWindow(const std::optional<WindowPlacement>& saved, const std::vector<ScreenArea>& displays,
                          int defaultWidth, int defaultHeight) {
    if (!saved && displays.empty()) return {{0, 0, defaultWidth, defaultHeight}, true, false};
    if (!saved) return {FirstWindow(displays.front(), defaultWidth, defaultHeight), false, false};
    ScreenArea area = saved->area;
    auto reachable = std::find_if(displays.begin(), displays.end(),
                                  [&](const ScreenArea& display) { return CanGrab(area, display); });
    if (reachable == displays.end()) {
        if (!displays.empty()) {
            area.width = Fit(area.width, displays.front().width);
            area.height = Fit(area.height, displays.front().height);
        }
        return {{0, 0, area.width, area.height}, true, saved->fullScreen};
    }
    const ScreenArea& display = *reachable;
    area.width = Fit(area.width, display.width);
    area.height = Fit(area.height, display.height);
    area.x = std::clamp(area.x, display.x, display.x + display.width - area.width);
    area.y = std::clamp(area.y, display.y, display.y + display.height - area.height);
    return {area, false, saved->fullScreen};
}

}  // namespace engine::sdl
