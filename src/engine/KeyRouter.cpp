/*
 * Converts keys to and from their names, and hands key presses and letters to the handlers on
 * active objects. Both kinds of input share one walk that ends at the first handler to accept. An
 * unused key goes on to the fallback, while an unused letter is dropped. A used letter, like any
 * use of the pointer, hides the fallback.
 */
#include "KeyRouter.h"

#include <array>
#include <utility>
#include <vector>

#include "GameObject.h"
#include "World.h"

namespace engine {

namespace {
// Both lookups scan this table, so a new Key needs a row here and a larger array size; a key
// without a row gets an empty name.
constexpr std::array<std::pair<Key, std::string_view>, 14> kNames{{{Key::Up, "Up"},
                                                                   {Key::Down, "Down"},
                                                                   {Key::PageUp, "PageUp"},
                                                                   {Key::PageDown, "PageDown"},
                                                                   {Key::Home, "Home"},
                                                                   {Key::End, "End"},
                                                                   {Key::Left, "Left"},
                                                                   {Key::Right, "Right"},
                                                                   {Key::Tab, "Tab"},
                                                                   {Key::BackTab, "Shift+Tab"},
                                                                   {Key::Enter, "Enter"},
                                                                   {Key::Space, "Space"},
                                                                   {Key::Backspace, "Backspace"},
                                                                   {Key::Escape, "Escape"}}};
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

template <class Offer>
bool KeyRouter::OfferTopmostFirst(Offer offer) {
    // Handlers may change the tree; take the list first.
    std::vector<KeyHandler*> handlers;
    world_.VisitActive([&](const GameObject& object) {
        for (const auto& c : object.Components())
            if (auto* h = dynamic_cast<KeyHandler*>(c.get())) handlers.push_back(h);
    });
    // Visits run back to front, so walking the list backwards asks the topmost object first and,
    // within one object, the last component first. A handler whose object was hidden by an earlier
    // one is still asked.
    for (auto it = handlers.rbegin(); it != handlers.rend(); ++it)
        if (offer(**it)) return true;
    return false;
}

bool KeyRouter::Press(Key key) {
    return OfferTopmostFirst([key](KeyHandler& h) { return h.OnKeyPressed(key); }) ||
           (fallback_ && fallback_->Press(key));
}

bool KeyRouter::Type(char letter) {
    // Lower case is folded first, so 'q' reaches handlers as 'Q'; what is still outside A to Z,
    // such as '1', is refused without being offered.
    if (letter >= 'a' && letter <= 'z') letter = static_cast<char>(letter - 'a' + 'A');
    if (letter < 'A' || letter > 'Z') return false;
    // Typing is for what is being spelled; the focus ring steps aside.
    const bool used = OfferTopmostFirst([letter](KeyHandler& h) { return h.OnLetterTyped(letter); });
    if (used && fallback_) fallback_->Hide();
    return used;
}

void KeyRouter::PointerUsed() {
    if (fallback_) fallback_->Hide();
}

}  // namespace engine
