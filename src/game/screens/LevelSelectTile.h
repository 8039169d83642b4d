#pragma once

#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/VectorImage.h"

namespace engine {
class GameObject;
class Image;
class Label;
}  // namespace engine

namespace wordwyrm {

struct LevelDetails;
class StarScript;

// One level of the level select: its number, the stars of its stored high score, and the button
// that plays it, or a lock while it cannot be played yet.
class LevelSelectTile : public engine::Component {
public:
    StarScript* StarRatings = nullptr;
    engine::Label* LevelText = nullptr;
    engine::GameObject* PlayButton = nullptr;
    // Shown in the play button's place while the level cannot be played.
    engine::GameObject* LockIcon = nullptr;
    // A picture of the tile that changes while the level is locked.
    struct LockLook {
        engine::Image* image = nullptr;
        const engine::VectorImage* open = nullptr;
        const engine::VectorImage* locked = nullptr;
    };
    std::vector<LockLook> LockLooks;

    // The level this tile stands for: the shared record, which the tile writes in place.
    LevelDetails* LevelDetail() const { return levelDetail; }
    // Also shows the level's number to the player, counting from 1.
    void SetLevelDetail(LevelDetails& record);

    // Stores the high score into the record, shows its stars, and offers play from one star up.
    void SetStarRatings(std::int32_t hscore);
    void ForceShowPlayButton();
    // Makes this level the current one and starts it. No click sound: the game's start plays its own.
    void PlayThisLevel();

private:
    void ShowPlayButton(bool shown);
    LevelDetails* levelDetail = nullptr;
};

}  // namespace wordwyrm
