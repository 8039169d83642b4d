#pragma once

#include <optional>
#include <span>
#include <string_view>

// Files carried inside the binary: the built-in content and the sounds.
namespace resources {

struct Entry {
    std::string_view name;  // e.g. "content/Levels.json", "sounds/SFX_Success.wav"
    std::string_view data;
};

std::span<const Entry> All();
std::optional<std::string_view> Find(std::string_view name);

}  // namespace resources
