#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <utility>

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

// What takes the keys that no handler used: the keyboard focus between the buttons, which the
// widgets put in place.
class KeyFallback {
public:
    virtual ~KeyFallback() = default;
    // True when the key was used.
    virtual bool Press(Key key) = 0;
    // The pointer or typing is in use: whatever shows the fallback goes until the next key.
    virtual void Hide() = 0;
};

// Offers each key press to the handlers of the active objects, the topmost
// (last drawn) first, until one uses it; what none of them uses goes to the
// fallback.
class KeyRouter {
public:
    explicit KeyRouter(World& world) : world_(world) {}
    // True when a handler or the fallback used the key.
    bool Press(Key key);
    // `letter` is 'A' to 'Z' (or 'a' to 'z'); true when a handler used it.
    bool Type(char letter);
    // The pointer is in use.
    void PointerUsed();

    // The fallback, if one has been put in place.
    KeyFallback* Fallback() const { return fallback_.get(); }
    void SetFallback(std::unique_ptr<KeyFallback> fallback) { fallback_ = std::move(fallback); }

private:
    template <class Offer>
    bool OfferTopmostFirst(Offer offer);

    World& world_;
    std::unique_ptr<KeyFallback> fallback_;
};

}  // namespace engine
