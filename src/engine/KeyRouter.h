#pragma once

#include <optional>
#include <string_view>

#include "ui/KeyboardFocus.h"

namespace engine {

class World;

// The keys the game listens to, besides the letters. BackTab is Tab with Shift held.
enum class Key { Up, Down, PageUp, PageDown, Home, End, Left, Right, Tab, BackTab, Enter, Space, Backspace, Escape };

// The key's name in the automation protocol ("Up", "PageDown", "Shift+Tab", …), and back.
std::string_view KeyName(Key key);
std::optional<Key> KeyNamed(std::string_view name);

// Implemented by components that want key presses.
class KeyHandler {
public:
    virtual ~KeyHandler() = default;
    // True when the key was used; then nothing else is offered it.
    virtual bool OnKeyPressed(Key key) = 0;
    // A letter was typed, 'A' to 'Z'. True when it was used.
    virtual bool OnLetterTyped(char /*letter*/) { return false; }
};

// Offers each key press to the handlers of the active objects, the topmost
// (last drawn) first, until one uses it; what none of them uses moves the
// keyboard focus between the buttons.
class KeyRouter {
public:
    explicit KeyRouter(World& world) : world_(world), focus_(world) {}
    // True when a handler or the focus used the key.
    bool Press(Key key);
    // `letter` is 'A' to 'Z' (or 'a' to 'z'); true when a handler used it.
    bool Type(char letter);

    KeyboardFocus& Focus() { return focus_; }

private:
    template <class Offer>
    bool OfferTopmostFirst(Offer offer);

    World& world_;
    KeyboardFocus focus_;
};

}  // namespace engine
