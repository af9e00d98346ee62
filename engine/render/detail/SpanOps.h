#pragma once
// The inner loops of the rasteriser, one stage per function, each over a run
// of up to a few dozen pixels of one row (internal to engine/render). Texture
// coordinates are 16.16 fixed-point texels (x from the left, y from the top
// row); bilinear coordinates already have the half-texel offset taken off.
// Every stage has a portable version (suffix Scalar) that defines the result;
// the default entry points may use SIMD and must match it bit for bit.

#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"

#include <cstdint>

namespace eng::detail {

constexpr int kSpanChunk = 64;  // pixels per stage call

struct SpanTexture {
    const Color32* pixels = nullptr;  // rows top first, `width` apart
    int width = 0;
    int height = 0;
    bool bilinear = false;
    bool repeat = false;
};

// Samples n pixels starting at (u, v), stepping (du, dv) per pixel. May return
// a pointer into the texture itself (unscaled, aligned rows) instead of
// filling out; the result is valid for n pixels either way.
const Color32* SampleSpan(const SpanTexture& t, int64_t u, int64_t v, int64_t du, int64_t dv, int n, Color32* out);
const Color32* SampleSpanScalar(const SpanTexture& t, int64_t u, int64_t v, int64_t du, int64_t dv, int n,
                                Color32* out);

// out = in × tint per channel (rounded). in and out may be the same.
void TintSpan(const Color32* in, Color32* out, int n, Color32 tint);
void TintSpanScalar(const Color32* in, Color32* out, int n, Color32 tint);

// out = in × colour, the colour stepping per pixel: 8.16 fixed channels c
// (r, g, b, a) with steps dc.
void TintSpanGradient(const Color32* in, Color32* out, int n, const int32_t c[4], const int32_t dc[4]);

// Coverage: alpha (or all four channels when allChannels, for premultiplied
// colours) times mask (rounded).
void MaskSpan(const Color32* in, Color32* out, int n, const uint8_t* mask, bool allChannels);

// Combines src into dst with the mode (formulas in BlendMode.h).
void BlendSpan(BlendMode mode, Color32* dst, const Color32* src, int n);
void BlendSpanScalar(BlendMode mode, Color32* dst, const Color32* src, int n);

// BlendSpan of src × tint, in one pass (text and tinted sprites).
void BlendSpanTinted(BlendMode mode, Color32* dst, const Color32* src, int n, Color32 tint);

} // namespace eng::detail
