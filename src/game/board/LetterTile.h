#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/PointerRouter.h"
#include "engine/Sequence.h"
#include "engine/Services.h"
#include "engine/VectorImage.h"

namespace engine {
class GameObject;
class Image;
class BoxCollider;
class ParticleEffect;
}  // namespace engine

namespace wordwyrm {

class BoardController;

// One board tile: shows a letter or a gem, turns pointer gestures into the
// board's selection chain, and glides to its destination cell by itself.
class LetterTile : public engine::Component, public engine::PointerHandler {
public:
    engine::Guid Guid{};
    float moveTime = 0.25f;
    float inverseMoveTime = 0.0f;
    engine::BoxCollider* boxCollider = nullptr;
    engine::GameObject* rb2D = nullptr;  // the body the movement moves: the tile object itself
    engine::Vec3 Destination;
    engine::Color Colour_Default;
    engine::Color Colour_Highlight;
    std::string Letter;
    std::vector<const engine::VectorImage*> letterSprites;
    engine::GameObject* Particle = nullptr;
    std::vector<const engine::VectorImage*> GemSprites;
    engine::GameObject* GemSparkle = nullptr;
    int GemLevel = 0;
    std::vector<std::string> letterPos;

    // The board this tile reports to, set when the board creates it.
    BoardController* board = nullptr;
    // The tile face; the colours paint it and a gem's picture replaces it.
    engine::Image* face = nullptr;

    LetterTile();

    bool HasBeenSelected() const;

    void Awake() override;
    void Start() override;
    void Update(float dt) override;
    void OnDisable() override;

    void HighLightTile(bool highlight);
    // The tile was part of a refused word: it flashes `flash`, fading back to its colour, and
    // shakes unless `still`. The shake moves only what is drawn; the tile stays in its cell.
    void ShowRefusal(engine::Color flash, bool still);
    void SetStartColour(engine::Color colour);
    void FallDown(engine::Vec3 destination);
    engine::Sequence SmoothMovement(engine::Vec3 end, bool destroy = false);
    void PlayParticle();
    void Destroy();

    void OnPointerPressed() override;
    void OnPointerEntered() override;
    void OnPointerReleased() override;

    // The points this tile is worth when collected as a gem.
    int GemValue() const;

private:
    engine::Sequence Refusal(engine::Color flash, bool still);
    // The face and the letter are drawn in the cell again, in the tile's own colour.
    void SettleRefusal();
    engine::Image* LetterImage() const;
    engine::SequenceId refusal_ = 0;
};

}  // namespace wordwyrm
