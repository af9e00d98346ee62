/*
 * Turns a run of n pixels into texture colours by stepping 16.16 fixed-point texel coordinates (u,
 * v) by (du, dv) per pixel. Both entry points first send unfiltered or whole-texel runs to the
 * point path, and otherwise blend four texels per pixel. With repeat on, coordinates are wrapped
 * into the texture before the loop and after each step; with it off, they run free and the indices
 * are clamped at lookup. Callers must read through the returned pointer, since it is either out or
 * an address inside the texture itself.
 */
#include "engine/render/detail/SpanOps.h"

#include "engine/render/detail/SimdPixels.h"

#include <algorithm>
#include <cstring>

namespace eng::detail {

// Sampling: point and bilinear, clamp and repeat; the portable definition
// first, then the SSE2 loops that must match it.

namespace {

// Compares in 64 bits before narrowing, so a coordinate far outside the texture lands on an edge
// instead of being truncated to some index inside.
inline int ClampIndex(int64_t i, int last) { return i < 0 ? 0 : (i > last ? last : (int)i); }

// The % operator keeps the sign of u, so a negative remainder is moved up by one period. With a
// width of 4 texels (period 262144), u = -65536 leaves -65536 and becomes 196608, which is texel
// 3.
inline int64_t WrapFixed(int64_t u, int64_t period) {
    int64_t r = u % period;
    return r < 0 ? r + period : r;
}

// Keeps a fixed-point coordinate inside [0, period) while it steps.
struct Wrapper {
    int64_t period = 0;
    bool small = true;  // |step| < period: one compare per step is enough
    void Init(int64_t step, int64_t p) {
        period = p;
        // With u in [0, period) and |step| < period, the sum lies between -period and 2 * period,
        // so a single add or subtract brings it back. Larger steps need the division in WrapFixed.
        small = (step < 0 ? -step : step) < p;
    }
    // Expects u already in range; the callers run WrapFixed on the start coordinate before the
    // first step.
    int64_t Step(int64_t u, int64_t step) const {
        u += step;
        if (small) {
            if (u >= period) u -= period;
            else if (u < 0) u += period;
            return u;
        }
        return WrapFixed(u, period);
    }
};

// Blends vertically, then horizontally, rounding after each stage. Because of the rounding in
// between, swapping the stages could change results, so the SSE2 loops keep this order. The
// weights add up to 256: values 0 and 255 with fy = 128 give (32640 + 128) >> 8 = 128.
inline Color32 Bilerp(Color32 p00, Color32 p01, Color32 p10, Color32 p11, uint32_t fx, uint32_t fy) {
    auto ch = [&](uint8_t Color32::*c) {
        uint32_t a = (p00.*c * (256 - fy) + p10.*c * fy + 128) >> 8;
        uint32_t b = (p01.*c * (256 - fy) + p11.*c * fy + 128) >> 8;
        return (uint8_t)((a * (256 - fx) + b * fx + 128) >> 8);
    };
    return {ch(&Color32::r), ch(&Color32::g), ch(&Color32::b), ch(&Color32::a)};
}

// One bilinear sample; u, v already wrapped when repeating.
inline Color32 BilinearAt(const SpanTexture& t, int64_t u, int64_t v) {
    // The shift rounds down for negative values too, and the fraction keeps its top 8 bits. For u
    // = 0x2C000 that gives x0 = 2 and fx = 192; for u = -0x4000 it gives x0 = -1 and fx = 192, and
    // clamping then makes both columns 0.
    int64_t x0 = u >> 16, y0 = v >> 16;
    uint32_t fx = (uint32_t)(u >> 8) & 255, fy = (uint32_t)(v >> 8) & 255;
    int xa, xb, ya, yb;
    if (t.repeat) {
        xa = (int)x0;
        // The right neighbour of the last column is column 0, so a repeated texture blends across
        // its seam.
        xb = xa + 1 == t.width ? 0 : xa + 1;
        ya = (int)y0;
        yb = ya + 1 == t.height ? 0 : ya + 1;
    } else {
        xa = ClampIndex(x0, t.width - 1);
        xb = ClampIndex(x0 + 1, t.width - 1);
        ya = ClampIndex(y0, t.height - 1);
        yb = ClampIndex(y0 + 1, t.height - 1);
    }
    const Color32* r0 = t.pixels + (size_t)ya * t.width;
    const Color32* r1 = t.pixels + (size_t)yb * t.width;
    return Bilerp(r0[xa], r0[xb], r1[xa], r1[xb], fx, fy);
}

// The repeat branch does no bounds check and relies on v having been wrapped by the caller.
inline int RowIndex(const SpanTexture& t, int64_t v) {
    return t.repeat ? (int)(v >> 16) : ClampIndex(v >> 16, t.height - 1);
}

inline int ColumnIndex(const SpanTexture& t, int64_t u) {
    return t.repeat ? (int)(u >> 16) : ClampIndex(u >> 16, t.width - 1);
}

// Point sampling, also used for bilinear coordinates that sit on texel
// centres at every pixel (the weights are then 0 and the result is the texel).
const Color32* SamplePoint(const SpanTexture& t, int64_t u, int64_t v, int64_t du, int64_t dv, int n, Color32* out) {
    Wrapper wu, wv;
    if (t.repeat) {
        u = WrapFixed(u, (int64_t)t.width << 16);
        v = WrapFixed(v, (int64_t)t.height << 16);
        wu.Init(du, (int64_t)t.width << 16);
        wv.Init(dv, (int64_t)t.height << 16);
    }
    if (dv == 0) {
        const Color32* row = t.pixels + (size_t)RowIndex(t, v) * t.width;
        // At exactly one texel per pixel, a run that stays inside the row is returned in place,
        // with nothing copied and out left untouched. A repeating run that crosses the right edge
        // fails this test and goes through the loop below.
        if (du == 65536) {
            int64_t x0 = u >> 16;
            if (x0 >= 0 && x0 + n <= t.width) return row + x0;
        }
        if (t.repeat) {
            for (int i = 0; i < n; ++i, u = wu.Step(u, du)) out[i] = row[u >> 16];
        } else {
            for (int i = 0; i < n; ++i, u += du) out[i] = row[ClampIndex(u >> 16, t.width - 1)];
        }
        return out;
    }
    for (int i = 0; i < n; ++i) {
        out[i] = t.pixels[(size_t)RowIndex(t, v) * t.width + ColumnIndex(t, u)];
        if (t.repeat) {
            u = wu.Step(u, du);
            v = wv.Step(v, dv);
        } else {
            u += du;
            v += dv;
        }
    }
    return out;
}

bool OnTexelCentres(int64_t u, int64_t v, int64_t du, int64_t dv) {
    // OR-ing the four values lets one mask test all their fractions. If the starts and steps are
    // all whole texels, every later coordinate is whole as well.
    return ((u | v | du | dv) & 0xFFFF) == 0;
}

} // namespace

const Color32* SampleSpanScalar(const SpanTexture& t, int64_t u, int64_t v, int64_t du, int64_t dv, int n,
                                Color32* out) {
    if (!t.bilinear || OnTexelCentres(u, v, du, dv)) return SamplePoint(t, u, v, du, dv, n, out);
    Wrapper wu, wv;
    if (t.repeat) {
        u = WrapFixed(u, (int64_t)t.width << 16);
        v = WrapFixed(v, (int64_t)t.height << 16);
        wu.Init(du, (int64_t)t.width << 16);
        wv.Init(dv, (int64_t)t.height << 16);
    }
    for (int i = 0; i < n; ++i) {
        out[i] = BilinearAt(t, u, v);
        if (t.repeat) {
            u = wu.Step(u, du);
            v = wv.Step(v, dv);
        } else {
            u += du;
            v += dv;
        }
    }
    return out;
}

#if defined(__SSE2__)

namespace {

// Reads 8 bytes, so texel p + 1 must exist too; callers check x against the last valid pair first.
// No alignment is needed.
inline __m128i LoadPair(const Color32* p) { return _mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)); }

// Colour32 is four bytes, trivially copyable.
inline void StorePixel(Color32* p, uint32_t v) { std::memcpy(static_cast<void*>(p), &v, sizeof v); }

// Bilinear from two texel pairs: p0 = (row0[x], row0[x+1]), p1 the row below.
inline uint32_t BilerpSse(__m128i p0, __m128i p1, __m128i wy0, __m128i wy1, uint32_t fx) {
    const __m128i z = _mm_setzero_si128();
    const __m128i half = _mm_set1_epi16(128);
    __m128i a = _mm_unpacklo_epi8(p0, z);
    __m128i b = _mm_unpacklo_epi8(p1, z);
    // The largest lane value is 255 * 256 + 128 = 65408, which fits 16 unsigned bits. The low-half
    // multiply and the logical shift therefore lose nothing, although the intrinsics are named for
    // signed lanes.
    __m128i vert = _mm_add_epi16(_mm_mullo_epi16(a, wy0), _mm_mullo_epi16(b, wy1));
    vert = _mm_srli_epi16(_mm_add_epi16(vert, half), 8);
    // The aligned load requires each weight entry to sit on a 16-byte boundary. The lower four
    // lanes weight the left texel and the upper four the right one.
    __m128i h = _mm_mullo_epi16(vert, _mm_load_si128(reinterpret_cast<const __m128i*>(kBilinearWeights.w[fx])));
    // Folds the upper half onto the lower, adding the right texel's share to the left's for all
    // four channels at once.
    h = _mm_add_epi16(h, _mm_srli_si128(h, 8));
    h = _mm_srli_epi16(_mm_add_epi16(h, half), 8);
    return (uint32_t)_mm_cvtsi128_si32(_mm_packus_epi16(h, z));
}


// A run along one texture row (unrotated sprites): the vertical blend is done
// once per texel column the run touches, four columns per step, then each
// pixel blends two neighbouring columns. Same arithmetic as BilinearAt.
// Declines (returns false) for repeat wrapping and for runs that touch far
// more columns than pixels.
__attribute__((target_clones("avx2", "default"))) bool SampleRowTwoPass(const SpanTexture& t, int64_t u, int64_t v, int64_t du, int n, Color32* out) {
    constexpr int kMaxColumns = 2 * kSpanChunk + 4;
    // Both refusals come before anything is written to out, so the caller can carry on with its
    // own loop.
    if (t.repeat || n < 4) return false;
    // du may be negative, so either end of the run can be the leftmost. The extra column in cmax
    // is the right neighbour of the last one. For u = 3.5 texels, du = -0.5 and n = 4, first = 3
    // and last = 2, giving columns 2 to 4.
    const int64_t first = u >> 16, last = (u + du * (n - 1)) >> 16;
    const int64_t cmin = std::min(first, last), cmax = std::max(first, last) + 1;
    // Keeps every index within the fixed-size lerped buffer.
    if (cmax - cmin + 1 > kMaxColumns) return false;
    const int columns = (int)(cmax - cmin + 1);

    const int64_t y0 = v >> 16;
    const uint32_t fy = (uint32_t)(v >> 8) & 255;
    const Color32* r0 = t.pixels + (size_t)ClampIndex(y0, t.height - 1) * t.width;
    const Color32* r1 = t.pixels + (size_t)ClampIndex(y0 + 1, t.height - 1) * t.width;
    alignas(16) uint16_t lerped[(kMaxColumns + 1) * 4];
    // Column k stands for texel cmin + k, clamped to the row, so columns beyond an edge repeat the
    // edge texel.
    auto scalarColumn = [&](int k) {
        const int x = ClampIndex(cmin + k, t.width - 1);
        const uint8_t* a = &r0[x].r;
        const uint8_t* b = &r1[x].r;
        for (int c = 0; c < 4; ++c) lerped[k * 4 + c] = (uint16_t)((a[c] * (256 - fy) + b[c] * fy + 128) >> 8);
    };
    // Columns inside the texture go four at a time; clamped ones one by one.
    const int inFirst = (int)std::clamp<int64_t>(-cmin, 0, columns);
    const int inEnd = (int)std::clamp<int64_t>(t.width - cmin, 0, columns);
    int k = 0;
    for (; k < inFirst; ++k) scalarColumn(k);
    const __m128i z = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i wy0 = _mm_set1_epi16((short)(256 - fy)), wy1 = _mm_set1_epi16((short)fy);
    for (; k + 4 <= inEnd; k += 4) {
        const __m128i top = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + cmin + k));
        const __m128i bottom = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + cmin + k));
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(top, z), wy0),
                                   _mm_mullo_epi16(_mm_unpacklo_epi8(bottom, z), wy1));
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(top, z), wy0),
                                   _mm_mullo_epi16(_mm_unpackhi_epi8(bottom, z), wy1));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lerped + k * 4), _mm_srli_epi16(_mm_add_epi16(lo, half), 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(lerped + k * 4 + 8), _mm_srli_epi16(_mm_add_epi16(hi, half), 8));
    }
    // Also picks up the one to three inside columns left over when their number is not a multiple
    // of four.
    for (; k < columns; ++k) scalarColumn(k);

    // Horizontal: two pixels per step.
    auto column = [&](int64_t uu) { return reinterpret_cast<const __m128i*>(lerped + ((uu >> 16) - cmin) * 4); };
    auto weights = [](int64_t uu) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(kBilinearWeights.w[(uint32_t)(uu >> 8) & 255]));
    };
    int i = 0;
    for (; i + 2 <= n; i += 2, u += 2 * du) {
        const __m128i a = _mm_loadu_si128(column(u)), b = _mm_loadu_si128(column(u + du));
        const __m128i wa = weights(u), wb = weights(u + du);
        // The unpacks regroup two pixels so that one product holds both left columns and the other
        // both right ones; their sum finishes two pixels together.
        __m128i sum = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi64(a, b), _mm_unpacklo_epi64(wa, wb)),
                                    _mm_mullo_epi16(_mm_unpackhi_epi64(a, b), _mm_unpackhi_epi64(wa, wb)));
        sum = _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + i), _mm_packus_epi16(sum, sum));
    }
    // An odd n leaves one pixel, blended alone by the fold used in BilerpSse.
    if (i < n) {
        const __m128i a = _mm_loadu_si128(column(u)), w = weights(u);
        __m128i sum = _mm_mullo_epi16(a, w);
        sum = _mm_add_epi16(sum, _mm_srli_si128(sum, 8));
        sum = _mm_srli_epi16(_mm_add_epi16(sum, half), 8);
        StorePixel(out + i, (uint32_t)_mm_cvtsi128_si32(_mm_packus_epi16(sum, sum)));
    }
    return true;
}

} // namespace

const Color32* SampleSpan(const SpanTexture& t, int64_t u, int64_t v, int64_t du, int64_t dv, int n, Color32* out) {
    if (!t.bilinear || OnTexelCentres(u, v, du, dv)) return SamplePoint(t, u, v, du, dv, n, out);
    Wrapper wu, wv;
    const int64_t wFix = (int64_t)t.width << 16;
    if (t.repeat) {
        u = WrapFixed(u, wFix);
        v = WrapFixed(v, (int64_t)t.height << 16);
        wu.Init(du, wFix);
        wv.Init(dv, (int64_t)t.height << 16);
    }
    // For a texture one texel wide this is -1, so no pixel passes the pair test and BilinearAt
    // handles them all.
    const int lastPair = t.width - 2;  // the last x whose pair x, x+1 needs no clamp or wrap
    if (dv == 0) {
        if (SampleRowTwoPass(t, u, v, du, n, out)) return out;
        // Rows and vertical weights stay the same along the run.
        int64_t y0 = v >> 16;
        uint32_t fy = (uint32_t)(v >> 8) & 255;
        int ya, yb;
        if (t.repeat) {
            ya = (int)y0;
            yb = ya + 1 == t.height ? 0 : ya + 1;
        } else {
            ya = ClampIndex(y0, t.height - 1);
            yb = ClampIndex(y0 + 1, t.height - 1);
        }
        const Color32* r0 = t.pixels + (size_t)ya * t.width;
        const Color32* r1 = t.pixels + (size_t)yb * t.width;
        const __m128i wy0 = _mm_set1_epi16((short)(256 - fy));
        const __m128i wy1 = _mm_set1_epi16((short)fy);
        for (int i = 0; i < n; ++i) {
            int64_t x0 = u >> 16;
            uint32_t fx = (uint32_t)(u >> 8) & 255;
            // Pixels at the edge or the repeat seam, where x + 1 is not the next texel in memory,
            // go to BilinearAt, which gives the same arithmetic with clamped or wrapped indices.
            if (x0 >= 0 && x0 <= lastPair) {
                StorePixel(out + i, BilerpSse(LoadPair(r0 + x0), LoadPair(r1 + x0), wy0, wy1, fx));
            } else {
                out[i] = BilinearAt(t, u, v);
            }
            u = t.repeat ? wu.Step(u, du) : u + du;
        }
        return out;
    }
    const int lastRow = t.height - 2;
    for (int i = 0; i < n; ++i) {
        int64_t x0 = u >> 16, y0 = v >> 16;
        // When v moves as well, the row below must also exist unclamped, since it is reached by
        // adding one width to the pointer.
        if (x0 >= 0 && x0 <= lastPair && y0 >= 0 && y0 <= lastRow) {
            uint32_t fx = (uint32_t)(u >> 8) & 255, fy = (uint32_t)(v >> 8) & 255;
            const Color32* r0 = t.pixels + (size_t)y0 * t.width + x0;
            StorePixel(out + i, BilerpSse(LoadPair(r0), LoadPair(r0 + t.width), _mm_set1_epi16((short)(256 - fy)),
                                          _mm_set1_epi16((short)fy), fx));
        } else {
            out[i] = BilinearAt(t, u, v);
        }
        if (t.repeat) {
            u = wu.Step(u, du);
            v = wv.Step(v, dv);
        } else {
            u += du;
            v += dv;
        }
    }
    return out;
}

#else

// Without SSE2 the portable loop serves both entry points, so callers need no condition of their
// own.
const Color32* SampleSpan(const SpanTexture& t, int64_t u, int64_t v, int64_t du, int64_t dv, int n, Color32* out) {
    return SampleSpanScalar(t, u, v, du, dv, n, out);
}

#endif

} // namespace eng::detail
