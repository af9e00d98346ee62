#pragma once
// The inner loops of the rasteriser, one stage per function, each over a run
// of up to a few dozen pixels of one row (internal to engine/render). Texture
// coordinates are 16.16 fixed-point texels (x from the left, y from the top
// row); bilinear coordinates already have the half-texel offset taken off.
// Every stage has a portable version (suffix Scalar) that defines the result;
// the default entry points may use SIMD and must match it bit for bit.
//
// Sections: loop levels, sampling, tint and mask, blending, fused rows.

#include "engine/core/Math.h"
#include "engine/render/BlendMode.h"

#include <cstdint>

namespace eng::detail {

constexpr int kSpanChunk = 64;  // pixels per stage call

// Which loops the rasteriser runs. Portable: the Scalar definitions alone
// (the reference); Sse2: the SSE2 loops and fused rows (the x86-64 baseline;
// the loader may pick AVX2 builds of the same operations); Avx2: also the
// 256-bit fused rows. Every level gives the same pixels.
enum class SpanLevel { Portable, Sse2, Avx2 };
SpanLevel BestSpanLevel();    // the best this processor runs
SpanLevel ActiveSpanLevel();  // BestSpanLevel() unless lowered
// Tests: runs the loops of at most `level` (clamped to the best); set it
// while nothing draws.
void SetSpanLevel(SpanLevel level);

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
void BlendSpanTintedScalar(BlendMode mode, Color32* dst, const Color32* src, int n, Color32 tint);

// The stage functions of one level, for sinks that pick them once per draw.
struct SpanStages {
    decltype(&SampleSpan) sample;
    decltype(&TintSpan) tint;
    decltype(&BlendSpan) blend;
    decltype(&BlendSpanTinted) blendTinted;
};
const SpanStages& StagesFor(SpanLevel level);

// Samples n pixels, tints them (a white tint changes nothing) and blends
// them into dst in one pass, without a buffer of samples: the same pixels as
// SampleSpan, TintSpan and BlendSpan in turn (the Scalar version is that
// sequence). Runs clamped bilinear rows (dv == 0, |du| up to two texels;
// runs on texel centres excepted) for every mode but Replace; returns false,
// having drawn nothing, for anything else.
bool SampleBlendSpan(BlendMode mode, Color32* dst, const SpanTexture& t, int64_t u, int64_t v, int64_t du,
                     int64_t dv, int n, Color32 tint);
void SampleBlendSpanScalar(BlendMode mode, Color32* dst, const SpanTexture& t, int64_t u, int64_t v, int64_t du,
                           int64_t dv, int n, Color32 tint);

} // namespace eng::detail
