/*
 * Draws the selected chain as a trail of dots in board units, placed and scaled by this object's
 * world transform. The cells come from the model, but the positions come from the tiles, so the
 * trail follows tiles that are moving.
 */
#include "ChainLine.h"

#include <cmath>

#include "BoardController.h"
#include "LetterTile.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"

namespace wordwyrm {

void ChainLine::Draw(engine::DrawList& list) const {
    const std::vector<Cell>& chain = board_.model.Chain();
    if (chain.empty()) return;
    const engine::Vec3 origin = Object().WorldPosition();
    const engine::Vec3 s = Object().WorldScale();
    auto dotAt = [&](float x, float y, float size) {
        float w = std::fabs(size * s.x), h = std::fabs(size * s.y);
        engine::DrawItem item;
        item.rect = {origin.x + x * s.x - w * 0.5f, origin.y + y * s.y - h * 0.5f, w, h};
        item.colour = colour_;
        item.image = &dot_;
        list.items.push_back(std::move(item));
    };
    // Spacing sets how many intervals fit between two tiles, rounded down: centres 1.0 apart give
    // 11, hence ten small dots at k = 1 to 10. The ends are left to the large tile dots.
    const float step = 0.09f;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        engine::Vec3 here = board_.TileAt(chain[i])->Object().position;
        dotAt(here.x, here.y, 0.3f);
        if (i + 1 == chain.size()) break;
        engine::Vec3 next = board_.TileAt(chain[i + 1])->Object().position;
        float length = std::hypot(next.x - here.x, next.y - here.y);
        int dots = static_cast<int>(length / step);
        for (int k = 1; k < dots; ++k) {
            float t = static_cast<float>(k) / static_cast<float>(dots);
            dotAt(here.x + (next.x - here.x) * t, here.y + (next.y - here.y) * t, 0.14f);
        }
    }
}

}  // namespace wordwyrm
