#pragma once
// The passes of fused rows (SampleBlendSpan), internal to
// engine/render/detail. A chunk of a run along one texture row first blends
// the two texture rows into a row of texel columns (Columns), then each
// pixel blends its two columns and, tinted, into the target (Pixels). The
// Avx2 functions may only run when BestSpanLevel() is Avx2.

#include "engine/render/detail/SpanOps.h"

#include <algorithm>
#include <cstdint>

// The 256-bit loops exist where the compiler can target AVX2 per function.
#if defined(__SSE2__) && defined(__GNUC__)
#define GK_SPAN_AVX2 1
#endif

namespace eng::detail {

constexpr int kRowChunk = 128;                  // pixels per pass over the columns
constexpr int64_t kMaxStep = 2 << 16;           // texels per pixel the fused rows take
constexpr int kMaxColumns = 2 * kRowChunk + 2;  // columns one chunk can touch at that step

inline int ClampIndex(int64_t i, int last) { return i < 0 ? 0 : (i > last ? last : (int)i); }

inline bool ClearTexels(const Color32* r0, const Color32* r1, int x) { return r0[x].a == 0 && r1[x].a == 0; }

// The column pass of one chunk: lerped[4k..4k+3] = texture column cmin + k
// (clamped) blended between the two rows, as 16-bit r, g, b, a.
struct Columns {
    const Color32* r0;  // the texture row at v, clamped
    const Color32* r1;  // the row below, clamped
    uint32_t fy;        // weight of r1, 0..255
    int width;          // of the texture
    int64_t cmin;       // texture column of lerped[0]; may lie outside the texture
    int count;          // columns to fill
    uint16_t* lerped;

    // One column, clamped to the texture.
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

// First and last texture column in [a, b] (inside the texture) whose texel
// has non-zero alpha in either row; false when there is none.
bool NonClearColumnsSse2(const Color32* r0, const Color32* r1, int a, int b, int& first, int& last);
bool NonClearColumnsAvx2(const Color32* r0, const Color32* r1, int a, int b, int& first, int& last);

// Every column of c.
void RunColumnsSse2(const Columns& c);
void RunColumnsAvx2(const Columns& c);
// Four columns from buffer position k, all inside the texture.
void ColumnsSse2(const Columns& c, int k);

// n pixels from the columns into dst: u is relative to the first column
// (16.16), du the step; samples times tint when tinted, then blended by mode
// (not Replace).
void PixelsSse2(BlendMode mode, bool tinted, const uint16_t* lerped, int64_t u, int64_t du, int n, Color32* dst,
                Color32 tint);
void PixelsAvx2(BlendMode mode, bool tinted, const uint16_t* lerped, int64_t u, int64_t du, int n, Color32* dst,
                Color32 tint);

} // namespace eng::detail
