/*
 * Searches the carried entries in order and returns the first exact match.
 */
#include "resources/BuiltIn.h"

namespace resources {

std::optional<std::string_view> Find(std::string_view name) {
    for (const Entry& e : All())
        if (e.name == name) return e.data;
    return std::nullopt;
}

}  // namespace resources
