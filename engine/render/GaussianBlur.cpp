#include "engine/render/GaussianBlur.h"

#include "engine/render/detail/SpanOps.h"

#include <algorithm>
#include <cmath>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
// The 256-bit loops are compiled for AVX2 function by function and run only
// where the processor has it (the rasteriser's loop level says so).
#if defined(__SSE2__) && defined(__GNUC__)
#define GK_BLUR_AVX2 1
#include <immintrin.h>
#define GK_AVX2 __attribute__((target("avx2")))
#endif

namespace eng {

// The two passes run together over a ring of horizontally blurred rows, so
// the picture is read and written once and the scratch stays in cache. The
// portable, SSE2 and AVX2 loops do the same integer arithmetic, so every
// loop level gives the same pixels.

int BlurDownsampleFactor(float radius) {
    if (!(radius >= 6.0f)) return 1;  // also NaN
    return radius >= 8.0f ? 4 : 2;
}

std::vector<uint16_t> GaussianWeights(float radius) {
    if (!(radius > 0.0f)) return {256};
    const int r = std::min(32, (int)std::ceil(radius));
    const double sigma = radius * 0.5;
    std::vector<double> g((size_t)r + 1);
    double sum = 0.0;
    for (int k = 0; k <= r; ++k) {
        g[(size_t)k] = std::exp(-(double)k * k / (2.0 * sigma * sigma));
        sum += k == 0 ? g[0] : 2.0 * g[(size_t)k];
    }
    // Largest remainders, so the integer weights stay as close to the curve
    // as 1/256 allows and still fall off from the centre.
    std::vector<uint16_t> half((size_t)r + 1);
    std::vector<double> frac((size_t)r + 1);
    int remaining = 256;
    for (int k = 0; k <= r; ++k) {
        const double ideal = 256.0 * g[(size_t)k] / sum;
        half[(size_t)k] = (uint16_t)std::floor(ideal);
        frac[(size_t)k] = ideal - half[(size_t)k];
        remaining -= k == 0 ? half[0] : 2 * half[(size_t)k];
    }
    if (remaining % 2) {
        ++half[0];
        --remaining;
        frac[0] -= 1.0;
    }
    std::vector<int> order((size_t)r + 1);
    for (int k = 0; k <= r; ++k) order[(size_t)k] = k;
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return frac[(size_t)a] > frac[(size_t)b]; });
    for (int k : order) {
        if (remaining < 2) break;
        half[(size_t)k] += k == 0 ? 2 : 1;  // the centre takes two to keep the sum even
        remaining -= 2;
    }
    half[0] += (uint16_t)remaining;
    int used = r;
    while (used > 0 && half[(size_t)used] == 0) --used;
    std::vector<uint16_t> w((size_t)(2 * used + 1));
    for (int k = -used; k <= used; ++k) w[(size_t)(k + used)] = half[(size_t)std::abs(k)];
    return w;
}

namespace {

using detail::SpanLevel;

struct Scratch {
    std::vector<uint16_t> padded;  // one input row widened to 16 bits, border repeated
    std::vector<uint16_t> ring;    // horizontally blurred rows
};

thread_local Scratch scratch;

// The SIMD loops below each take the pixels from x on, as far as their step
// goes, and return where they stopped; the portable loops finish the row.

#if defined(GK_BLUR_AVX2)

GK_AVX2 inline __m256i Lanes(const uint16_t* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }

GK_AVX2 int WidenAvx2(const Color32* src, int width, int x, uint16_t* out) {
    for (; x + 4 <= width; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + (size_t)x * 4), _mm256_cvtepu8_epi16(p));
    }
    return x;
}

// Eight pixels a step: two vectors of four.
GK_AVX2 int BlurRowAvx2(const uint16_t* padded, int width, const uint16_t* half, int r, uint16_t* dst, int x) {
    const __m256i round = _mm256_set1_epi16(128);
    __m256i w[33];
    for (int k = 0; k <= r; ++k) w[k] = _mm256_set1_epi16((short)half[k]);
    for (; x + 8 <= width; x += 8) {
        const uint16_t* c = padded + (size_t)(x + r) * 4;
        __m256i a0 = _mm256_mullo_epi16(Lanes(c), w[0]);
        __m256i a1 = _mm256_mullo_epi16(Lanes(c + 16), w[0]);
        for (int k = 1; k <= r; ++k) {
            a0 = _mm256_add_epi16(a0, _mm256_mullo_epi16(_mm256_add_epi16(Lanes(c - k * 4), Lanes(c + k * 4)), w[k]));
            a1 = _mm256_add_epi16(a1,
                                  _mm256_mullo_epi16(_mm256_add_epi16(Lanes(c + 16 - k * 4), Lanes(c + 16 + k * 4)), w[k]));
        }
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + (size_t)x * 4), _mm256_srli_epi16(_mm256_add_epi16(a0, round), 8));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst + (size_t)x * 4 + 16),
                            _mm256_srli_epi16(_mm256_add_epi16(a1, round), 8));
    }
    return x;
}

GK_AVX2 int BlurColumnAvx2(const uint16_t* const* rows, int width, const uint16_t* half, int r, uint8_t* o, int x) {
    const __m256i round = _mm256_set1_epi16(128);
    __m256i w[33];
    for (int k = 0; k <= r; ++k) w[k] = _mm256_set1_epi16((short)half[k]);
    for (; x + 8 <= width; x += 8) {
        const size_t i = (size_t)x * 4;
        __m256i a0 = _mm256_mullo_epi16(Lanes(rows[r] + i), w[0]);
        __m256i a1 = _mm256_mullo_epi16(Lanes(rows[r] + i + 16), w[0]);
        for (int k = 1; k <= r; ++k) {
            a0 = _mm256_add_epi16(a0, _mm256_mullo_epi16(_mm256_add_epi16(Lanes(rows[r - k] + i), Lanes(rows[r + k] + i)), w[k]));
            a1 = _mm256_add_epi16(
                a1, _mm256_mullo_epi16(_mm256_add_epi16(Lanes(rows[r - k] + i + 16), Lanes(rows[r + k] + i + 16)), w[k]));
        }
        a0 = _mm256_srli_epi16(_mm256_add_epi16(a0, round), 8);
        a1 = _mm256_srli_epi16(_mm256_add_epi16(a1, round), 8);
        // packus works per 128-bit half: pixels 0 1 4 5 | 2 3 6 7, put back in order.
        const __m256i packed = _mm256_permute4x64_epi64(_mm256_packus_epi16(a0, a1), 0xD8);
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(o + i), packed);
    }
    return x;
}

#else  // no AVX2 build: never picked (BestSpanLevel), kept so the dispatch compiles alike

int WidenAvx2(const Color32*, int, int x, uint16_t*) { return x; }
int BlurRowAvx2(const uint16_t*, int, const uint16_t*, int, uint16_t*, int x) { return x; }
int BlurColumnAvx2(const uint16_t* const*, int, const uint16_t*, int, uint8_t*, int x) { return x; }

#endif

#if defined(__SSE2__)

int WidenSse2(const Color32* src, int width, int x, uint16_t* out) {
    const __m128i z = _mm_setzero_si128();
    for (; x + 4 <= width; x += 4) {
        const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + x));
        uint16_t* o = out + (size_t)x * 4;
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o), _mm_unpacklo_epi8(p, z));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + 8), _mm_unpackhi_epi8(p, z));
    }
    return x;
}

// Four pixels a step: two vectors of two.
int BlurRowSse2(const uint16_t* padded, int width, const uint16_t* half, int r, uint16_t* dst, int x) {
    const __m128i round = _mm_set1_epi16(128);
    __m128i w[33];
    for (int k = 0; k <= r; ++k) w[k] = _mm_set1_epi16((short)half[k]);
    auto at = [](const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    for (; x + 4 <= width; x += 4) {
        const uint16_t* c = padded + (size_t)(x + r) * 4;
        __m128i a0 = _mm_mullo_epi16(at(c), w[0]);
        __m128i a1 = _mm_mullo_epi16(at(c + 8), w[0]);
        for (int k = 1; k <= r; ++k) {
            a0 = _mm_add_epi16(a0, _mm_mullo_epi16(_mm_add_epi16(at(c - k * 4), at(c + k * 4)), w[k]));
            a1 = _mm_add_epi16(a1, _mm_mullo_epi16(_mm_add_epi16(at(c + 8 - k * 4), at(c + 8 + k * 4)), w[k]));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + (size_t)x * 4), _mm_srli_epi16(_mm_add_epi16(a0, round), 8));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + (size_t)x * 4 + 8),
                         _mm_srli_epi16(_mm_add_epi16(a1, round), 8));
    }
    return x;
}

int BlurColumnSse2(const uint16_t* const* rows, int width, const uint16_t* half, int r, uint8_t* o, int x) {
    const __m128i round = _mm_set1_epi16(128);
    __m128i w[33];
    for (int k = 0; k <= r; ++k) w[k] = _mm_set1_epi16((short)half[k]);
    auto at = [](const uint16_t* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); };
    for (; x + 4 <= width; x += 4) {
        const size_t i = (size_t)x * 4;
        __m128i a0 = _mm_mullo_epi16(at(rows[r] + i), w[0]);
        __m128i a1 = _mm_mullo_epi16(at(rows[r] + i + 8), w[0]);
        for (int k = 1; k <= r; ++k) {
            a0 = _mm_add_epi16(a0, _mm_mullo_epi16(_mm_add_epi16(at(rows[r - k] + i), at(rows[r + k] + i)), w[k]));
            a1 = _mm_add_epi16(a1, _mm_mullo_epi16(_mm_add_epi16(at(rows[r - k] + i + 8), at(rows[r + k] + i + 8)), w[k]));
        }
        a0 = _mm_srli_epi16(_mm_add_epi16(a0, round), 8);
        a1 = _mm_srli_epi16(_mm_add_epi16(a1, round), 8);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(o + i), _mm_packus_epi16(a0, a1));
    }
    return x;
}

#else  // portable build: the level is always Portable

int WidenSse2(const Color32*, int, int x, uint16_t*) { return x; }
int BlurRowSse2(const uint16_t*, int, const uint16_t*, int, uint16_t*, int x) { return x; }
int BlurColumnSse2(const uint16_t* const*, int, const uint16_t*, int, uint8_t*, int x) { return x; }

#endif

// The SIMD loops the level allows, widest first, from the row's start; the
// caller's portable loop finishes from the returned position.
template <class Avx2Loop, class Sse2Loop>
int SimdPrefix(SpanLevel level, Avx2Loop avx2, Sse2Loop sse2) {
    int x = 0;
    if (level == SpanLevel::Avx2) x = avx2(x);
    if (level != SpanLevel::Portable) x = sse2(x);
    return x;
}

// Widens one row to 16-bit lanes with r repeated border pixels each side.
void WidenRow(const Color32* src, int width, int r, uint16_t* padded, SpanLevel level) {
    auto put = [&](int i, const Color32& c) {
        padded[i * 4 + 0] = c.r;
        padded[i * 4 + 1] = c.g;
        padded[i * 4 + 2] = c.b;
        padded[i * 4 + 3] = c.a;
    };
    for (int i = 0; i < r; ++i) put(i, src[0]);
    uint16_t* body = padded + (size_t)r * 4;
    int x = SimdPrefix(
        level, [&](int at) { return WidenAvx2(src, width, at, body); }, [&](int at) { return WidenSse2(src, width, at, body); });
    for (; x < width; ++x) put(x + r, src[x]);
    for (int i = 0; i < r; ++i) put(width + r + i, src[width - 1]);
}

// Horizontal pass of one row: src (width pixels) into dst (width * 4 lanes).
void BlurRow(const Color32* src, int width, const uint16_t* half, int r, uint16_t* padded, uint16_t* dst,
             SpanLevel level) {
    WidenRow(src, width, r, padded, level);
    int x = SimdPrefix(
        level, [&](int at) { return BlurRowAvx2(padded, width, half, r, dst, at); },
        [&](int at) { return BlurRowSse2(padded, width, half, r, dst, at); });
    for (; x < width; ++x) {
        const uint16_t* centre = padded + (size_t)(x + r) * 4;
        for (int c = 0; c < 4; ++c) {
            uint32_t acc = centre[c] * half[0];
            for (int k = 1; k <= r; ++k) acc += (uint32_t)(centre[c - k * 4] + centre[c + k * 4]) * half[k];
            dst[(size_t)x * 4 + c] = (uint16_t)((acc + 128) >> 8);
        }
    }
}

// Vertical pass: rows[k] is the blurred row at offset k - r.
void BlurColumn(const uint16_t* const* rows, int width, const uint16_t* half, int r, Color32* out, SpanLevel level) {
    uint8_t* o = reinterpret_cast<uint8_t*>(out);
    int x = SimdPrefix(
        level, [&](int at) { return BlurColumnAvx2(rows, width, half, r, o, at); },
        [&](int at) { return BlurColumnSse2(rows, width, half, r, o, at); });
    for (; x < width; ++x) {
        const size_t at = (size_t)x * 4;
        for (int c = 0; c < 4; ++c) {
            uint32_t acc = rows[r][at + c] * half[0];
            for (int k = 1; k <= r; ++k) acc += (uint32_t)(rows[r - k][at + c] + rows[r + k][at + c]) * half[k];
            o[at + c] = (uint8_t)((acc + 128) >> 8);
        }
    }
}

void BlurOnce(Bitmap& image, const uint16_t* half, int r, SpanLevel level) {
    const int w = image.Width(), h = image.Height();
    const int ringRows = 2 * r + 1;
    const size_t rowLanes = (size_t)w * 4;
    Scratch& s = scratch;
    if (s.padded.size() < (size_t)(w + 2 * r) * 4) s.padded.resize((size_t)(w + 2 * r) * 4);
    if (s.ring.size() < rowLanes * ringRows) s.ring.resize(rowLanes * ringRows);
    auto slot = [&](int row) { return s.ring.data() + (size_t)(row % ringRows) * rowLanes; };
    for (int row = 0; row <= std::min(h - 1, r); ++row)
        BlurRow(image.Row(row), w, half, r, s.padded.data(), slot(row), level);
    const uint16_t* rows[65];
    for (int y = 0; y < h; ++y) {
        // Row y + r is read before row y is overwritten, and only rows above y
        // have been written so far.
        if (y > 0 && y + r < h) BlurRow(image.Row(y + r), w, half, r, s.padded.data(), slot(y + r), level);
        for (int k = 0; k < ringRows; ++k) rows[k] = slot(std::clamp(y + k - r, 0, h - 1));
        BlurColumn(rows, w, half, r, image.Row(y), level);
    }
}

} // namespace

void GaussianBlur(Bitmap& image, float radius, int iterations) {
    if (image.Empty() || !(radius > 0.0f) || iterations < 1) return;
    const std::vector<uint16_t> w = GaussianWeights(radius);
    const int r = (int)(w.size() - 1) / 2;
    if (r == 0) return;
    const uint16_t* half = w.data() + r;
    const SpanLevel level = detail::ActiveSpanLevel();
    for (int i = 0; i < iterations; ++i) BlurOnce(image, half, r, level);
}

} // namespace eng
