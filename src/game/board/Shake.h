#pragma once

#include <cmath>

namespace wordwyrm {

// How a refusal shakes what it refuses (the chain label, a refused word's tiles): three swings
// that die away over kShakeSeconds. ShakeSway(t) is the sway `t` seconds in, between -1 and 1.
inline constexpr float kShakeSeconds = 0.3f;

inline float ShakeSway(float t) {
    constexpr float kSwings = 3.0f;
    if (t >= kShakeSeconds) return 0.0f;
    return (1.0f - t / kShakeSeconds) * std::sin(t / kShakeSeconds * kSwings * 2.0f * 3.14159265f);
}

}  // namespace wordwyrm
