#include "KeyRouter.h"

#include <array>
#include <utility>
#include <vector>

#include "GameObject.h"
#include "World.h"

namespace engine {

namespace {
constexpr std::array<std::pair<Key, std::string_view>, 6> kNames{{{Key::Up, "Up"},
                                                                  {Key::Down, "Down"},
                                                                  {Key::PageUp, "PageUp"},
                                                                  {Key::PageDown, "PageDown"},
                                                                  {Key::Home, "Home"},
                                                                  {Key::End, "End"}}};
}  // namespace

std::string_view KeyName(Key key) {
    for (const auto& [k, name] : kNames)
        if (k == key) return name;
    return {};
}

std::optional<Key> KeyNamed(std::string_view name) {
    for (const auto& [k, n] : kNames)
        if (n == name) return k;
    return std::nullopt;
}

bool KeyRouter::Press(Key key) {
    // Handlers may change the tree; take the list first.
    std::vector<KeyHandler*> handlers;
    world_.VisitActive([&](const GameObject& object) {
        for (const auto& c : object.Components())
            if (auto* h = dynamic_cast<KeyHandler*>(c.get())) handlers.push_back(h);
    });
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
        if ((*it)->OnKeyPressed(key)) return true;
    return false;
}

}  // namespace engine
