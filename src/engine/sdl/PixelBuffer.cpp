#include "PixelBuffer.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#elif defined(__wasm_simd128__)
#include <wasm_simd128.h>
#endif

namespace engine::sdl {

namespace {

#if !defined(__SSE2__)
// From 0..255 as a float, rounded to the nearest byte.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::min(std::max(v, 0.0f), 255.0f) + 0.5f); }
#endif

// Straight-alpha bytes of a pixel. With SSE2 the same sums run on the four
// channels at once: a large picture spends most of its upload time here.
void ToStraightBytes(const PixelBuffer::Premultiplied& p, std::uint8_t* out) {
#if defined(__SSE2__)
    static_assert(sizeof(PixelBuffer::Premultiplied) == 4 * sizeof(float));
    const __m128 full = _mm_set1_ps(255.0f);
    const __m128 alphaLane = _mm_castsi128_ps(_mm_set_epi32(-1, 0, 0, 0));
    __m128 pixel = _mm_loadu_ps(&p.r);
    __m128 alpha = _mm_shuffle_ps(pixel, pixel, _MM_SHUFFLE(3, 3, 3, 3));
    __m128 toByte = _mm_div_ps(full, _mm_max_ps(alpha, _mm_set1_ps(1e-6f)));
    __m128 scale = _mm_or_ps(_mm_andnot_ps(alphaLane, toByte), _mm_and_ps(alphaLane, full));
    __m128 clamped = _mm_min_ps(_mm_max_ps(_mm_mul_ps(pixel, scale), _mm_setzero_ps()), full);
    __m128i rounded = _mm_cvttps_epi32(_mm_add_ps(clamped, _mm_set1_ps(0.5f)));
    rounded = _mm_packs_epi32(rounded, rounded);
    rounded = _mm_packus_epi16(rounded, rounded);
    int bytes = _mm_cvtsi128_si32(rounded);
    std::memcpy(out, &bytes, 4);
#else
    float toByte = 255.0f / std::max(p.a, 1e-6f);
    out[0] = ToByte(p.r * toByte);
    out[1] = ToByte(p.g * toByte);
    out[2] = ToByte(p.b * toByte);
    out[3] = ToByte(p.a * 255.0f);
#endif
}

#if defined(__wasm_simd128__) && !defined(__SSE2__)
// The same sums as ToStraightBytes for one pixel, as whole numbers 0..255 in four lanes, given
// 255 / alpha in every lane of `toByte`.
v128_t StraightLanes(const PixelBuffer::Premultiplied& p, v128_t toByte) {
    const v128_t full = wasm_f32x4_splat(255.0f);
    const v128_t scale = wasm_v128_bitselect(full, toByte, wasm_i32x4_make(0, 0, 0, -1));
    const v128_t pixel = wasm_v128_load(&p.r);
    // The pseudo-minimum and maximum are single instructions, and take a NaN to 0 as well.
    const v128_t clamped = wasm_f32x4_pmin(full, wasm_f32x4_pmax(wasm_f32x4_splat(0.0f), wasm_f32x4_mul(pixel, scale)));
    return wasm_i32x4_trunc_sat_f32x4(wasm_f32x4_add(clamped, wasm_f32x4_splat(0.5f)));
}

// Straight-alpha bytes of four pixels, with one division for the four.
void FourStraight(const PixelBuffer::Premultiplied* p, std::uint8_t* out) {
    const v128_t alphas = wasm_f32x4_make(p[0].a, p[1].a, p[2].a, p[3].a);
    const v128_t toByte = wasm_f32x4_div(wasm_f32x4_splat(255.0f), wasm_f32x4_pmax(wasm_f32x4_splat(1e-6f), alphas));
    const v128_t low = wasm_i16x8_narrow_i32x4(StraightLanes(p[0], wasm_i32x4_shuffle(toByte, toByte, 0, 0, 0, 0)),
                                               StraightLanes(p[1], wasm_i32x4_shuffle(toByte, toByte, 1, 1, 1, 1)));
    const v128_t high = wasm_i16x8_narrow_i32x4(StraightLanes(p[2], wasm_i32x4_shuffle(toByte, toByte, 2, 2, 2, 2)),
                                                StraightLanes(p[3], wasm_i32x4_shuffle(toByte, toByte, 3, 3, 3, 3)));
    wasm_v128_store(out, wasm_u8x16_narrow_i16x8(low, high));
}
#endif

}  // namespace

PixelBuffer::PixelBuffer(int width, int height) : PixelBuffer(width, height, 0, height) {}

PixelBuffer::PixelBuffer(int width, int height, int firstRow, int rows) { Reset(width, height, firstRow, rows); }

void PixelBuffer::Reset(int width, int height, int firstRow, int rows) {
    width_ = std::max(0, width);
    height_ = std::max(0, height);
    firstRow_ = std::clamp(firstRow, 0, height_);
    endRow_ = std::clamp(firstRow + std::max(0, rows), firstRow_, height_);
    pixels_.assign(static_cast<std::size_t>(width_) * static_cast<std::size_t>(endRow_ - firstRow_), {});
}

void PixelBuffer::BlendRow(int x0, int x1, int y, const Premultiplied& source) {
    if (x0 >= x1) return;
    Premultiplied* p = &pixels_[Index(x0, y)];
    const float keep = 1.0f - source.a;
    for (int n = x1 - x0; n > 0; --n, ++p) *p = source + *p * keep;
}

Color PixelBuffer::At(int x, int y) const {
    const Premultiplied& p = pixels_[Index(x, y)];
    if (p.a <= 0.0f) return {0, 0, 0, 0};
    return {p.r / p.a, p.g / p.a, p.b / p.a, p.a};
}

std::vector<std::uint8_t> PixelBuffer::ToRgba8() const {
    std::vector<std::uint8_t> bytes;
    ToRgba8(bytes);
    return bytes;
}

void PixelBuffer::ToRgba8(std::vector<std::uint8_t>& bytes) const {
    bytes.resize(pixels_.size() * 4);
    std::uint8_t* out = bytes.data();
    const Premultiplied* p = pixels_.data();
    const Premultiplied* end = p + pixels_.size();
#if defined(__wasm_simd128__) && !defined(__SSE2__)
    // In the browser, four pixels at a time, packed to sixteen bytes together.
    static_assert(sizeof(Premultiplied) == 4 * sizeof(float));
    for (; end - p >= 4; p += 4, out += 16) FourStraight(p, out);
#endif
    for (; p != end; ++p) {
        ToStraightBytes(*p, out);
        out += 4;
    }
}

}  // namespace engine::sdl
