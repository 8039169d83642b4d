#include "LetterTile.h"

#include <algorithm>
#include <limits>

#include "BoardController.h"
#include "BoardModel.h"
#include "Shake.h"
#include "art/ShapeKit.h"
#include "engine/GameObject.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/ParticleEffect.h"

namespace wordwyrm {

LetterTile::LetterTile() {
    for (char c = 'A'; c <= 'Z'; ++c) letterPos.emplace_back(1, c);
    letterPos.emplace_back("#");
}

bool LetterTile::HasBeenSelected() const { return board->InChain(*this); }

// The identity and the body are there from creation: a gem collection can remove a tile that was
// created in the same pass and has not started yet, and its sinking must still leave the moving list.
void LetterTile::Awake() {
    Guid = GetWorld().GetServices().random->NewGuid();
    rb2D = &Object();
    inverseMoveTime = 1.0f / moveTime;
}

void LetterTile::Start() {
    boxCollider = Object().GetComponent<engine::BoxCollider>();
    inverseMoveTime = 1.0f / moveTime;
    engine::GameObject* letterSprite = Object().FindChild("LetterSprite");
    if (Letter == "#") {
        if (letterSprite) letterSprite->SetActive(false);
        if (GemSparkle) GemSparkle->SetActive(true);
        int min = board->GemRangeMin();
        int max = board->GemRangeMax();
        if (min == max) {
            GemLevel = min;
        } else {
            engine::RandomGenerator random = board->Random().NewGenerator();
            GemLevel = random.Range(min, max + 1);
        }
        if (face && GemLevel >= 0 && static_cast<std::size_t>(GemLevel) < GemSprites.size())
            face->image = GemSprites[static_cast<std::size_t>(GemLevel)];
    } else if (letterSprite) {
        auto it = std::find(letterPos.begin(), letterPos.end(), Letter);
        auto index = static_cast<std::size_t>(it - letterPos.begin());
        if (auto* image = letterSprite->GetComponent<engine::Image>(); image && index < letterSprites.size())
            image->image = letterSprites[index];
    }
}

void LetterTile::Update(float) {
    if (engine::SqrDistance(Destination, Object().position) >= 1e-10f && !board->InMovingList(Guid))
        StartSequence(SmoothMovement(Destination, false));
}

void LetterTile::HighLightTile(bool highlight) { SetStartColour(highlight ? Colour_Highlight : Colour_Default); }

void LetterTile::ShowRefusal(engine::Color flash, bool still) {
    if (refusal_) StopSequence(refusal_);
    refusal_ = StartSequence(Refusal(flash, still));
}

engine::Sequence LetterTile::Refusal(engine::Color flash, bool still) {
    constexpr float kSway = 0.07f;  // cells
    engine::Image* letter = LetterImage();
    for (float t = 0.0f; t < kShakeSeconds; t += GetWorld().DeltaTime()) {
        const engine::Color rest = HasBeenSelected() ? Colour_Highlight : Colour_Default;
        SetStartColour(pictures::Mix(flash, rest, t / kShakeSeconds));
        const engine::Vec2 sway{still ? 0.0f : kSway * ShakeSway(t), 0.0f};
        if (face) face->offset = sway;
        if (letter) letter->offset = sway;
        co_await engine::NextFrame();
    }
    SettleRefusal();
}

void LetterTile::SettleRefusal() {
    refusal_ = 0;
    if (face) face->offset = {};
    if (engine::Image* letter = LetterImage()) letter->offset = {};
    HighLightTile(HasBeenSelected());
}

engine::Image* LetterTile::LetterImage() const {
    engine::GameObject* letterSprite = Object().FindChild("LetterSprite");
    return letterSprite ? letterSprite->GetComponent<engine::Image>() : nullptr;
}

void LetterTile::SetStartColour(engine::Color colour) {
    if (face) face->colour = colour;
}

void LetterTile::FallDown(engine::Vec3 destination) { StartSequence(SmoothMovement(destination, false)); }

engine::Sequence LetterTile::SmoothMovement(engine::Vec3 end, bool destroy) {
    board->AddToMovingList(Guid);
    float remaining = engine::SqrDistance(rb2D->position, end);
    while (remaining > std::numeric_limits<float>::denorm_min()) {
        rb2D->position = engine::MoveTowards(rb2D->position, end, inverseMoveTime * GetWorld().DeltaTime());
        remaining = engine::SqrDistance(rb2D->position, end);
        co_await engine::NextFrame();
    }
    // A tile that has sunk out of play is gone for good: freed at the end of the frame, and
    // forgotten by the pointer and every list. Nothing reads it any more.
    if (destroy) Object().Destroy();
    board->RemoveFromMovingList(Guid);
}

void LetterTile::PlayParticle() {
    if (Letter != "#" || !Particle) return;
    Particle->SetActive(true);
    if (auto* effect = Particle->GetComponent<engine::ParticleEffect>()) effect->Play();
}

void LetterTile::Destroy() {
    // From its removal on, the tile takes no pointer events: it sinks out of sight under the others.
    if (boxCollider) boxCollider->enabled = false;
    PlayParticle();
    engine::Vec3 p = rb2D->position;
    StartSequence(SmoothMovement({p.x, p.y - 2.0f, 0.0f}, true));
    if (face) face->enabled = false;
    if (engine::GameObject* letterSprite = Object().FindChild("LetterSprite")) letterSprite->SetActive(false);
}

void LetterTile::OnDisable() {
    // Hidden mid-refusal (a pause), the tile comes back at rest.
    if (refusal_) SettleRefusal();
    // A chain whose tile leaves the screen (the round ends, the scene goes) can no longer be
    // released: it ends here, unsubmitted.
    if (board && HasBeenSelected()) board->AbandonChain();
}

void LetterTile::OnPointerPressed() {
    if (Letter != "#") board->PressTile(*this);
}

void LetterTile::OnPointerEntered() {
    if (Letter != "#") board->EnterTile(*this);
}

void LetterTile::OnPointerReleased() {
    if (Letter == "#") return;
    board->ReleaseChain();
}

int LetterTile::GemValue() const { return GemPoints(GemLevel); }

}  // namespace wordwyrm
