#pragma once

#include <cstdint>
#include <functional>

#include "engine/Component.h"

namespace engine {
class GameObject;
class ScrollContainer;
}  // namespace engine

namespace wordwyrm {

class LevelSelectTile;
class ScrollScript;

// The level select: every numbered level as a tile in a scrolling column, built from the stored
// high scores when the screen starts.
class LevelSelectController : public engine::Component {
public:
    // Makes one level tile under the given parent.
    using TileTemplate = std::function<LevelSelectTile&(engine::GameObject& parent)>;

    TileTemplate LevelTile;
    // The object of the scroll container whose content holds the tiles.
    engine::GameObject* ScrollContainer = nullptr;
    ScrollScript* scrollScript = nullptr;
    std::int32_t TileHeight = 150;
    std::int32_t MinNumberToShow = 5;  // the tiles the list shows on the design box

    void Start() override;
    // Lets the list scroll as far as its last tile, for the height it shows now.
    void FitScroll();
    void ReturnToMenu();

private:
    // Opens the list with the tile at `index` in view.
    void ScrollToTile(engine::ScrollContainer& container, std::int32_t index);
};

}  // namespace wordwyrm
