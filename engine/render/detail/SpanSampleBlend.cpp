#include "engine/render/detail/SpanOps.h"

#include "engine/render/detail/SpanKernels.h"

#include <algorithm>
#include <atomic>
#include <cstdint>

namespace eng::detail {

// Sections: loop levels, the definition of fused rows, the row driver,
// dispatch. The passes are in SpanRowsSse2.cpp and SpanAvx2.cpp.
//
// A fused row keeps the samples in 16-bit lanes from the bilinear filter to
// the blend. Each chunk of the run first blends the two texture rows into
// one row of texel columns (once per column, not per pixel), then every
// pixel blends its two columns and the target pixel. Pixels whose texels are
// clear (alpha 0 in both rows) at the run's ends are skipped outright: for
// every mode but Premultiplied a sample of alpha 0 leaves the target alone.

// ---- loop levels ----

namespace {

SpanLevel DetectLevel() {
#if defined(GK_SPAN_AVX2)
    __builtin_cpu_init();  // may run before the runtime's own initialisers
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

struct Sse2Kernel {
    static constexpr auto NonClearColumns = NonClearColumnsSse2;
    static constexpr auto RunColumns = RunColumnsSse2;
    static constexpr auto Pixels = PixelsSse2;
};

#if defined(GK_SPAN_AVX2)
struct Avx2Kernel {
    static constexpr auto NonClearColumns = NonClearColumnsAvx2;
    static constexpr auto RunColumns = RunColumnsAvx2;
    static constexpr auto Pixels = PixelsAvx2;
};
#endif

// ---- the row driver ----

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
        Kernel::Pixels(Mode, Tinted, lerped, uc + du * first - cols.cmin * 65536, du, end - first, dst + done + first,
                       tint);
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

// ---- dispatch ----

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
