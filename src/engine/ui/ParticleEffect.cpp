/*
 * Simulates a burst of fading pictures and maps world units onto the canvas. Play replaces the
 * particle list, Update moves, ages and prunes it, and Draw turns the survivors into picture items
 * using the object's world position and scale.
 */
#include "ParticleEffect.h"

#include <cmath>

#include "../GameObject.h"
#include "../Layout.h"
#include "../World.h"

namespace engine {

namespace {
float Between(RandomGenerator& random, float lo, float hi) {
    // The remainder stops at 9999, so 100 to 300 gives steps of 0.02 up to 299.98.
    return lo + (hi - lo) * static_cast<float>(random.Next() % 10000u) / 10000.0f;
}
}  // namespace

void ParticleEffect::Play() {
    particles_.clear();
    for (int i = 0; i < settings_.count; ++i) {
        float angle = Between(random_, 0.0f, 6.2831853f);
        float speed = Between(random_, settings_.minSpeed, settings_.maxSpeed);
        float r = Between(random_, 0.0f, settings_.spread);
        Particle p;
        // Sharing one angle with the velocity makes each particle start out moving straight away
        // from the centre.
        p.position = {std::cos(angle) * r, std::sin(angle) * r};
        p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
        p.size = Between(random_, settings_.minSize, settings_.maxSize);
        p.age = 0.0f;
        p.colour = settings_.colours.empty() ? Color{} : settings_.colours[random_.Next() % settings_.colours.size()];
        particles_.push_back(p);
    }
}

void ParticleEffect::Update(float dt) {
    if (particles_.empty()) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y += settings_.gravity * dt;
        p.position = p.position + p.velocity * dt;
    }
    // Survivors are younger than the lifetime, which keeps `life` in Draw above zero after an
    // update.
    std::erase_if(particles_, [&](const Particle& p) { return p.age >= settings_.lifetime; });
    GetWorld().KeepAwake();
}

void ParticleEffect::Draw(DrawList& list) const {
    if (!settings_.picture) return;
    Vec3 origin = Object().WorldPosition();
    Vec3 s = Object().WorldScale();
    for (const Particle& p : particles_) {
        float life = 1.0f - p.age / settings_.lifetime;
        // At age 0.2 of 0.8, life is 0.75: size is 87.5% and alpha 75%. A mirrored scale is
        // negative, hence fabs.
        float w = std::fabs(p.size * s.x) * (0.5f + 0.5f * life);
        float h = std::fabs(p.size * s.y) * (0.5f + 0.5f * life);
        DrawItem item;
        item.kind = DrawItem::Kind::Picture;
        item.rect = {origin.x + p.position.x * s.x - w * 0.5f, origin.y + p.position.y * s.y - h * 0.5f, w, h};
        item.colour = p.colour.WithAlpha(p.colour.a * life);
        item.image = settings_.picture;
        list.items.push_back(std::move(item));
    }
}

// Negative y turns y-up children into the canvas's y-down.
void WorldView::Awake() { Object().scale = {unit, -unit, 1.0f}; }

Vec2 WorldView::ToCanvas(Vec2 worldPoint) const {
    Vec3 origin = Object().WorldPosition();
    Vec3 s = Object().WorldScale();
    return {origin.x + worldPoint.x * s.x, origin.y + worldPoint.y * s.y};
}

}  // namespace engine
