#include "KeyboardFocus.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <utility>

#include "../GameObject.h"
#include "../World.h"
#include "Button.h"
#include "Image.h"
#include "ScrollContainer.h"

namespace engine {

namespace {

// How far the ring stands out from a button, as a share of the button's shorter side, and at least.
constexpr float kRingShare = 0.11f;
constexpr float kRingLeast = 12.0f;

bool IsWithin(const GameObject& object, const GameObject& ancestor) {
    for (const GameObject* o = &object; o; o = o->Parent())
        if (o == &ancestor) return true;
    return false;
}

// What is on screen for the focus: the buttons that could take it, and what catches the pointer
// above them (panels and shades), each with its place in drawing order.
struct FocusView {
    struct Placed {
        const GameObject* object;
        std::size_t drawn;
    };
    std::vector<std::pair<Button*, Placed>> buttons;
    std::vector<std::pair<const Image*, Placed>> covers;

    explicit FocusView(const World& world) {
        std::size_t drawn = 0;
        world.VisitActive([&](const GameObject& object) {
            for (const auto& c : object.Components()) {
                if (auto* button = dynamic_cast<Button*>(c.get())) {
                    if (button->interactable && button->focusable && button->onClick)
                        buttons.push_back({button, {&object, drawn}});
                } else if (auto* image = dynamic_cast<const Image*>(c.get()); image && image->raycastTarget) {
                    covers.push_back({image, {&object, drawn}});
                }
            }
            ++drawn;
        });
    }

    // Whether something drawn over the button catches the pointer at its centre.
    bool Covered(const Placed& button, Vec2 centre) const {
        return std::any_of(covers.begin(), covers.end(), [&](const auto& cover) {
            return cover.second.drawn > button.drawn && !IsWithin(*cover.second.object, *button.object) &&
                   cover.first->Hit(centre);
        });
    }
};

// The distance between two spans of a line, 0 where they overlap.
float Gap(float from, float length, float otherFrom, float otherLength) {
    return std::max({0.0f, otherFrom - (from + length), from - (otherFrom + otherLength)});
}

// Whether `other` lies wholly past the edge of `from` that faces the way (give or take a pixel).
bool Beyond(const Rect& from, const Rect& other, Vec2 way) {
    constexpr float kSlack = 1.0f;
    if (way.x > 0) return other.x >= from.x + from.w - kSlack;
    if (way.x < 0) return other.x + other.w <= from.x + kSlack;
    if (way.y > 0) return other.y >= from.y + from.h - kSlack;
    return other.y + other.h <= from.y + kSlack;
}

Vec2 Direction(Key key) {
    switch (key) {
        case Key::Up:
            return {0, -1};
        case Key::Down:
            return {0, 1};
        case Key::Left:
            return {-1, 0};
        default:
            return {1, 0};
    }
}

}  // namespace

KeyboardFocus& KeyboardFocus::Of(World& world) {
    KeyRouter& keys = world.Keys();
    if (auto* focus = dynamic_cast<KeyboardFocus*>(keys.Fallback())) return *focus;
    auto focus = std::make_unique<KeyboardFocus>(world);
    KeyboardFocus& made = *focus;
    keys.SetFallback(std::move(focus));
    return made;
}

Rect KeyboardFocus::RingRect(Rect area) {
    const float pad = std::max(kRingLeast, kRingShare * std::min(area.w, area.h));
    return {area.x - pad, area.y - pad, area.w + 2 * pad, area.h + 2 * pad};
}

std::vector<KeyboardFocus::Candidate> KeyboardFocus::Candidates() const {
    const FocusView screen(world_);
    std::vector<Candidate> found;
    for (const auto& [button, placed] : screen.buttons) {
        const Rect now = button->CanvasBounds();
        if (now.w <= 0.0f || now.h <= 0.0f || screen.Covered(placed, now.Centre())) continue;
        ScrollContainer* list = placed.object->GetComponentInParent<ScrollContainer>();
        const Rect rect = list ? list->Settled(now) : now;
        const std::optional<Rect> clip = ClipFor(*placed.object);
        const bool revealable = !list && placed.object->GetComponentInParent<Revealer>();
        found.push_back({button, rect, !clip || clip->Contains(rect.Centre()) || revealable, list, placed.drawn});
    }
    // Reading order: rows from the top, each from the left. A list takes its place on the page as a
    // whole, its buttons in their own order within it, wherever it has scrolled them.
    auto place = [](const Candidate& c) { return c.list ? c.list->CanvasBounds().Centre() : c.rect.Centre(); };
    std::stable_sort(found.begin(), found.end(), [](const Candidate& a, const Candidate& b) {
        const Vec2 pa = a.rect.Centre(), pb = b.rect.Centre();
        return pa.y != pb.y ? pa.y < pb.y : pa.x < pb.x;
    });
    std::stable_sort(found.begin(), found.end(),
                     [&](const Candidate& a, const Candidate& b) { return place(a).y < place(b).y; });
    for (auto row = found.begin(); row != found.end();) {
        const float top = place(*row).y, reach = row->rect.h * 0.5f;
        auto end = std::find_if(row, found.end(), [&](const Candidate& c) { return place(c).y - top >= reach; });
        std::stable_sort(row, end, [&](const Candidate& a, const Candidate& b) { return place(a).x < place(b).x; });
        row = end;
    }
    return found;
}

const KeyboardFocus::Candidate* KeyboardFocus::Find(const std::vector<Candidate>& candidates,
                                                    const Button* button) const {
    if (!button) return nullptr;
    auto it =
        std::find_if(candidates.begin(), candidates.end(), [&](const Candidate& c) { return c.button == button; });
    return it == candidates.end() ? nullptr : &*it;
}

const KeyboardFocus::Candidate* KeyboardFocus::Held(const std::vector<Candidate>& candidates) const {
    if (!shown_) return nullptr;
    for (const Button* button : {focused_, beforePanel_}) {
        const Candidate* c = Find(candidates, button);
        if (c && c->inSight) return c;
    }
    return nullptr;
}

Button* KeyboardFocus::Current() const {
    if (!shown_) return nullptr;
    const std::vector<Candidate> candidates = Candidates();
    const Candidate* held = Held(candidates);
    return held ? held->button : nullptr;
}

bool KeyboardFocus::RingAround(const Button& button) const {
    return shown_ && (focused_ == &button || beforePanel_ == &button) && Current() == &button;
}

void KeyboardFocus::Forget(const Button& button) {
    if (focused_ == &button) focused_ = nullptr;
    if (beforePanel_ == &button) beforePanel_ = nullptr;
}

bool KeyboardFocus::Press(Key key) {
    switch (key) {
        case Key::Tab:
        case Key::BackTab:
        case Key::Up:
        case Key::Down:
        case Key::Left:
        case Key::Right:
            return Move(key);
        case Key::Enter:
        case Key::Space:
            return PressFocused();
        case Key::Escape:
            return GoBack();
        default:
            return false;
    }
}

void KeyboardFocus::FocusOn(const Candidate& candidate) {
    focused_ = candidate.button;
    shown_ = true;
    if (candidate.list)
        candidate.list->Reveal(candidate.button->CanvasBounds());
    else if (auto* whole = candidate.button->Object().GetComponentInParent<Revealer>())
        whole->Reveal(candidate.button->CanvasBounds());
}

bool KeyboardFocus::Move(Key key) {
    const std::vector<Candidate> candidates = Candidates();
    if (candidates.empty()) return false;
    const Candidate* current = Held(candidates);
    if (!current) {
        // A panel has come over the focus: it goes back there when the panel goes.
        beforePanel_ = shown_ && focused_ && !Find(candidates, focused_) ? focused_ : nullptr;
        // Start from what is in sight: the first button, or the last for Shift+Tab.
        auto inSight = [](const Candidate& c) { return c.inSight; };
        const Candidate* start = nullptr;
        if (key == Key::BackTab) {
            auto it = std::find_if(candidates.rbegin(), candidates.rend(), inSight);
            start = it == candidates.rend() ? &candidates.back() : &*it;
        } else {
            auto it = std::find_if(candidates.begin(), candidates.end(), inSight);
            start = it == candidates.end() ? &candidates.front() : &*it;
        }
        FocusOn(*start);
        return true;
    }
    if (current->button == beforePanel_) beforePanel_ = nullptr;  // back from the panel
    const std::size_t at = static_cast<std::size_t>(current - candidates.data());
    const std::size_t count = candidates.size();
    if (key == Key::Tab || key == Key::BackTab) {
        FocusOn(candidates[(at + (key == Key::Tab ? 1 : count - 1)) % count]);
        return true;
    }
    // The nearest button that way: wholly beyond this one's edge, its centre no further to the side
    // than ahead, counting a step aside (beyond where the two overlap) twice; of two as near, the one
    // straighter ahead, then the first in reading order. Out of sight only the buttons of the list
    // the focus is in can be reached.
    const Vec2 way = Direction(key), from = current->rect.Centre();
    const Candidate* best = nullptr;
    std::pair<float, float> bestScore;
    for (const Candidate& c : candidates) {
        if (&c == current || !(c.inSight || (c.list && c.list == current->list))) continue;
        const Vec2 d = c.rect.Centre() - from;
        const float ahead = d.x * way.x + d.y * way.y;
        const float offCentre = std::fabs(d.x * way.y - d.y * way.x);
        if (!Beyond(current->rect, c.rect, way) || offCentre > ahead + 1.0f) continue;
        const float aside = way.x != 0.0f ? Gap(current->rect.y, current->rect.h, c.rect.y, c.rect.h)
                                          : Gap(current->rect.x, current->rect.w, c.rect.x, c.rect.w);
        const std::pair<float, float> score{ahead + 2.0f * aside, offCentre};
        if (!best || score < bestScore) {
            best = &c;
            bestScore = score;
        }
    }
    if (best) FocusOn(*best);
    return true;
}

bool KeyboardFocus::PressFocused() {
    Button* button = Current();
    if (!button) return false;
    // The click may take the button away with its screen.
    button->Click();
    return true;
}

bool KeyboardFocus::GoBack() {
    const std::vector<Candidate> candidates = Candidates();
    const Candidate* back = nullptr;
    for (const Candidate& c : candidates)
        if (c.button->goesBack && c.inSight && (!back || c.drawn > back->drawn)) back = &c;
    if (!back) return false;
    back->button->Click();
    return true;
}

}  // namespace engine
