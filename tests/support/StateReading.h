#pragma once

#include <cmath>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/WordSolver.h"

namespace wordwyrm::testing {

// What a test reads from the automation protocol's state, as a player reads the screen.

inline std::set<std::string> Handlers(const nlohmann::json& state) {
    std::set<std::string> handlers;
    for (const auto& o : state["objects"])
        if (o.contains("handler")) handlers.insert(o["handler"].get<std::string>());
    return handlers;
}

inline bool HasObject(const nlohmann::json& state, const std::string& name) {
    for (const auto& o : state["objects"])
        if (o["name"] == name) return true;
    return false;
}

inline bool HasObjectAt(const nlohmann::json& state, const std::string& path) {
    for (const auto& o : state["objects"])
        if (o["path"] == path) return true;
    return false;
}

// The text of the label at `path`; nothing when no label is there.
inline std::optional<std::string> TextAt(const nlohmann::json& state, const std::string& path) {
    for (const auto& o : state["objects"])
        if (o["path"] == path && o.contains("text")) return o["text"].get<std::string>();
    return std::nullopt;
}

// The board's letters once every tile has settled in its cell; nothing while tiles still fall.
inline std::optional<BoardLetters> SettledBoard(const nlohmann::json& state) {
    if (!state.contains("board") || !state["board"].is_array()) return std::nullopt;
    BoardLetters letters;
    letters.fill('\0');
    for (const auto& tile : state["board"]) {
        const double x = tile["x"].get<double>(), y = tile["y"].get<double>();
        const long cx = std::lround(x), cy = std::lround(y);
        if (std::abs(x - cx) > 1e-3 || std::abs(y - cy) > 1e-3 || cx < 0 || cx > 3 || cy < 0 || cy > 3)
            return std::nullopt;
        const std::string letter = tile["letter"].get<std::string>();
        const bool plain = letter.size() == 1 && letter[0] >= 'A' && letter[0] <= 'Z';
        letters[static_cast<std::size_t>(cx * 4 + cy)] = plain ? letter[0] : '#';
    }
    for (char c : letters)
        if (c == '\0') return std::nullopt;
    return letters;
}

// The pointer commands that spell `path`: press on its first cell, enter the others, let go.
inline std::vector<nlohmann::json> DragCommands(const Chain& path) {
    std::vector<nlohmann::json> commands;
    for (std::size_t i = 0; i < path.size(); ++i)
        commands.push_back(
            {{"cmd", "pointer"}, {"action", i == 0 ? "down" : "move"}, {"cell", {path[i].first, path[i].second}}});
    commands.push_back({{"cmd", "pointer"}, {"action", "up"}, {"cell", {path.back().first, path.back().second}}});
    return commands;
}

}  // namespace wordwyrm::testing
