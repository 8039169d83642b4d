#pragma once

#include <vector>

#include "../Component.h"
#include "../DrawList.h"
#include "../Services.h"

namespace engine {

// A burst of small pictures flying out from the object and fading away.
// Sizes and speeds are in the object's local units.
class ParticleEffect : public Component, public Drawable {
public:
    struct Settings {
        const VectorImage* picture = nullptr;
        std::vector<Color> colours{{1, 1, 1, 1}};
        int count = 16;
        float minSpeed = 100.0f;
        float maxSpeed = 300.0f;
        float minSize = 12.0f;
        float maxSize = 28.0f;
        float lifetime = 0.8f;
        float gravity = 0.0f;  // local units per second squared, along +y
        float spread = 0.0f;   // start positions scattered this far around the centre
    };

    explicit ParticleEffect(Settings settings) : settings_(std::move(settings)) {}

    void Play();
    bool IsPlaying() const { return !particles_.empty(); }

    void Update(float dt) override;
    void Draw(DrawList& list) const override;

private:
    struct Particle {
        Vec2 position;
        Vec2 velocity;
        float size;
        float age;
        Color colour;
    };
    Settings settings_;
    std::vector<Particle> particles_;
    RandomGenerator random_{0x5eed};
};

// The object under which world space begins: its children are laid out in
// world units (y up) and appear in the canvas with the origin at this
// object's position, `unit` pixels per world unit.
class WorldView : public Component {
public:
    explicit WorldView(float pixelsPerUnit) : unit(pixelsPerUnit) {}
    float unit;
    void Awake() override;
    // The canvas point of a world position.
    Vec2 ToCanvas(Vec2 worldPoint) const;
};

}  // namespace engine
