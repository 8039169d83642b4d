#pragma once

namespace engine {
class World;
}

namespace wordwyrm {

// The player's switches for a calmer game that is easier to read: "Reduce motion" leaves out the
// flying sparkles, the stars' pulse and the badge's bouncy growing in; "Large text" draws the
// chain, the results lines and the button captions larger. Neither touches the rules. Both are
// off unless stored as 1, so a missing or damaged value reads as off. They are read from the store
// when a screen is built or a picture moves, so a change shows on every screen built after it.
class ComfortSettings {
public:
    ComfortSettings() = delete;

    static constexpr float kLargeTextScale = 1.2f;

    static bool ReduceMotion(const engine::World& world);
    static bool LargeText(const engine::World& world);
    // Stores the other state of the switch kept under `key` (keys::kReduceMotion or keys::kLargeText).
    static void Toggle(const engine::World& world, const char* key);
    // The size to draw a text at whose scene size is `size`.
    static float TextSize(const engine::World& world, float size);
};

}  // namespace wordwyrm
