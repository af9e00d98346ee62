/*
 * Copies, crops, resizes, tints and fills pictures on the CPU, working row by row on Color32
 * treated as four bytes in a run. Rectangles are clipped to the pictures first, so the row loops
 * need no bounds checks. Downsample and Upsample choose between a general loop and faster helpers
 * for factors 2 and 4; those helpers have SSE2 and scalar paths that must round alike, and rely on
 * their caller for matching sizes. Scratch rows are kept per thread between calls.
 */
#include "engine/render/ImageOps.h"

#include "engine/render/detail/PixelMath.h"
#include "engine/render/detail/SpanOps.h"

#include <algorithm>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::ImageOps {
namespace {

// Factor 4 over whole 4 x 4 blocks of rows r[0..3]: each output pixel the
// rounded mean of its sixteen.
void QuarterRows(const Color32* const r[4], Color32* out, int n) {
    int x = 0;
#if defined(__SSE2__)
    // 16-bit lanes are wide enough: sixteen samples of 255 plus the rounding 8 make 4088.
    const __m128i zero = _mm_setzero_si128(), eight = _mm_set1_epi16(8);
    for (; x < n; ++x) {
        __m128i sum = zero;  // pixels (0, 1) and (2, 3) of the block's rows, 16-bit
        for (int k = 0; k < 4; ++k) {
            const __m128i p = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r[k] + 4 * x));
            sum = _mm_add_epi16(sum, _mm_add_epi16(_mm_unpacklo_epi8(p, zero), _mm_unpackhi_epi8(p, zero)));
        }
        // Folds the upper pixel's sums onto the lower one, leaving the block's four channel totals
        // in the low half, then rounds: a total of 40 gives (40 + 8) >> 4 = 3, as in the scalar
        // loop.
        sum = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(sum, _mm_srli_si128(sum, 8)), eight), 4);
        const int v = _mm_cvtsi128_si32(_mm_packus_epi16(sum, zero));
        std::memcpy(static_cast<void*>(out + x), &v, sizeof v);
    }
#endif
    for (; x < n; ++x) {
        uint8_t* o = &out[x].r;
        for (int c = 0; c < 4; ++c) {
            uint32_t t = 8;
            for (int k = 0; k < 4; ++k)
                for (int i = 0; i < 4; ++i) t += (&r[k][4 * x + i].r)[c];
            o[c] = (uint8_t)(t >> 4);
        }
    }
}

// Factor 2 over whole 2 x 2 blocks of rows y0, y0 + 1, pixels [0, pairs * 2):
// each output pixel the rounded mean of its four (the general loop's result).
void HalveRows(const Color32* r0, const Color32* r1, Color32* out, int pairs) {
    // The SSE2 loop makes two output pixels at a time from four source pixels of each row; an odd
    // last one is left to the scalar loop. For 5 pairs it writes 0 to 3 and the scalar loop 4.
    int x = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128(), two = _mm_set1_epi16(2);
    for (; x + 2 <= pairs; x += 2) {
        const __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r0 + 2 * x));
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(r1 + 2 * x));
        const __m128i lo = _mm_add_epi16(_mm_unpacklo_epi8(a, zero), _mm_unpacklo_epi8(b, zero));  // pixels 0, 1
        const __m128i hi = _mm_add_epi16(_mm_unpackhi_epi8(a, zero), _mm_unpackhi_epi8(b, zero));  // pixels 2, 3
        const __m128i s0 = _mm_add_epi16(lo, _mm_srli_si128(lo, 8));
        const __m128i s1 = _mm_add_epi16(hi, _mm_srli_si128(hi, 8));
        const __m128i sum = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(s0, s1), two), 2);
        _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), _mm_packus_epi16(sum, zero));
    }
#endif
    for (; x < pairs; ++x) {
        const uint8_t* p = &r0[2 * x].r;
        const uint8_t* q = &r1[2 * x].r;
        uint8_t* o = &out[x].r;
        // p[c + 4] is the same channel of the right-hand pixel. Adding 2 rounds halves up: 1, 2,
        // 2, 1 sum to 6 and give 8 >> 2 = 2.
        for (int c = 0; c < 4; ++c) o[c] = (uint8_t)((p[c] + p[c + 4] + q[c] + q[c + 4] + 2) >> 2);
    }
}

// Upsample by a whole factor F (2 or 4): pixel centres fall at the same F
// fractions of a texel in every block, so each phase has fixed weights (the
// general bilinear loop's: vertically, then horizontally, each rounded).
void ScaleUp(const Bitmap& src, Bitmap& dst, int F) {
    const int w = src.Width(), h = src.Height();
    // phase j of a block: texel offset (-1 or 0) and 8-bit weight, as the general loop computes them
    int base[4];
    uint16_t weight[4];
    const int64_t du = 65536 / F;
    for (int j = 0; j < F; ++j) {
        // Centre of phase j relative to its block's texel, in 16.16. For F = 2 the positions are
        // -16384 and 16384, giving base -1 with weight 192 and base 0 with weight 64; for F = 4
        // the weights are 160, 224, 32 and 96. The shift rounds down, so negative positions fall
        // to the texel before.
        const int64_t u = du / 2 - 32768 + du * j;
        base[j] = (int)(u >> 16);
        weight[j] = (uint16_t)((u >> 8) & 255);
    }
    thread_local std::vector<uint16_t> cols;  // a padded row of vertically blended texels
    // One extra texel on each side, so the horizontal pass can read a neighbour past the border
    // without clamping.
    cols.resize(((size_t)w + 2) * 4);
    for (int y = 0; y < dst.Height(); ++y) {
        const int k = y / F, j = y % F;
        const int ya = std::clamp(k + base[j], 0, h - 1), yb = std::clamp(k + base[j] + 1, 0, h - 1);
        const uint32_t fy = weight[j];
        const uint8_t* a = &src.Row(ya)->r;
        const uint8_t* b = &src.Row(yb)->r;
        uint16_t* c = cols.data() + 4;
        int i = 0;
#if defined(__SSE2__)
        const __m128i zero = _mm_setzero_si128(), round = _mm_set1_epi16(128);
        const __m128i wa = _mm_set1_epi16((short)(256 - fy)), wb = _mm_set1_epi16((short)fy);
        // The sums fit unsigned 16-bit lanes because the two weights add up to 256: the largest
        // value before the shift is 255 * 256 + 128 = 65408. The shift must be the logical one, as
        // the top bit may be set.
        auto mix = [&](__m128i x, __m128i z, __m128i wx, __m128i wz) {
            return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(_mm_mullo_epi16(x, wx), _mm_mullo_epi16(z, wz)), round), 8);
        };
        for (; i + 16 <= w * 4; i += 16) {
            const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i*>(a + i));
            const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i*>(b + i));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(c + i), mix(_mm_unpacklo_epi8(pa, zero), _mm_unpacklo_epi8(pb, zero), wa, wb));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(c + i + 8), mix(_mm_unpackhi_epi8(pa, zero), _mm_unpackhi_epi8(pb, zero), wa, wb));
        }
#endif
        // Texels left over from the SSE2 loop, or the whole row without it. With a 100, b 200 and
        // fy 64 the result is 32128 >> 8 = 125.
        for (; i < w * 4; ++i) c[i] = (uint16_t)((a[i] * (256 - fy) + b[i] * fy + 128) >> 8);
        for (int ch = 0; ch < 4; ++ch) {  // clamped borders
            cols[(size_t)ch] = c[ch];
            cols[((size_t)w + 1) * 4 + (size_t)ch] = c[((size_t)w - 1) * 4 + (size_t)ch];
        }
        // output F * m + j blends padded columns m + 1 + base[j] and the next one
        uint8_t* out = &dst.Row(y)->r;
#if defined(__SSE2__)
        __m128i wl[2], wr[2];  // per pair of phases: weights of the left and right column
        for (int p = 0; p < F / 2; ++p) {
            // _mm_set_epi16 lists lanes from the highest down, so the even phase's weights come
            // last and land in the low half, where its pixel is.
            wl[p] = _mm_set_epi16((short)(256 - weight[2 * p + 1]), (short)(256 - weight[2 * p + 1]), (short)(256 - weight[2 * p + 1]),
                                  (short)(256 - weight[2 * p + 1]), (short)(256 - weight[2 * p]), (short)(256 - weight[2 * p]),
                                  (short)(256 - weight[2 * p]), (short)(256 - weight[2 * p]));
            wr[p] = _mm_set_epi16((short)weight[2 * p + 1], (short)weight[2 * p + 1], (short)weight[2 * p + 1], (short)weight[2 * p + 1],
                                  (short)weight[2 * p], (short)weight[2 * p], (short)weight[2 * p], (short)weight[2 * p]);
        }
        // the phases of a block take columns (m - 1, m) then (m, m + 1): for 2 one
        // phase each, for 4 two each (base[] is -1, 0 or -1, -1, 0, 0)
        const uint16_t* cp = cols.data();
        // Low halves make phase 0 and high halves phase 1. For the last m the right load covers
        // the last texel and the padding after it, ending exactly where cols ends.
        if (F == 2) {
            for (int m = 0; m < w; ++m, cp += 4) {
                const __m128i left = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cp));       // m - 1, m
                const __m128i right = _mm_loadu_si128(reinterpret_cast<const __m128i*>(cp + 4));  // m, m + 1
                _mm_storel_epi64(reinterpret_cast<__m128i*>(out + 8 * (size_t)m), _mm_packus_epi16(mix(left, right, wl[0], wr[0]), zero));
            }
        } else {
            for (int m = 0; m < w; ++m, cp += 4) {
                const __m128i p0 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cp));
                const __m128i p1 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cp + 4));
                const __m128i p2 = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(cp + 8));
                // Each texel is doubled so one blend makes two phases: 0 and 1 mix texels m - 1
                // and m, 2 and 3 mix m and m + 1.
                const __m128i a0 = _mm_unpacklo_epi64(p0, p0), a1 = _mm_unpacklo_epi64(p1, p1), a2 = _mm_unpacklo_epi64(p2, p2);
                _mm_storeu_si128(reinterpret_cast<__m128i*>(out + 16 * (size_t)m),
                                 _mm_packus_epi16(mix(a0, a1, wl[0], wr[0]), mix(a1, a2, wl[1], wr[1])));
            }
        }
#else
        for (int m = 0; m < w; ++m)
            for (int jj = 0; jj < F; ++jj) {
                const uint16_t* l = cols.data() + 4 * (size_t)(m + 1 + base[jj]);
                const uint32_t f = weight[jj];
                for (int ch = 0; ch < 4; ++ch)
                    out[4 * ((size_t)F * m + jj) + ch] = (uint8_t)((l[ch] * (256 - f) + l[4 + ch] * f + 128) >> 8);
            }
#endif
    }
}

} // namespace

void CopyRect(const Bitmap& src, const RectInt& srcRect, Bitmap& dst, int dstX, int dstY) {
    // The offset below is taken from the unclipped rectangle, so what is cut off here shifts
    // nothing: srcRect.x -2 with width 5 and dstX 0 leaves source columns 0 to 2, which land at 2
    // to 4.
    RectInt from = srcRect.Intersect({0, 0, src.Width(), src.Height()});
    if (from.Empty()) return;
    // Shift into destination space, clip there, and shift back.
    const int ox = dstX - srcRect.x, oy = dstY - srcRect.y;
    RectInt to = RectInt{from.x + ox, from.y + oy, from.width, from.height}.Intersect({0, 0, dst.Width(), dst.Height()});
    if (to.Empty()) return;
    for (int y = 0; y < to.height; ++y) {
        const Color32* s = src.Row(to.y - oy + y) + (to.x - ox);
        // memmove, as the two spans can overlap within a row when src and dst are the same
        // picture.
        std::memmove(dst.Row(to.y + y) + to.x, s, sizeof(Color32) * (size_t)to.width);
    }
}

// The result has the clipped size, not the requested one: a rect 10 wide at x -3 gives 7 columns
// of a picture at least that wide.
Bitmap Crop(const Bitmap& src, const RectInt& rect) {
    RectInt r = rect.Intersect({0, 0, src.Width(), src.Height()});
    if (r.Empty()) return {};
    Bitmap out = Bitmap::ForOverwrite(r.width, r.height);
    CopyRect(src, r, out, 0, 0);
    return out;
}

void Downsample(const Bitmap& src, Bitmap& dst, int factor) {
    if (src.Empty()) {
        dst.Resize(0, 0);
        return;
    }
    if (factor < 2) {
        if (&dst != &src) dst = src;
        return;
    }
    // Rounds up, so a partial block at the right or bottom edge still gets a pixel: width 5 with
    // factor 2 gives 3.
    const int w = (src.Width() + factor - 1) / factor, h = (src.Height() + factor - 1) / factor;
    // In place, resizing dst would destroy the source, so the work is done from a copy.
    if (&dst == &src) {
        Bitmap copy = src;
        Downsample(copy, dst, factor);
        return;
    }
    if (dst.Width() != w || dst.Height() != h) dst.ResizeForOverwrite(w, h);
    // The fast paths need whole blocks; sizes with a remainder go to the general loop below, which
    // averages partial ones.
    if (factor == 2 && src.Width() % 2 == 0 && src.Height() % 2 == 0) {
        for (int y = 0; y < h; ++y) HalveRows(src.Row(2 * y), src.Row(2 * y + 1), dst.Row(y), w);
        return;
    }
    if (factor == 4 && src.Width() % 4 == 0 && src.Height() % 4 == 0) {
        for (int y = 0; y < h; ++y) {
            const Color32* const rows[4] = {src.Row(4 * y), src.Row(4 * y + 1), src.Row(4 * y + 2), src.Row(4 * y + 3)};
            QuarterRows(rows, dst.Row(y), w);
        }
        return;
    }
    thread_local std::vector<uint32_t> sums;  // kept between calls: post chains run every frame
    sums.resize((size_t)w * 4);
    for (int y = 0; y < h; ++y) {
        std::fill(sums.begin(), sums.end(), 0u);
        const int y0 = y * factor, y1 = std::min(src.Height(), y0 + factor);
        for (int sy = y0; sy < y1; ++sy) {
            const Color32* row = src.Row(sy);
            for (int sx = 0; sx < src.Width(); ++sx) {
                uint32_t* acc = &sums[(size_t)(sx / factor) * 4];
                acc[0] += row[sx].r;
                acc[1] += row[sx].g;
                acc[2] += row[sx].b;
                acc[3] += row[sx].a;
            }
        }
        Color32* out = dst.Row(y);
        for (int x = 0; x < w; ++x) {
            // Pixels really in the block. With width 5, factor 2 and two rows, x 2 covers min(5,
            // 6) - 4 = 1 column, so n is 2 and a sum of 5 gives (5 + 1) / 2 = 3.
            const uint32_t n = (uint32_t)((std::min(src.Width(), (x + 1) * factor) - x * factor) * (y1 - y0));
            const uint32_t* acc = &sums[(size_t)x * 4];
            auto avg = [n](uint32_t s) { return (uint8_t)((s + n / 2) / n); };
            out[x] = {avg(acc[0]), avg(acc[1]), avg(acc[2]), avg(acc[3])};
        }
    }
}

void Upsample(const Bitmap& src, Bitmap& dst) {
    if (src.Empty()) return;
    if (dst.Empty()) dst.ResizeForOverwrite(src.Width(), src.Height());
    if (&dst == &src) return;
    for (int f : {2, 4})
        if (dst.Width() == f * src.Width() && dst.Height() == f * src.Height()) {
            ScaleUp(src, dst, f);
            return;
        }
    detail::SpanTexture t;
    t.pixels = src.Data();
    t.width = src.Width();
    t.height = src.Height();
    t.bilinear = true;
    // Texel position of a pixel centre: (x + 0.5) * src / dst - 0.5, in 16.16.
    const int64_t du = ((int64_t)src.Width() << 16) / dst.Width();
    const int64_t dv = ((int64_t)src.Height() << 16) / dst.Height();
    // From 100 to 300 pixels du is 21845 and u0 is 10922 - 32768 = -21846, about a third of a
    // texel before the first centre.
    const int64_t u0 = du / 2 - 32768;
    Color32 buf[detail::kSpanChunk];
    for (int y = 0; y < dst.Height(); ++y) {
        const int64_t v = dv / 2 - 32768 + dv * y;
        Color32* out = dst.Row(y);
        for (int x = 0; x < dst.Width(); x += detail::kSpanChunk) {
            const int n = std::min(detail::kSpanChunk, dst.Width() - x);
            const Color32* p = detail::SampleSpan(t, u0 + du * x, v, du, 0, n, buf);
            std::memcpy(out + x, p, sizeof(Color32) * (size_t)n);
        }
    }
}

void Tint(Bitmap& image, Color32 color) { Tint(image, {0, 0, image.Width(), image.Height()}, color); }

void Tint(Bitmap& image, const RectInt& region, Color32 color) {
    const RectInt r = region.Intersect({0, 0, image.Width(), image.Height()});
    // White changes nothing in a tint, so the row loop is skipped.
    if (r.Empty() || color == Color32{255, 255, 255, 255}) return;
    for (int y = r.y; y < r.yMax(); ++y) {
        Color32* row = image.Row(y) + r.x;
        detail::TintSpan(row, row, r.width, color);
    }
}

void FillBlend(Bitmap& image, const RectInt& region, Color32 color, BlendMode mode) {
    const RectInt r = region.Intersect({0, 0, image.Width(), image.Height()});
    if (r.Empty()) return;
    Color32 chunk[detail::kSpanChunk];
    // One run of the colour is filled once and blended over each row piece by piece; the last
    // piece is cut to the width that remains.
    std::fill(std::begin(chunk), std::end(chunk), color);
    for (int y = r.y; y < r.yMax(); ++y) {
        Color32* row = image.Row(y) + r.x;
        for (int x = 0; x < r.width; x += detail::kSpanChunk)
            detail::BlendSpan(mode, row + x, chunk, std::min(detail::kSpanChunk, r.width - x));
    }
}

} // namespace eng::ImageOps
