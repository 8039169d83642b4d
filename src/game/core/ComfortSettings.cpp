/*
 * Reads and flips the comfort switches directly in the store, keeping no copy that could go stale.
 */
#include "ComfortSettings.h"

#include "PlayerProgress.h"
#include "engine/World.h"

namespace wordwyrm {

namespace {
bool IsOn(const engine::World& world, const char* key) { return world.GetServices().store->GetInt(key, 0) == 1; }
}  // namespace

bool ComfortSettings::ReduceMotion(const engine::World& world) { return IsOn(world, keys::kReduceMotion); }

bool ComfortSettings::LargeText(const engine::World& world) { return IsOn(world, keys::kLargeText); }

void ComfortSettings::Toggle(const engine::World& world, const char* key) {
    // Whatever does not count as on becomes 1, so a stray 7 turns into 1 and a 1 into 0.
    world.GetServices().store->SetInt(key, IsOn(world, key) ? 0 : 1);
}

float ComfortSettings::TextSize(const engine::World& world, float size) {
    // With large text on, a size of 20 becomes 24.
    return LargeText(world) ? size * kLargeTextScale : size;
}

}  // namespace wordwyrm
