/*
 * Draws fused rows in separate passes that share the lerped buffer. One function finds the
 * outermost columns with any alpha, the column pass blends two texture rows vertically into
 * lerped, and the pixel pass filters that buffer horizontally, tints the samples and blends them
 * into the target. The column pass must have filled all columns the pixels touch before PixelsSse2
 * runs.
 */
#include "engine/render/detail/SpanKernels.h"

#include "engine/render/detail/SimdPixels.h"

#include <cstring>

// The SSE2 passes of fused rows: two pixels a step, the same integer
// operations as the portable filter and blend.

#if defined(__SSE2__)

namespace eng::detail {

// Closes in from both ends, four columns at a time and then singly, without reading outside [a,
// b]. With a = 0, b = 9 and column 5 alone visible, the left scan skips 0..3 and steps to 5; the
// right scan drops 6..9 and stops at 5. When everything is clear, first and last are left
// unwritten.
bool NonClearColumnsSse2(const Color32* r0, const Color32* r1, int a, int b, int& first, int& last) {
    const __m128i alpha = _mm_set1_epi32((int)0xFF000000u), z = _mm_setzero_si128();
    auto clear4 = [&](int x) {
        // The OR of the two rows has alpha 0 exactly where both texels do, so one comparison
        // covers both rows.
        const __m128i both = _mm_and_si128(_mm_or_si128(LoadU(r0 + x), LoadU(r1 + x)), alpha);
        return _mm_movemask_epi8(_mm_cmpeq_epi32(both, z)) == 0xFFFF;
    };
    int x = a;
    while (x + 3 <= b && clear4(x)) x += 4;
    while (x <= b && ClearTexels(r0, r1, x)) ++x;
    if (x > b) return false;
    // Column x is known to be visible, so the scan from the right needs no test for an empty range
    // and stops at x at the latest.
    int y = b;
    while (y - 3 > x && clear4(y - 3)) y -= 4;
    while (y > x && ClearTexels(r0, r1, y)) --y;
    first = x;
    last = y;
    return true;
}

namespace {

// Loads four texels per row with no clamping, so columns k..k+3 must lie inside the texture.
inline void Columns4(const Columns& c, int k) {
    const __m128i z = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    // The weights sum to 256, so a lane reaches at most 255 * 256 + 128 = 65408 and fits 16
    // unsigned bits. The shift that follows must be the logical one, since such lanes look
    // negative when signed. With fy = 64, 100 over 200 gives (19200 + 12800 + 128) >> 8 = 125.
    const __m128i wy0 = _mm_set1_epi16((short)(256 - c.fy)), wy1 = _mm_set1_epi16((short)c.fy);
    const int64_t x = c.cmin + k;
    const __m128i top = LoadU(c.r0 + x), bottom = LoadU(c.r1 + x);
    __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, z), wy0),
                               _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, z), wy1));
    __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(top, z), wy0),
                               _mm_mullo_epi16(_mm_unpackhi_epi8(bottom, z), wy1));
    StoreU(c.lerped + k * 4, _mm_srli_epi16(_mm_add_epi16(lo, half), 8));
    StoreU(c.lerped + k * 4 + 8, _mm_srli_epi16(_mm_add_epi16(hi, half), 8));
}

} // namespace

// Gives RunColumnsAvx2 access to the four-column step for inner ranges of four to seven columns.
void ColumnsSse2(const Columns& c, int k) { Columns4(c, k); }

void RunColumnsSse2(const Columns& c) {
    // Columns outside the texture go through Scalar, which clamps to the edge texel. With cmin =
    // -2, width 5 and count 10 the inside range is [2, 7): 0 and 1 are scalar, groups start at 2
    // and 3, and 7..9 are scalar again.
    const int inFirst = c.InFirst(), inEnd = c.InEnd();
    int k = 0;
    for (; k < inFirst; ++k) c.Scalar(k);
    // With fewer than four inside columns, inEnd - 4 would start before the texture, so the scalar
    // loop below takes them.
    if (inEnd - k >= 4) {
        // The last group overlaps the one before; it writes the same values again.
        for (; k + 4 < inEnd; k += 4) Columns4(c, k);
        Columns4(c, inEnd - 4);
        k = inEnd;
    }
    for (; k < c.count; ++k) c.Scalar(k);
}

namespace {

// memcpy reads the pixel as one word without breaking aliasing or alignment rules.
inline uint32_t Load32(const Color32* p) {
    uint32_t w;
    std::memcpy(&w, static_cast<const void*>(p), sizeof w);
    return w;
}

inline void Store32(Color32* p, uint32_t w) { std::memcpy(static_cast<void*>(p), &w, sizeof w); }

// Blends one or two pixels of samples (16-bit lanes) into dst.
template <BlendMode Mode>
inline void BlendStore2(Color32* dst, __m128i s, bool two) {
    const __m128i z = _mm_setzero_si128();
    // A single pixel is loaded and stored as four bytes, so memory past the end of the run is not
    // touched.
    const __m128i packedDst = two ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst))
                                  : _mm_cvtsi32_si128((int)Load32(dst));
    const __m128i packed = _mm_packus_epi16(Blend2(Mode, s, _mm_unpacklo_epi8(packedDst, z)), z);
    if (two) _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), packed);
    else Store32(dst, (uint32_t)_mm_cvtsi128_si32(packed));
}

// Alpha bytes of the 16-bit lanes 3 and 7 in a byte mask.
constexpr int kAlphaBytes2 = 0xC0C0;

// u must not be negative, and lerped must hold column (u >> 16) + 1 as well as u >> 16 for each
// sample, since one load takes both neighbours. For u = 0x28000 that is columns 2 and 3, with
// weight entry 128.
template <BlendMode Mode, bool Tinted>
void PixelsLoop(const uint16_t* lerped, int64_t u, int64_t du, int n, Color32* dst, Color32 tint) {
    const __m128i half = _mm_set1_epi16(128), k255 = _mm_set1_epi16(255), z = _mm_setzero_si128();
    const __m128i t = _mm_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
    auto column = [&](int64_t x) { return LoadU(lerped + (x >> 16) * 4); };
    auto weights = [](int64_t x) {
        // The aligned load requires table entries on 16-byte boundaries.
        return _mm_load_si128(reinterpret_cast<const __m128i*>(kBilinearWeights.w[(uint32_t)(x >> 8) & 255]));
    };
    // Pixels at x and x + du, tinted.
    auto sample2 = [&](int64_t x) {
        // The unpacks regroup the two pixels so that one register holds both left columns and the
        // other both right ones; a single addition then finishes both pixels.
        const __m128i a = column(x), b = column(x + du);
        const __m128i wa = weights(x), wb = weights(x + du);
        __m128i s = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi64(a, b), _mm_unpacklo_epi64(wa, wb)),
                                  _mm_mullo_epi16(_mm_unpackhi_epi64(a, b), _mm_unpackhi_epi64(wa, wb)));
        s = _mm_srli_epi16(_mm_add_epi16(s, half), 8);
        return Tinted ? Div255Sse(_mm_mullo_epi16(s, t)) : s;
    };
    // Alpha lanes all 0 / all 255 (lanes hold at most 255).
    auto clear = [&](__m128i s) { return (_mm_movemask_epi8(_mm_cmpeq_epi16(s, z)) & kAlphaBytes2) == kAlphaBytes2; };
    auto opaque = [&](__m128i s) { return (_mm_movemask_epi8(_mm_cmpeq_epi16(s, k255)) & kAlphaBytes2) == kAlphaBytes2; };
    int i = 0;
    // Four pixels a step; skipping clear samples and copying opaque ones give what the blend would.
    for (; i + 4 <= n; i += 4, u += 4 * du) {
        const __m128i s0 = sample2(u), s1 = sample2(u + 2 * du);
        // The OR has zero alpha lanes only if all four pixels do. The loop header still advances u
        // on continue.
        if (Mode != BlendMode::Premultiplied && clear(_mm_or_si128(s0, s1))) continue;
        // Lanes hold at most 255, so the AND equals 255 only where both inputs do.
        if (Mode == BlendMode::Alpha && opaque(_mm_and_si128(s0, s1))) {
            StoreU(dst + i, _mm_packus_epi16(s0, s1));
            continue;
        }
        const __m128i d = LoadU(dst + i);
        StoreU(dst + i, _mm_packus_epi16(Blend2(Mode, s0, _mm_unpacklo_epi8(d, z)),
                                         Blend2(Mode, s1, _mm_unpackhi_epi8(d, z))));
    }
    // Up to three pixels are left: a run of 7 goes as 4, 2 and 1.
    if (i + 2 <= n) {
        const __m128i s = sample2(u);
        if (Mode == BlendMode::Premultiplied || !clear(s)) BlendStore2<Mode>(dst + i, s, true);
        i += 2;
        u += 2 * du;
    }
    if (i < n) {
        // One load holds the left column in the low half and the right one in the high half.
        // Adding the high half onto the low gives the sample without reading the column of a pixel
        // past the run.
        __m128i s = _mm_mullo_epi16(column(u), weights(u));
        s = _mm_add_epi16(s, _mm_srli_si128(s, 8));
        // The upper half still holds the right column's products; it must be zeroed, or lane 7
        // would make clear() miss a transparent pixel.
        s = _mm_unpacklo_epi64(_mm_srli_epi16(_mm_add_epi16(s, half), 8), z);
        if (Tinted) s = Div255Sse(_mm_mullo_epi16(s, t));
        if (Mode == BlendMode::Premultiplied || !clear(s)) BlendStore2<Mode>(dst + i, s, false);
    }
}

} // namespace

void PixelsSse2(BlendMode mode, bool tinted, const uint16_t* lerped, int64_t u, int64_t du, int n, Color32* dst,
                Color32 tint) {
    // Picks one of eight loops, by mode and tint, once per call, so the pixel loop has no mode
    // branches at run time.
    auto run = [&]<BlendMode Mode>() {
        if (tinted) PixelsLoop<Mode, true>(lerped, u, du, n, dst, tint);
        else PixelsLoop<Mode, false>(lerped, u, du, n, dst, tint);
    };
    switch (mode) {
    case BlendMode::Alpha: run.template operator()<BlendMode::Alpha>(); return;
    case BlendMode::Premultiplied: run.template operator()<BlendMode::Premultiplied>(); return;
    case BlendMode::Additive: run.template operator()<BlendMode::Additive>(); return;
    case BlendMode::Multiply: run.template operator()<BlendMode::Multiply>(); return;
    // Draws nothing; the fused path does not take Replace.
    case BlendMode::Replace: return;
    }
}

} // namespace eng::detail

#endif
