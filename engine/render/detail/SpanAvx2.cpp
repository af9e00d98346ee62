#include "engine/render/detail/SpanKernels.h"

#include "engine/render/detail/SimdPixels.h"

#include <cstring>

#if defined(GK_SPAN_AVX2)
#include <immintrin.h>

// The 256-bit passes of fused rows, four and eight pixels a step. Compiled
// for AVX2 function by function, so the rest of the build keeps the x86-64
// baseline; callers check the processor first (BestSpanLevel). Same integer
// results as the SSE2 and portable loops: where an operation differs
// (rounded high products instead of products and shifts) the identity is
// noted beside it.

#define GK_AVX2 __attribute__((target("avx2")))

namespace eng::detail {

namespace {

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

// The alpha lanes of 16-bit pixels holding at most 255: testz with it finds
// all alphas 0, testc all alphas 255.
GK_AVX2 inline __m256i AlphaMask16() { return _mm256_set1_epi64x((int64_t)0x00FF000000000000ull); }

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
    if (Mode == BlendMode::Alpha && _mm256_testc_si256(s, AlphaMask16())) {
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
    if (Mode == BlendMode::Alpha && _mm256_testc_si256(_mm256_and_si256(a, b), AlphaMask16())) {
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), Pack8(a, b));
        return;
    }
    const __m256i d = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(dst));
    const __m256i da = _mm256_cvtepu8_epi16(_mm256_castsi256_si128(d));
    const __m256i db = _mm256_cvtepu8_epi16(_mm256_extracti128_si256(d, 1));
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), Pack8(Blend4<Mode>(a, da), Blend4<Mode>(b, db)));
}

template <BlendMode Mode, bool Tinted>
GK_AVX2 void PixelsLoop(const uint16_t* lerped, int64_t u, int64_t du, int n, Color32* dst, Color32 tint) {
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

template <BlendMode Mode, bool Tinted>
struct PixelPass {
    static void Run(const uint16_t* lerped, int64_t u, int64_t du, int n, Color32* dst, Color32 tint) {
        PixelsLoop<Mode, Tinted>(lerped, u, du, n, dst, tint);
    }
};

// Loop<mode, tinted>::Run(args...) for every mode but Replace.
template <template <BlendMode, bool> class Loop, class... Args>
void ForMode(BlendMode mode, bool tinted, Args... args) {
    auto run = [&]<BlendMode Mode>() {
        if (tinted) Loop<Mode, true>::Run(args...);
        else Loop<Mode, false>::Run(args...);
    };
    switch (mode) {
    case BlendMode::Alpha: run.template operator()<BlendMode::Alpha>(); return;
    case BlendMode::Premultiplied: run.template operator()<BlendMode::Premultiplied>(); return;
    case BlendMode::Additive: run.template operator()<BlendMode::Additive>(); return;
    case BlendMode::Multiply: run.template operator()<BlendMode::Multiply>(); return;
    case BlendMode::Replace: return;  // callers handle it
    }
}

// Eight columns from texture column cmin + k into lerped + 4k.
GK_AVX2 inline void Columns8(const Columns& c, int k) {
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

} // namespace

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
        for (; k + 8 < inEnd; k += 8) Columns8(c, k);
        Columns8(c, inEnd - 8);  // overlaps; same values again
        k = inEnd;
    } else if (inEnd - k >= 4) {
        ColumnsSse2(c, k);
        ColumnsSse2(c, inEnd - 4);
        k = inEnd;
    }
    for (; k < c.count; ++k) c.Scalar(k);
}


void PixelsAvx2(BlendMode mode, bool tinted, const uint16_t* lerped, int64_t u, int64_t du, int n, Color32* dst,
                Color32 tint) {
    ForMode<PixelPass>(mode, tinted, lerped, u, du, n, dst, tint);
}

} // namespace eng::detail

#undef GK_AVX2

#endif
