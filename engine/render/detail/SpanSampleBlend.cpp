#include "engine/render/detail/SpanOps.h"

#include "engine/render/detail/SimdPixels.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__) && defined(__GNUC__)
#include <immintrin.h>
#define GK_SPAN_AVX2 1
#endif

namespace eng::detail {

// Sections: loop levels, the portable definition of fused rows, the row
// driver (clear ends, texel columns), SSE2 and AVX2 pixel passes, dispatch.
//
// A fused row keeps the samples in 16-bit lanes from the bilinear filter to
// the blend. Each chunk of the run first blends the two texture rows into
// one row of columns (once per texel column, not per pixel), then every
// pixel blends its two columns and the target pixel. Texels whose alpha is 0
// in both rows at the run's ends are skipped outright: for every mode but
// Premultiplied a sample of alpha 0 leaves the target alone.

// ---- loop levels ----

namespace {

SpanLevel DetectLevel() {
#if defined(GK_SPAN_AVX2)
    __builtin_cpu_init();
    if (__builtin_cpu_supports("avx2")) return SpanLevel::Avx2;
#endif
#if defined(__SSE2__)
    return SpanLevel::Sse2;
#else
    return SpanLevel::Portable;
#endif
}

std::atomic<SpanLevel>& LevelSetting() {
    static std::atomic<SpanLevel> level{BestSpanLevel()};
    return level;
}

} // namespace

SpanLevel BestSpanLevel() {
    static const SpanLevel best = DetectLevel();
    return best;
}

SpanLevel ActiveSpanLevel() { return LevelSetting().load(std::memory_order_relaxed); }

void SetSpanLevel(SpanLevel level) {
    LevelSetting().store(std::min(level, BestSpanLevel()), std::memory_order_relaxed);
}

const SpanStages& StagesFor(SpanLevel level) {
    static const SpanStages portable{SampleSpanScalar, TintSpanScalar, BlendSpanScalar, BlendSpanTintedScalar};
    static const SpanStages fast{SampleSpan, TintSpan, BlendSpan, BlendSpanTinted};
    return level == SpanLevel::Portable ? portable : fast;
}

// ---- the definition ----

void SampleBlendSpanScalar(BlendMode mode, Color32* dst, const SpanTexture& t, int64_t u, int64_t v, int64_t du,
                           int64_t dv, int n, Color32 tint) {
    const bool white = tint == Color32{255, 255, 255, 255};
    Color32 samples[kSpanChunk], tinted[kSpanChunk];
    while (n > 0) {
        const int k = std::min(n, kSpanChunk);
        const Color32* s = SampleSpanScalar(t, u, v, du, dv, k, samples);
        if (!white) {
            TintSpanScalar(s, tinted, k, tint);
            s = tinted;
        }
        BlendSpanScalar(mode, dst, s, k);
        u += du * k;
        v += dv * k;
        dst += k;
        n -= k;
    }
}

#if defined(__SSE2__)

namespace {

constexpr int kRowChunk = 128;                  // pixels per pass over the columns
constexpr int64_t kMaxStep = 2 << 16;           // texels per pixel the fused rows take
constexpr int kMaxColumns = 2 * kRowChunk + 2;  // columns one chunk can touch at that step

inline int ClampIndex(int64_t i, int last) { return i < 0 ? 0 : (i > last ? last : (int)i); }

// How many i in [0, m) have i * step < x, and how many have i * step <= x
// (0 < step <= kMaxStep, m <= kRowChunk): after the clamps the division fits 32 bits.
inline int StepsBelow(int64_t x, int64_t step, int m) {
    if (x <= 0) return 0;
    if (x > step * (m - 1)) return m;
    return (int)(((uint32_t)x + (uint32_t)step - 1) / (uint32_t)step);
}
inline int StepsUpTo(int64_t x, int64_t step, int m) {
    if (x < 0) return 0;
    if (x >= step * (m - 1)) return m;
    return (int)((uint32_t)x / (uint32_t)step) + 1;
}

inline bool ClearTexels(const Color32* r0, const Color32* r1, int x) { return r0[x].a == 0 && r1[x].a == 0; }

// First and last texture column in [a, b] whose texel has non-zero alpha in
// either row; false when there is none.
bool NonClearColumnsSse2(const Color32* r0, const Color32* r1, int a, int b, int& first, int& last) {
    const __m128i alpha = _mm_set1_epi32((int)0xFF000000u), z = _mm_setzero_si128();
    auto clear4 = [&](int x) {
        const __m128i both = _mm_and_si128(_mm_or_si128(LoadU(r0 + x), LoadU(r1 + x)), alpha);
        return _mm_movemask_epi8(_mm_cmpeq_epi32(both, z)) == 0xFFFF;
    };
    int x = a;
    while (x + 3 <= b && clear4(x)) x += 4;
    while (x <= b && ClearTexels(r0, r1, x)) ++x;
    if (x > b) return false;
    int y = b;
    while (y - 3 > x && clear4(y - 3)) y -= 4;
    while (y > x && ClearTexels(r0, r1, y)) --y;
    first = x;
    last = y;
    return true;
}

// The column pass of one chunk: lerped[4k..4k+3] = texture column cmin + k
// (clamped) blended between the two rows, as 16-bit r, g, b, a.
struct Columns {
    const Color32* r0;
    const Color32* r1;
    uint32_t fy;
    int width;
    int64_t cmin;
    int count;
    uint16_t* lerped;

    void Scalar(int k) const {
        const int x = ClampIndex(cmin + k, width - 1);
        const uint8_t* a = &r0[x].r;
        const uint8_t* b = &r1[x].r;
        for (int c = 0; c < 4; ++c) lerped[k * 4 + c] = (uint16_t)((a[c] * (256 - fy) + b[c] * fy + 128) >> 8);
    }
    // Columns inside the texture: [inFirst, inEnd).
    int InFirst() const { return (int)std::clamp<int64_t>(-cmin, 0, count); }
    int InEnd() const { return (int)std::clamp<int64_t>(width - cmin, 0, count); }
};

// Four columns from texture column x into lerped + 4k (SSE2).
inline void ColumnsSse2(const Columns& c, int k) {
    const __m128i z = _mm_setzero_si128(), half = _mm_set1_epi16(128);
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

void RunColumnsSse2(const Columns& c) {
    const int inFirst = c.InFirst(), inEnd = c.InEnd();
    int k = 0;
    for (; k < inFirst; ++k) c.Scalar(k);
    if (inEnd - k >= 4) {
        // The last group overlaps the one before; it writes the same values again.
        for (; k + 4 < inEnd; k += 4) ColumnsSse2(c, k);
        ColumnsSse2(c, inEnd - 4);
        k = inEnd;
    }
    for (; k < c.count; ++k) c.Scalar(k);
}

// ---- SSE2 pixel pass ----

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
    const __m128i packedDst = two ? _mm_loadl_epi64(reinterpret_cast<const __m128i*>(dst))
                                  : _mm_cvtsi32_si128((int)Load32(dst));
    const __m128i packed = _mm_packus_epi16(Blend2(Mode, s, _mm_unpacklo_epi8(packedDst, z)), z);
    if (two) _mm_storel_epi64(reinterpret_cast<__m128i*>(dst), packed);
    else Store32(dst, (uint32_t)_mm_cvtsi128_si32(packed));
}

// Alpha bytes of the 16-bit lanes 3 and 7 in a byte mask.
constexpr int kAlphaBytes2 = 0xC0C0;

template <BlendMode Mode, bool Tinted>
void PixelsSse2(const uint16_t* lerped, int64_t u, int64_t du, int n, Color32* dst, Color32 tint) {
    const __m128i half = _mm_set1_epi16(128), k255 = _mm_set1_epi16(255), z = _mm_setzero_si128();
    const __m128i t = _mm_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
    auto column = [&](int64_t x) { return LoadU(lerped + (x >> 16) * 4); };
    auto weights = [](int64_t x) {
        return _mm_load_si128(reinterpret_cast<const __m128i*>(kBilinearWeights.w[(uint32_t)(x >> 8) & 255]));
    };
    auto finish = [&](__m128i s, Color32* d, bool two) {
        if (Tinted) s = Div255Sse(_mm_mullo_epi16(s, t));
        if (Mode != BlendMode::Premultiplied && (_mm_movemask_epi8(_mm_cmpeq_epi16(s, z)) & kAlphaBytes2) == kAlphaBytes2)
            return;
        if (Mode == BlendMode::Alpha && two &&
            (_mm_movemask_epi8(_mm_cmpeq_epi16(s, k255)) & kAlphaBytes2) == kAlphaBytes2) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(d), _mm_packus_epi16(s, z));
            return;
        }
        BlendStore2<Mode>(d, s, two);
    };
    int i = 0;
    for (; i + 2 <= n; i += 2, u += 2 * du) {
        const __m128i a = column(u), b = column(u + du);
        const __m128i wa = weights(u), wb = weights(u + du);
        __m128i s = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi64(a, b), _mm_unpacklo_epi64(wa, wb)),
                                  _mm_mullo_epi16(_mm_unpackhi_epi64(a, b), _mm_unpackhi_epi64(wa, wb)));
        finish(_mm_srli_epi16(_mm_add_epi16(s, half), 8), dst + i, true);
    }
    if (i < n) {
        __m128i s = _mm_mullo_epi16(column(u), weights(u));
        s = _mm_add_epi16(s, _mm_srli_si128(s, 8));
        s = _mm_srli_epi16(_mm_add_epi16(s, half), 8);
        finish(_mm_unpacklo_epi64(s, z), dst + i, false);
    }
}

// ---- AVX2 passes ----

#if defined(GK_SPAN_AVX2)

#define GK_AVX2 __attribute__((target("avx2")))

GK_AVX2 inline __m256i Div255Avx(__m256i x) {  // as Div255Sse
    return _mm256_mulhi_epu16(_mm256_add_epi16(x, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Blend2 on four pixels (lanes: pixels 0, 1 | 2, 3).
template <BlendMode Mode>
GK_AVX2 inline __m256i Blend4(__m256i s, __m256i d) {
    const __m256i k255 = _mm256_set1_epi16(255);
    const __m256i alphaOf = _mm256_setr_epi8(6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15,  //
                                             6, 7, 6, 7, 6, 7, 6, 7, 14, 15, 14, 15, 14, 15, 14, 15);
    const __m256i sa = _mm256_shuffle_epi8(s, alphaOf);
    const __m256i ia = _mm256_sub_epi16(k255, sa);
    constexpr int alpha = 0x88;  // lanes 3 and 7 of each half
    if constexpr (Mode == BlendMode::Alpha) {
        const __m256i s1 = _mm256_blend_epi16(s, k255, alpha);
        return Div255Avx(_mm256_add_epi16(_mm256_mullo_epi16(s1, sa), _mm256_mullo_epi16(d, ia)));
    } else if constexpr (Mode == BlendMode::Premultiplied) {
        return _mm256_add_epi16(s, Div255Avx(_mm256_mullo_epi16(d, ia)));
    } else if constexpr (Mode == BlendMode::Additive) {
        const __m256i x = _mm256_blend_epi16(d, sa, alpha);
        const __m256i y = _mm256_blend_epi16(s, d, alpha);
        const __m256i w = _mm256_blend_epi16(sa, ia, alpha);
        return _mm256_add_epi16(x, Div255Avx(_mm256_mullo_epi16(y, w)));
    } else {
        static_assert(Mode == BlendMode::Multiply);
        __m256i m = _mm256_add_epi16(Div255Avx(_mm256_mullo_epi16(s, sa)), ia);
        m = _mm256_blend_epi16(m, k255, alpha);
        return Div255Avx(_mm256_mullo_epi16(d, m));
    }
}

// Four pixels' 16-bit lanes packed to bytes in pixel order.
GK_AVX2 inline __m128i Pack4(__m256i v) {
    return _mm256_castsi256_si128(_mm256_permute4x64_epi64(_mm256_packus_epi16(v, v), 0x08));
}

// Eight pixels (a: 0..3, b: 4..7) packed to bytes in pixel order.
GK_AVX2 inline __m256i Pack8(__m256i a, __m256i b) {
    return _mm256_permute4x64_epi64(_mm256_packus_epi16(a, b), 0xD8);
}

GK_AVX2 inline __m256i AlphaMask16() { return _mm256_set1_epi64x((int64_t)0xFFFF000000000000ull); }

// Lerp(a, b, f) = (a * (256 - f) + b * f + 128) >> 8 for lanes of at most 255
// and 0 <= f < 256, given f << 7: that is a + (((b - a) * f + 128) >> 8)
// (a * 256 leaves the shift exact), and the rounded high half of
// (b - a) * (f << 7) is that shift.
GK_AVX2 inline __m256i LerpAvx(__m256i a, __m256i b, __m256i f7) {
    return _mm256_add_epi16(a, _mm256_mulhrs_epi16(_mm256_sub_epi16(b, a), f7));
}

// Bilinear samples of four pixels at u0..u3 (also in the 64-bit lanes of
// uv) from the columns, tinted; lanes: pixels 0, 1 | 2, 3. The weight of the
// right column is bits 8..15 of u, picked out of uv for all four at once.
template <bool Tinted>
GK_AVX2 inline __m256i Sample4(const uint16_t* lerped, int64_t u0, int64_t u1, int64_t u2, int64_t u3, __m256i uv,
                               __m256i tint) {
    auto column = [lerped](int64_t x) { return reinterpret_cast<const __m128i*>(lerped + (x >> 16) * 4); };
    const __m256i a = _mm256_loadu2_m128i(column(u2), column(u0));
    const __m256i b = _mm256_loadu2_m128i(column(u3), column(u1));
    const __m256i byte1 = _mm256_setr_epi8(1, -1, 1, -1, 1, -1, 1, -1, 9, -1, 9, -1, 9, -1, 9, -1,  //
                                           1, -1, 1, -1, 1, -1, 1, -1, 9, -1, 9, -1, 9, -1, 9, -1);
    const __m256i f7 = _mm256_slli_epi16(_mm256_shuffle_epi8(uv, byte1), 7);
    const __m256i s = LerpAvx(_mm256_unpacklo_epi64(a, b), _mm256_unpackhi_epi64(a, b), f7);
    return Tinted ? Div255Avx(_mm256_mullo_epi16(s, tint)) : s;
}

// Four pixels of samples into dst. Skipping clear samples and copying opaque
// ones give what the blend would.
template <BlendMode Mode>
GK_AVX2 inline void Finish4(__m256i s, Color32* dst) {
    if (Mode != BlendMode::Premultiplied && _mm256_testz_si256(s, AlphaMask16())) return;
    if (Mode == BlendMode::Alpha && _mm256_testc_si256(_mm256_cmpeq_epi16(s, _mm256_set1_epi16(255)), AlphaMask16())) {
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), Pack4(s));
        return;
    }
    const __m256i d = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(dst)));
    _mm_storeu_si128(reinterpret_cast<__m128i*>(dst), Pack4(Blend4<Mode>(s, d)));
}

// Finish4 on eight pixels: a holds 0..3, b 4..7.
template <BlendMode Mode>
GK_AVX2 inline void Finish8(__m256i a, __m256i b, Color32* dst) {
    if (Mode != BlendMode::Premultiplied && _mm256_testz_si256(_mm256_or_si256(a, b), AlphaMask16())) return;
    if (Mode == BlendMode::Alpha) {
        const __m256i k255 = _mm256_set1_epi16(255);
        const __m256i opaque = _mm256_and_si256(_mm256_cmpeq_epi16(a, k255), _mm256_cmpeq_epi16(b, k255));
        if (_mm256_testc_si256(opaque, AlphaMask16())) {
            _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), Pack8(a, b));
            return;
        }
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
    const __m256i da = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(d));
    const __m256i db = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(d, 1));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), Pack8(Blend4<Mode>(a, da), Blend4<Mode>(b, db)));
}

template <BlendMode Mode, bool Tinted>
GK_AVX2 void PixelsAvx2(const uint16_t* lerped, int64_t u, int64_t du, int n, Color32* dst, Color32 tint) {
    const __m256i t = _mm256_setr_epi16(tint.r, tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a, tint.r,
                                        tint.g, tint.b, tint.a, tint.r, tint.g, tint.b, tint.a);
    // u of pixels 0, 1 | 2, 3 of a group of four.
    __m256i uv = _mm256_add_epi64(_mm256_set1_epi64x(u), _mm256_setr_epi64x(0, du, 2 * du, 3 * du));
    const __m256i step4 = _mm256_set1_epi64x(4 * du);
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const int64_t u4 = u + 4 * du;
        const __m256i uv4 = _mm256_add_epi64(uv, step4);
        const __m256i a = Sample4<Tinted>(lerped, u, u + du, u + 2 * du, u + 3 * du, uv, t);
        const __m256i b = Sample4<Tinted>(lerped, u4, u4 + du, u4 + 2 * du, u4 + 3 * du, uv4, t);
        Finish8<Mode>(a, b, dst + i);
        u = u4 + 4 * du;
        uv = _mm256_add_epi64(uv4, step4);
    }
    if (i + 4 <= n) {
        Finish4<Mode>(Sample4<Tinted>(lerped, u, u + du, u + 2 * du, u + 3 * du, uv, t), dst + i);
        i += 4;
        u += 4 * du;
    }
    if (i < n) {
        // The last one to three pixels through a copy; spare lanes repeat the last pixel.
        const int r = n - i;
        Color32 tail[4];
        std::memcpy(static_cast<void*>(tail), dst + i, sizeof(Color32) * (size_t)r);
        const int64_t last = u + du * (r - 1);
        const int64_t u1 = r > 1 ? u + du : last, u2 = r > 2 ? u + 2 * du : last;
        Finish4<Mode>(Sample4<Tinted>(lerped, u, u1, u2, last, _mm256_setr_epi64x(u, u1, u2, last), t), tail);
        std::memcpy(static_cast<void*>(dst + i), tail, sizeof(Color32) * (size_t)r);
    }
}

// Eight columns from texture column cmin + k into lerped + 4k.
GK_AVX2 inline void ColumnsAvx2(const Columns& c, int k) {
    const __m256i fy7 = _mm256_set1_epi16((short)(c.fy << 7));
    const Color32* top = c.r0 + c.cmin + k;
    const Color32* bottom = c.r1 + c.cmin + k;
    for (int h = 0; h < 2; ++h) {
        const __m256i a = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(top + 4 * h)));
        const __m256i b = _mm256_cvtepu8_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(bottom + 4 * h)));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(c.lerped + (k + 4 * h) * 4), LerpAvx(a, b, fy7));
    }
}

// Bit k set when texel x + k has alpha 0 in both rows.
GK_AVX2 inline unsigned ClearMask8(const Color32* r0, const Color32* r1, int x) {
    const __m256i both = _mm256_or_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(r0 + x)),
                                         _mm256_loadu_si256(reinterpret_cast<const __m256i*>(r1 + x)));
    const __m256i alpha = _mm256_and_si256(both, _mm256_set1_epi32((int)0xFF000000u));
    return (unsigned)_mm256_movemask_ps(_mm256_castsi256_ps(_mm256_cmpeq_epi32(alpha, _mm256_setzero_si256())));
}

// NonClearColumnsSse2, eight texels a step.
GK_AVX2 bool NonClearColumnsAvx2(const Color32* r0, const Color32* r1, int a, int b, int& first, int& last) {
    int x = a;
    for (; x + 7 <= b; x += 8) {
        const unsigned clear = ClearMask8(r0, r1, x);
        if (clear != 0xFF) {
            x += __builtin_ctz(~clear);
            break;
        }
    }
    while (x <= b && ClearTexels(r0, r1, x)) ++x;
    if (x > b) return false;
    int y = b;
    for (; y - 7 > x; y -= 8) {
        const unsigned clear = ClearMask8(r0, r1, y - 7);
        if (clear != 0xFF) {
            y -= 7 - (31 - __builtin_clz(~clear & 0xFF));
            break;
        }
    }
    while (y > x && ClearTexels(r0, r1, y)) --y;
    first = x;
    last = y;
    return true;
}

GK_AVX2 void RunColumnsAvx2(const Columns& c) {
    const int inFirst = c.InFirst(), inEnd = c.InEnd();
    int k = 0;
    for (; k < inFirst; ++k) c.Scalar(k);
    if (inEnd - k >= 8) {
        for (; k + 8 < inEnd; k += 8) ColumnsAvx2(c, k);
        ColumnsAvx2(c, inEnd - 8);  // overlaps; same values again
        k = inEnd;
    } else if (inEnd - k >= 4) {
        ColumnsSse2(c, k);
        ColumnsSse2(c, inEnd - 4);
        k = inEnd;
    }
    for (; k < c.count; ++k) c.Scalar(k);
}

#undef GK_AVX2

#endif

// ---- the row driver ----

struct Sse2Kernel {
    static bool NonClearColumns(const Color32* r0, const Color32* r1, int a, int b, int& first, int& last) {
        return NonClearColumnsSse2(r0, r1, a, b, first, last);
    }
    static void RunColumns(const Columns& c) { RunColumnsSse2(c); }
    template <BlendMode Mode, bool Tinted>
    static void Pixels(const uint16_t* lerped, int64_t u, int64_t du, int n, Color32* dst, Color32 tint) {
        PixelsSse2<Mode, Tinted>(lerped, u, du, n, dst, tint);
    }
};

#if defined(GK_SPAN_AVX2)
struct Avx2Kernel {
    static bool NonClearColumns(const Color32* r0, const Color32* r1, int a, int b, int& first, int& last) {
        return NonClearColumnsAvx2(r0, r1, a, b, first, last);
    }
    static void RunColumns(const Columns& c) { RunColumnsAvx2(c); }
    template <BlendMode Mode, bool Tinted>
    static void Pixels(const uint16_t* lerped, int64_t u, int64_t du, int n, Color32* dst, Color32 tint) {
        PixelsAvx2<Mode, Tinted>(lerped, u, du, n, dst, tint);
    }
};
#endif

template <class Kernel, BlendMode Mode, bool Tinted>
void FusedRow(const SpanTexture& t, Color32* dst, int64_t u, int64_t v, int64_t du, int n, Color32 tint) {
    alignas(32) uint16_t lerped[(kMaxColumns + 2) * 4];
    Columns cols;
    cols.r0 = t.pixels + (size_t)ClampIndex(v >> 16, t.height - 1) * t.width;
    cols.r1 = t.pixels + (size_t)ClampIndex((v >> 16) + 1, t.height - 1) * t.width;
    cols.fy = (uint32_t)(v >> 8) & 255;
    cols.width = t.width;
    cols.lerped = lerped;
    for (int done = 0; done < n; done += kRowChunk) {
        const int m = std::min(kRowChunk, n - done);
        const int64_t uc = u + du * done;
        auto columnOf = [&](int i) { return (uc + du * i) >> 16; };
        int first = 0, end = m;
        if constexpr (Mode != BlendMode::Premultiplied) {
            const int64_t c0 = columnOf(0), c1 = columnOf(m - 1);
            const int a = ClampIndex(std::min(c0, c1), t.width - 1);
            const int b = ClampIndex(std::max(c0, c1) + 1, t.width - 1);
            int xa = 0, xb = 0;
            if (!Kernel::NonClearColumns(cols.r0, cols.r1, a, b, xa, xb)) continue;
            // Pixel i draws when one of its columns c, c + 1 is in [xa, xb],
            // that is when its u lies in [(xa - 1) << 16, (xb + 1) << 16).
            // Columns past the texture's edges repeat the edge column.
            const bool open0 = xa == 0, open1 = xb == t.width - 1;
            const int64_t from = ((int64_t)xa - 1) * 65536 - uc, to = ((int64_t)xb + 1) * 65536 - uc;
            if (du > 0) {
                if (!open0) first = StepsBelow(from, du, m);
                if (!open1) end = StepsBelow(to, du, m);
            } else if (du < 0) {
                if (!open1) first = StepsUpTo(-to, -du, m);
                if (!open0) end = StepsUpTo(-from, -du, m);
            } else if ((!open0 && from > 0) || (!open1 && to <= 0)) {
                continue;
            }
            if (first >= end) continue;
        }
        const int64_t cf = columnOf(first), cl = columnOf(end - 1);
        cols.cmin = std::min(cf, cl);
        cols.count = (int)(std::max(cf, cl) + 2 - cols.cmin);
        Kernel::RunColumns(cols);
        Kernel::template Pixels<Mode, Tinted>(lerped, uc + du * first - cols.cmin * 65536, du, end - first,
                                              dst + done + first, tint);
    }
}

template <class Kernel>
void FusedRowFor(BlendMode mode, bool tinted, const SpanTexture& t, Color32* dst, int64_t u, int64_t v, int64_t du,
                 int n, Color32 tint) {
    auto run = [&]<BlendMode Mode>() {
        if (tinted) FusedRow<Kernel, Mode, true>(t, dst, u, v, du, n, tint);
        else FusedRow<Kernel, Mode, false>(t, dst, u, v, du, n, tint);
    };
    switch (mode) {
    case BlendMode::Alpha: run.template operator()<BlendMode::Alpha>(); return;
    case BlendMode::Premultiplied: run.template operator()<BlendMode::Premultiplied>(); return;
    case BlendMode::Additive: run.template operator()<BlendMode::Additive>(); return;
    case BlendMode::Multiply: run.template operator()<BlendMode::Multiply>(); return;
    case BlendMode::Replace: return;
    }
}

} // namespace

bool SampleBlendSpan(BlendMode mode, Color32* dst, const SpanTexture& t, int64_t u, int64_t v, int64_t du,
                     int64_t dv, int n, Color32 tint) {
    const SpanLevel level = ActiveSpanLevel();
    if (level == SpanLevel::Portable || mode == BlendMode::Replace || !t.bilinear || t.repeat || dv != 0) return false;
    if (du > kMaxStep || du < -kMaxStep || ((u | v | du) & 0xFFFF) == 0) return false;  // texel centres: point path
    if (n <= 0) return true;
    if (mode != BlendMode::Premultiplied && tint.a == 0) return true;  // every sample clear
    const bool tinted = tint != Color32{255, 255, 255, 255};
#if defined(GK_SPAN_AVX2)
    if (level == SpanLevel::Avx2) {
        FusedRowFor<Avx2Kernel>(mode, tinted, t, dst, u, v, du, n, tint);
        return true;
    }
#endif
    FusedRowFor<Sse2Kernel>(mode, tinted, t, dst, u, v, du, n, tint);
    return true;
}

#else

bool SampleBlendSpan(BlendMode, Color32*, const SpanTexture&, int64_t, int64_t, int64_t, int64_t, int, Color32) {
    return false;
}

#endif

} // namespace eng::detail
