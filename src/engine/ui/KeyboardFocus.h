#pragma once

#include <cstddef>
#include <vector>

#include "../KeyRouter.h"
#include "../Math.h"
#include "../VectorImage.h"

namespace engine {

class Button;
class ScrollContainer;
class World;

// A focus the keyboard moves between the buttons on screen, for every screen alike.
//
// Tab goes to the next button in reading order and Shift+Tab back, round at the ends; an arrow goes
// to the nearest button that way. Enter or Space press the focused button as a click would, and
// Escape presses the topmost button marked `goesBack`. Only a button the pointer could reach takes
// the focus: one under a panel is passed by until the panel goes, and then has the focus back. In
// a scrolling list the arrows walk its buttons (past what shows of it) and the list glides the
// focused one into view.
//
// The ring around the focused button shows from the first key that moves the focus and hides when
// the pointer is pressed or a letter is typed; a hidden ring starts again from the buttons in sight.
// Keys go here only when no key handler on screen used them (one taking typed letters comes first).
class KeyboardFocus : public KeyFallback {
public:
    // The world's focus, put in place as the keys' fallback on first use.
    static KeyboardFocus& Of(World& world);

    explicit KeyboardFocus(World& world) : world_(world) {}
    KeyboardFocus(const KeyboardFocus&) = delete;
    KeyboardFocus& operator=(const KeyboardFocus&) = delete;

    // The game's picture of the ring, drawn a little larger than a button all round.
    const VectorImage* ring = nullptr;

    // True when the key was used.
    bool Press(Key key) override;
    // The pointer or typing is in use: the ring goes until the next key moves the focus.
    void Hide() override { shown_ = false; }
    bool Shown() const { return shown_; }
    // The button whose ring shows, if any: the focus, while it is in sight and within reach.
    Button* Current() const;
    // Whether the ring shows around this button (asked as it is drawn).
    bool RingAround(const Button& button) const;
    // The canvas rectangle the ring fills around a button's area.
    static Rect RingRect(Rect buttonArea);
    // A button is going away.
    void Forget(const Button& button);

private:
    struct Candidate {
        Button* button;
        Rect rect;  // where it is, or where the list it is in is gliding it
        bool inSight;
        ScrollContainer* list;  // the scrolling list it is in, if any
        std::size_t drawn;      // its place in drawing order
    };
    // The buttons that can take the focus, in reading order.
    std::vector<Candidate> Candidates() const;
    const Candidate* Find(const std::vector<Candidate>& candidates, const Button* button) const;
    // The candidate the focus is on, if it is in sight.
    const Candidate* Held(const std::vector<Candidate>& candidates) const;
    bool Move(Key key);
    bool PressFocused();
    bool GoBack();
    void FocusOn(const Candidate& candidate);

    World& world_;
    Button* focused_ = nullptr;
    Button* beforePanel_ = nullptr;  // the focus a panel came over, while the focus is on the panel
    bool shown_ = false;
};

}  // namespace engine
