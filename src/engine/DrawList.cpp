/*
 * Turns the active tree into a flat list of things to draw and hashes such lists. Each drawable
 * component appends its items in tree order; items under clip areas get the combined clip and are
 * dropped when nothing of them shows. A backend can compare fingerprints between frames to decide
 * whether to redraw.
 */
#include "DrawList.h"

#include <algorithm>
#include <cstring>
#include <functional>

#include "GameObject.h"
#include "Layout.h"
#include "World.h"

namespace engine {

namespace {
struct Hasher {
    std::uint64_t h = 1469598103934665603ull;
    void Bytes(const void* data, std::size_t n) {
        // Each byte is mixed in before the multiplication, so the order of bytes counts as well as
        // their values. Overflow wraps, as it does for unsigned numbers.
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void Value(const T& v) {
        Bytes(&v, sizeof v);
    }
};
}  // namespace

namespace {
void Add(Hasher& hasher, const DrawItem& item) {
    hasher.Value(item.kind);
    hasher.Value(item.rect);
    hasher.Value(item.colour);
    // Hashes the picture's address, not its contents: equal pictures at two addresses count as
    // different.
    hasher.Value(item.image);
    // Hashes the characters themselves; the raw bytes of a std::string would include its internal
    // pointer.
    hasher.Bytes(item.text.data(), item.text.size());
    hasher.Value(item.fontSize);
    hasher.Value(item.align);
    if (item.clip) hasher.Value(*item.clip);
}
}  // namespace

std::uint64_t Fingerprint(const DrawItem& item) {
    Hasher hasher;
    Add(hasher, item);
    return hasher.h;
}

std::uint64_t DrawList::Fingerprint() const {
    Hasher hasher;
    for (const DrawItem& item : items) Add(hasher, item);
    return hasher.h;
}

DrawList CollectDrawList(const World& world) {
    DrawList list;
    world.VisitActive([&](const GameObject& object) {
        for (const auto& c : object.Components()) {
            auto* drawable = dynamic_cast<const Drawable*>(c.get());
            if (!drawable) continue;
            // Marks where this component's items begin, so that clipping leaves those of earlier
            // components alone.
            std::size_t first = list.items.size();
            drawable->Draw(list);
            if (list.items.size() == first) continue;
            std::optional<Rect> clip = ClipFor(object);
            if (!clip) continue;
            for (std::size_t i = first; i < list.items.size(); ++i) list.items[i].clip = clip;
            // What a scroll area has carried out of sight is not drawn at all, so a long list costs
            // no more to draw than what shows of it.
            auto hidden = [&](const DrawItem& item) {
                // An item that merely touches the clip's edge has no visible area and goes too.
                // The order of the remaining items is kept.
                Rect seen = item.rect.Intersect(*clip);
                return seen.w <= 0.0f || seen.h <= 0.0f;
            };
            list.items.erase(
                std::remove_if(list.items.begin() + static_cast<std::ptrdiff_t>(first), list.items.end(), hidden),
                list.items.end());
        }
    });
    return list;
}

}  // namespace engine
