#pragma once

#include <optional>
#include <string_view>

namespace engine {

class World;

// The keys the game listens to.
enum class Key { Up, Down, PageUp, PageDown, Home, End };

// The key's name in the automation protocol ("Up", "PageDown", …), and back.
std::string_view KeyName(Key key);
std::optional<Key> KeyNamed(std::string_view name);

// Implemented by components that want key presses.
class KeyHandler {
public:
    virtual ~KeyHandler() = default;
    // True when the key was used; then nothing else is offered it.
    virtual bool OnKeyPressed(Key key) = 0;
};

// Offers each key press to the handlers of the active objects, the topmost
// (last drawn) first, until one uses it.
class KeyRouter {
public:
    explicit KeyRouter(World& world) : world_(world) {}
    // True when a handler used the key.
    bool Press(Key key);

private:
    World& world_;
};

}  // namespace engine
