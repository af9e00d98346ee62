/*
 * Multiplies runs of pixels by a tint, a stepping colour or a coverage mask, and combines them
 * with a target row. The SSE2 loops take four pixels a step and hand the last zero to three to the
 * scalar functions, so both must round alike or a seam shows at the tail. BlendSpan and
 * BlendSpanTinted turn the run-time mode into a call of one function per mode, which makes the
 * mode a constant inside the loops. Without SSE2 the same entry points forward to the scalar
 * versions. No state is kept between calls.
 */
#include "engine/render/detail/SpanOps.h"

#include "engine/render/detail/PixelMath.h"
#include "engine/render/detail/SimdPixels.h"

#include <algorithm>
#include <cstring>

namespace eng::detail {

// Tint, mask and blend stages: the portable definition of each, then the
// SSE2 loops that must match it.

void TintSpanScalar(const Color32* in, Color32* out, int n, Color32 tint) {
    for (int i = 0; i < n; ++i) {
        Color32 c = in[i];
        out[i] = {Mul255(c.r, tint.r), Mul255(c.g, tint.g), Mul255(c.b, tint.b), Mul255(c.a, tint.a)};
    }
}

#if defined(__SSE2__)

// The loader picks one of the two builds for the processor at hand. in == out works because a
// group is loaded whole before it is stored; buffers overlapping at another offset would feed
// tinted pixels back in.
__attribute__((target_clones("avx2", "default"))) void TintSpan(const Color32* in, Color32* out, int n, Color32 tint) {
    const __m128i z = _mm_setzero_si128();
    const __m128i t = _mm_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i c = LoadU(in + i);
        // A product is at most 255 * 255 = 65025, which fits an unsigned 16-bit lane, so the low
        // half from mullo is the whole product.
        __m128i lo = Div255Sse(_mm_mullo_epi16(_mm_unpacklo_epi8(c, z), t));
        __m128i hi = Div255Sse(_mm_mullo_epi16(_mm_unpackhi_epi8(c, z), t));
        StoreU(out + i, _mm_packus_epi16(lo, hi));
    }
    TintSpanScalar(in + i, out + i, n - i, tint);
}

#else

void TintSpan(const Color32* in, Color32* out, int n, Color32 tint) { TintSpanScalar(in, out, n, tint); }

#endif

void TintSpanGradient(const Color32* in, Color32* out, int n, const int32_t c0[4], const int32_t dc[4]) {
    int32_t c[4] = {c0[0], c0[1], c0[2], c0[3]};
    // The running colour may step outside 0..255 and is clamped here on reading, not in c itself.
    // From 250 << 16 with a step of 4 << 16 the pixels get 250, 254, then 255 for 258; a channel
    // that left the range can come back at the right place.
    auto ch = [](int32_t v) { return (uint32_t)std::clamp(v >> 16, 0, 255); };
    for (int i = 0; i < n; ++i) {
        Color32 p = in[i];
        out[i] = {Mul255(p.r, ch(c[0])), Mul255(p.g, ch(c[1])), Mul255(p.b, ch(c[2])), Mul255(p.a, ch(c[3]))};
        for (int k = 0; k < 4; ++k) c[k] += dc[k];
    }
}

// Straight-alpha pixels carry coverage in alpha alone, so their colour stays as it is.
// Premultiplied colour already contains alpha and must shrink with it, or partly covered edges
// would come out too bright.
void MaskSpan(const Color32* in, Color32* out, int n, const uint8_t* mask, bool allChannels) {
    if (allChannels) {
        for (int i = 0; i < n; ++i) {
            Color32 p = in[i];
            uint32_t m = mask[i];
            out[i] = {Mul255(p.r, m), Mul255(p.g, m), Mul255(p.b, m), Mul255(p.a, m)};
        }
        return;
    }
    for (int i = 0; i < n; ++i) {
        Color32 p = in[i];
        p.a = Mul255(p.a, mask[i]);
        out[i] = p;
    }
}

// ---- blending ----

namespace {

// Premultiplied and additive sums can pass 255, for example 200 + 100; a plain cast would wrap
// that to 44.
inline uint8_t Sat(uint32_t v) { return (uint8_t)(v > 255 ? 255 : v); }

// One pixel of each mode, on channels widened to 32 bits so that no sum wraps before the division.
inline Color32 BlendOne(BlendMode mode, Color32 d, Color32 s) {
    const uint32_t sa = s.a, ia = 255 - s.a;
    switch (mode) {
    case BlendMode::Alpha:
        // The weights sa and ia add up to 255, so the result stays within a byte without Sat.
        // Source 200 at alpha 128 over 100 gives (200 * 128 + 100 * 127) / 255 = 150. Target alpha
        // uses 255 in place of the source channel: alpha 128 over an empty target gives 128.
        return {(uint8_t)Div255(s.r * sa + d.r * ia), (uint8_t)Div255(s.g * sa + d.g * ia),
                (uint8_t)Div255(s.b * sa + d.b * ia), (uint8_t)Div255(255 * sa + d.a * ia)};
    case BlendMode::Premultiplied:
        return {Sat(s.r + Div255(d.r * ia)), Sat(s.g + Div255(d.g * ia)), Sat(s.b + Div255(d.b * ia)),
                Sat(sa + Div255(d.a * ia))};
    case BlendMode::Additive:
        // Colour adds the source scaled by its alpha and leaves the target undimmed, while alpha
        // accumulates as in the premultiplied mode.
        return {Sat(d.r + Div255(s.r * sa)), Sat(d.g + Div255(s.g * sa)), Sat(d.b + Div255(s.b * sa)),
                Sat(sa + Div255(d.a * ia))};
    case BlendMode::Multiply: {
        // The factor slides from 255 (target unchanged) at source alpha 0 to the source channel
        // itself at alpha 255. Source 0 at alpha 128 gives factor 127, which takes a target of 200
        // to 100. Target alpha is kept.
        auto m = [&](uint32_t sc, uint32_t dc) { return (uint8_t)Div255(dc * (Div255(sc * sa) + ia)); };
        return {m(s.r, d.r), m(s.g, d.g), m(s.b, d.b), d.a};
    }
    case BlendMode::Replace: return s;
    }
    return s;
}

} // namespace

void BlendSpanScalar(BlendMode mode, Color32* dst, const Color32* src, int n) {
    if (mode == BlendMode::Replace) {
        // memmove, so src and dst may overlap in this mode.
        std::memmove(dst, src, sizeof(Color32) * (size_t)n);
        return;
    }
    for (int i = 0; i < n; ++i) {
        // With alpha 0 the other modes leave the target as it was, so the skip changes no pixel. A
        // premultiplied source with alpha 0 can still hold colour, which is added to the target,
        // and so must go through the blend.
        if (src[i].a == 0 && mode != BlendMode::Premultiplied) continue;
        dst[i] = BlendOne(mode, dst[i], src[i]);
    }
}

void BlendSpanTintedScalar(BlendMode mode, Color32* dst, const Color32* src, int n, Color32 tint) {
    // Tinting goes through a stack buffer because src is const and must stay untouched. Runs
    // longer than the buffer are cut up: 150 pixels go as 64, 64 and 22.
    Color32 buf[kSpanChunk];
    for (int i = 0; i < n; i += kSpanChunk) {
        const int k = std::min(kSpanChunk, n - i);
        TintSpanScalar(src + i, buf, k, tint);
        BlendSpanScalar(mode, dst + i, buf, k);
    }
}

#if !defined(__SSE2__)

void BlendSpanTinted(BlendMode mode, Color32* dst, const Color32* src, int n, Color32 tint) {
    BlendSpanTintedScalar(mode, dst, src, n, tint);
}

#endif

#if defined(__SSE2__)

namespace {

// The bodies are templates inlined into one plain function per mode: clang takes
// target_clones on plain functions only.
template <BlendMode Mode>
inline __attribute__((always_inline)) void BlendSpanSse(Color32* dst, const Color32* src, int n) {
    const __m128i z = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32((int)0xFF000000u);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = LoadU(src + i);
        __m128i sa = _mm_and_si128(s, alphaBytes);
        // movemask gives 0xFFFF when all four alphas compare equal to zero; a group with one
        // visible pixel is blended whole. Mode is a template constant, so the test vanishes from
        // the premultiplied build.
        if (Mode != BlendMode::Premultiplied && _mm_movemask_epi8(_mm_cmpeq_epi32(sa, z)) == 0xFFFF) continue;
        // At alpha 255 the target's weight is 0 and the blend returns the source, so a plain store
        // gives the same bytes without reading dst.
        if (Mode == BlendMode::Alpha && _mm_movemask_epi8(_mm_cmpeq_epi32(sa, alphaBytes)) == 0xFFFF) {
            StoreU(dst + i, s);
            continue;
        }
        __m128i d = LoadU(dst + i);
        __m128i lo = Blend2(Mode, _mm_unpacklo_epi8(s, z), _mm_unpacklo_epi8(d, z));
        __m128i hi = Blend2(Mode, _mm_unpackhi_epi8(s, z), _mm_unpackhi_epi8(d, z));
        // packus clamps lanes above 255, which does the work of Sat in the scalar blend.
        StoreU(dst + i, _mm_packus_epi16(lo, hi));
    }
    BlendSpanScalar(Mode, dst + i, src + i, n - i);
}

// Tints and blends in one pass over registers. The clear test looks at the untinted source, before
// the multiplications. There is no shortcut for opaque groups as in BlendSpanSse, because a tint
// with alpha below 255 makes opaque texels translucent.
template <BlendMode Mode>
inline __attribute__((always_inline)) void BlendSpanTintedSse(Color32* dst, const Color32* src, int n, Color32 tint) {
    const __m128i z = _mm_setzero_si128();
    const __m128i alphaBytes = _mm_set1_epi32((int)0xFF000000u);
    const __m128i t = _mm_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        __m128i s = LoadU(src + i);
        // A clear texel stays clear whatever the tint.
        if (Mode != BlendMode::Premultiplied &&
            _mm_movemask_epi8(_mm_cmpeq_epi32(_mm_and_si128(s, alphaBytes), z)) == 0xFFFF)
            continue;
        __m128i d = LoadU(dst + i);
        __m128i slo = Div255Sse(_mm_mullo_epi16(_mm_unpacklo_epi8(s, z), t));
        __m128i shi = Div255Sse(_mm_mullo_epi16(_mm_unpackhi_epi8(s, z), t));
        __m128i lo = Blend2(Mode, slo, _mm_unpacklo_epi8(d, z));
        __m128i hi = Blend2(Mode, shi, _mm_unpackhi_epi8(d, z));
        StoreU(dst + i, _mm_packus_epi16(lo, hi));
    }
    if (i < n) {
        // At most three pixels remain here, so four slots suffice.
        Color32 buf[4];
        TintSpanScalar(src + i, buf, n - i, tint);
        BlendSpanScalar(Mode, dst + i, buf, n - i);
    }
}

// Each use defines Name and Name##Tinted. A new blend mode needs a line below and a case in both
// switches that follow.
#define GK_SPAN_CLONES(Name, Mode)                                                                             \
    __attribute__((target_clones("avx2", "default"))) void Name(Color32* dst, const Color32* src, int n) {      \
        BlendSpanSse<Mode>(dst, src, n);                                                                       \
    }                                                                                                          \
    __attribute__((target_clones("avx2", "default"))) void Name##Tinted(Color32* dst, const Color32* src, int n, \
                                                                        Color32 tint) {                        \
        BlendSpanTintedSse<Mode>(dst, src, n, tint);                                                           \
    }
GK_SPAN_CLONES(BlendAlphaSpan, BlendMode::Alpha)
GK_SPAN_CLONES(BlendPremultipliedSpan, BlendMode::Premultiplied)
GK_SPAN_CLONES(BlendAdditiveSpan, BlendMode::Additive)
GK_SPAN_CLONES(BlendMultiplySpan, BlendMode::Multiply)
#undef GK_SPAN_CLONES

} // namespace

void BlendSpanTinted(BlendMode mode, Color32* dst, const Color32* src, int n, Color32 tint) {
    switch (mode) {
    case BlendMode::Alpha: BlendAlphaSpanTinted(dst, src, n, tint); return;
    case BlendMode::Premultiplied: BlendPremultipliedSpanTinted(dst, src, n, tint); return;
    case BlendMode::Additive: BlendAdditiveSpanTinted(dst, src, n, tint); return;
    case BlendMode::Multiply: BlendMultiplySpanTinted(dst, src, n, tint); return;
    case BlendMode::Replace: {
        // Replace needs no target pixels, so the tinted source is written straight into dst.
        TintSpan(src, dst, n, tint);
        return;
    }
    }
}

void BlendSpan(BlendMode mode, Color32* dst, const Color32* src, int n) {
    switch (mode) {
    case BlendMode::Alpha: BlendAlphaSpan(dst, src, n); return;
    case BlendMode::Premultiplied: BlendPremultipliedSpan(dst, src, n); return;
    case BlendMode::Additive: BlendAdditiveSpan(dst, src, n); return;
    case BlendMode::Multiply: BlendMultiplySpan(dst, src, n); return;
    // Plain copying has no SIMD loop here; the scalar version does it with one memmove.
    case BlendMode::Replace: BlendSpanScalar(mode, dst, src, n); return;
    }
}

#else

void BlendSpan(BlendMode mode, Color32* dst, const Color32* src, int n) { BlendSpanScalar(mode, dst, src, n); }

#endif

} // namespace eng::detail
