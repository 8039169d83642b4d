/*
 * Plain value types for positions, colours and boxes, combined with float arithmetic and compared
 * field by field with exact equality. The distance helpers build on the Vec3 operators. Boxes keep
 * a top-left corner and a size, with y growing downwards, so right and bottom edges are worked out
 * as x + w and y + h.
 */
#pragma once

#include <cmath>

namespace engine {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    friend Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
    friend Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
    friend Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
    friend bool operator==(Vec2 a, Vec2 b) = default;
};

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    friend Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
    friend Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
    friend Vec3 operator*(Vec3 a, float s) { return {a.x * s, a.y * s, a.z * s}; }
    friend bool operator==(Vec3 a, Vec3 b) = default;

    float SqrMagnitude() const { return x * x + y * y + z * z; }
};

// Saves the square root, so compare it with a squared limit: offsets of 3 and 4 give 25, not 5.
inline float SqrDistance(Vec3 a, Vec3 b) { return (a - b).SqrMagnitude(); }

// Moves `current` straight towards `target` by at most `maxDelta`, never past it.
inline Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 delta = target - current;
    float distance = std::sqrt(delta.SqrMagnitude());
    // The zero test matters for a negative maxDelta, where the division below would otherwise
    // divide by 0. Going from 0 to 10 with maxDelta 4 scales delta by 0.4 and lands on 4.
    if (distance <= maxDelta || distance == 0.0f) return target;
    return current + delta * (maxDelta / distance);
}

struct Color {
    float r = 1.0f;
    float g = 1.0f;
    float b = 1.0f;
    float a = 1.0f;

    friend bool operator==(Color, Color) = default;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Builds a colour from 0xRRGGBB.
constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
    // 0xFF8000 gives red 255/255 = 1, green 128/255, about 0.5, and blue 0. Bits above the low 24
    // are masked off.
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

struct Rect {
    float x = 0.0f;  // left
    float y = 0.0f;  // top
    float w = 0.0f;
    float h = 0.0f;

    // Left and top edges are inside, right and bottom are not, so two boxes that share an edge
    // don't both claim a point on it.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + w && p.y >= y && p.y < y + h; }
    Vec2 Centre() const { return {x + w * 0.5f, y + h * 0.5f}; }
    Rect Intersect(const Rect& o) const {
        float l = std::fmax(x, o.x), t = std::fmax(y, o.y);
        float r = std::fmin(x + w, o.x + o.w), b = std::fmin(y + h, o.y + o.h);
        // Boxes that don't meet give size 0, not a negative one: spans 0 to 10 and 20 to 30 give l
        // = 20, r = 10 and width 0.
        return {l, t, std::fmax(0.0f, r - l), std::fmax(0.0f, b - t)};
    }
    friend bool operator==(const Rect&, const Rect&) = default;
};

// The logical canvas every scene is laid out on: a portrait phone screen.
inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;

}  // namespace engine
