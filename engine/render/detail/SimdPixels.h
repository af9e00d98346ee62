#pragma once
// SSE2 pieces shared by the span loops (internal to engine/render): pixels
// widened to 16-bit lanes (r, g, b, a per pixel), rounded products and the
// blend formulas of BlendMode.h on such lanes.

#if defined(__SSE2__)

#include "engine/render/BlendMode.h"

#include <emmintrin.h>

#include <cstdint>

namespace eng::detail {

// [256 - f] x 4 then [f] x 4: the horizontal bilinear weights of a texel pair.
// Built at compile time, so no static-initialisation order to worry about.
struct BilinearWeightTable {
    alignas(16) uint16_t w[256][8];
    constexpr BilinearWeightTable() : w{} {
        for (int f = 0; f < 256; ++f)
            for (int k = 0; k < 8; ++k) w[f][k] = (uint16_t)(k < 4 ? 256 - f : f);
    }
};
inline constexpr BilinearWeightTable kBilinearWeights{};

inline __m128i LoadU(const void* p) { return _mm_loadu_si128(static_cast<const __m128i*>(p)); }
inline void StoreU(void* p, __m128i v) { _mm_storeu_si128(static_cast<__m128i*>(p), v); }

// round(x / 255) on 16-bit lanes holding at most 255 * 255: with y = x + 128,
// (y * 257) >> 16 equals Div255's (y + (y >> 8)) >> 8 for every such y.
inline __m128i Div255Sse(__m128i x) {
    return _mm_mulhi_epu16(_mm_add_epi16(x, _mm_set1_epi16(128)), _mm_set1_epi16(257));
}

inline __m128i AlphaLanes(__m128i c16) {
    return _mm_shufflehi_epi16(_mm_shufflelo_epi16(c16, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
}

// The 16-bit lanes of two pixels of dst after blending two pixels of src
// (lanes at most 255). Sums may pass 255; packing with unsigned saturation clamps them.
inline __m128i Blend2(BlendMode mode, __m128i s, __m128i d) {
    const __m128i k255 = _mm_set1_epi16(255);
    const __m128i alphaLane = _mm_setr_epi16(0, 0, 0, -1, 0, 0, 0, -1);
    __m128i sa = AlphaLanes(s);
    __m128i ia = _mm_sub_epi16(k255, sa);
    switch (mode) {
    case BlendMode::Alpha: {
        __m128i s1 = _mm_or_si128(_mm_andnot_si128(alphaLane, s), _mm_and_si128(alphaLane, k255));
        return Div255Sse(_mm_add_epi16(_mm_mullo_epi16(s1, sa), _mm_mullo_epi16(d, ia)));
    }
    case BlendMode::Premultiplied:
        return _mm_add_epi16(s, Div255Sse(_mm_mullo_epi16(d, ia)));
    case BlendMode::Additive: {
        // rgb: d + s*sa; alpha: sa + da*(1 - sa)
        __m128i x = _mm_or_si128(_mm_andnot_si128(alphaLane, d), _mm_and_si128(alphaLane, sa));
        __m128i y = _mm_or_si128(_mm_andnot_si128(alphaLane, s), _mm_and_si128(alphaLane, d));
        __m128i w = _mm_or_si128(_mm_andnot_si128(alphaLane, sa), _mm_and_si128(alphaLane, ia));
        return _mm_add_epi16(x, Div255Sse(_mm_mullo_epi16(y, w)));
    }
    case BlendMode::Multiply: {
        __m128i m = _mm_add_epi16(Div255Sse(_mm_mullo_epi16(s, sa)), ia);
        m = _mm_or_si128(_mm_andnot_si128(alphaLane, m), _mm_and_si128(alphaLane, k255));
        return Div255Sse(_mm_mullo_epi16(d, m));
    }
    case BlendMode::Replace: return s;
    }
    return s;
}

} // namespace eng::detail

#endif
