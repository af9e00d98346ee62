#pragma once
// The span sinks of the rasteriser: what happens to one run of covered pixels
// of a row (internal to engine/render; included by the Rasterizer sources).

#include "engine/render/Rasterizer.h"
#include "engine/render/detail/PixelMath.h"
#include "engine/render/detail/SpanOps.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace eng::detail {

using PreparedVertex = Rasterizer::PreparedVertex;

constexpr int kSubBits = 8;  // positions snap to 1/256 pixel
constexpr int64_t kSub = 1 << kSubBits;
constexpr int64_t kHalfSub = kSub / 2;
// Beyond this many pixels from the origin the 64-bit edge functions could
// overflow; such triangles are clipped first.
constexpr double kGuardLimit = 2097152.0;

// Where a span starts: fixed-point texels (16.16) and colour (8.16), with
// their steps per pixel.
struct SpanStart {
    int64_t s = 0, t = 0, ds = 0, dt = 0;
    int32_t c[4] = {0, 0, 0, 0};
    int32_t dc[4] = {0, 0, 0, 0};
};

// Round to nearest (halves away from zero) without a library call: this runs per span.
inline int64_t RoundToInt64(double v) { return v == v ? (int64_t)(v >= 0.0 ? v + 0.5 : v - 0.5) : 0; }

// Texel coordinates are kept within 2^38 texels and steps within 2^24 texels
// per pixel, so starts plus steps times any run length stay far inside 64 bits
// even for garbage uvs.
inline int64_t ToFixed16(double v) { return RoundToInt64(std::clamp(v, -274877906944.0, 274877906944.0) * 65536.0); }
inline int64_t StepFixed16(double v) { return RoundToInt64(std::clamp(v, -16777216.0, 16777216.0) * 65536.0); }

// Colour channels carry +0.5 so that the truncating >> 16 of the inner loops rounds.
inline int32_t ColorFixed(double v) { return (int32_t)RoundToInt64((std::clamp(v, 0.0, 255.0) + 0.5) * 65536.0); }

// Inside a triangle colours stay within 0..255, so a step beyond 255 per
// pixel only happens on spans of one pixel; clamping keeps the sums in 32 bits.
inline int32_t ColorStep(double v) { return (int32_t)RoundToInt64(std::clamp(v, -255.0, 255.0) * 65536.0); }

// A scratch run of pixels; left uninitialised (Color32 is an implicit-lifetime aggregate).
struct Chunk {
    alignas(16) unsigned char bytes[sizeof(Color32) * kSpanChunk];
    Color32* get() { return reinterpret_cast<Color32*>(bytes); }
};

inline Color32 SafeColor32(const Color& c) {
    auto q = [](float v) {
        if (!(v > 0.0f)) return (uint8_t)0;  // also NaN
        if (v >= 1.0f) return (uint8_t)255;
        return (uint8_t)std::lround(v * 255.0f);
    };
    return {q(c.r), q(c.g), q(c.b), q(c.a)};
}

inline SpanTexture ToSpanTexture(const TextureView& v) {
    SpanTexture t;
    if (!v.Valid()) return t;
    t.pixels = v.image->Data();
    t.width = v.image->Width();
    t.height = v.image->Height();
    t.bilinear = v.filter == FilterMode::Bilinear;
    t.repeat = v.wrap == WrapMode::Repeat;
    return t;
}

struct ColorSink {
    Bitmap* target = nullptr;
    SpanTexture tex;
    bool hasTexture = false;
    bool opaqueSource = false;  // no texture, or one whose texels are all opaque
    bool fastPaths = true;      // off: the general path alone (tests compare the two)
    BlendMode blend = BlendMode::Alpha;
    const AlphaMask* mask = nullptr;
    const PixelFunction* function = nullptr;
    PixelInput input;
    double invW = 1.0, invH = 1.0, texelOffset = 0.0;
    long* pixels = nullptr;
    SpanLevel level = ActiveSpanLevel();  // read once per draw
    const SpanStages* stages = &StagesFor(level);

    // per triangle
    bool flat = true;
    bool white = true;
    Color32 flatColor{255, 255, 255, 255};
    // The mode the spans use: Replace where an opaque colour over anything
    // comes out as the colour itself (Alpha and Premultiplied with alpha 255
    // everywhere), so nothing is blended; else the draw's own.
    BlendMode spanBlend = BlendMode::Alpha;
    bool writes = false;  // spanBlend is Replace by the rule above

    // Whether spans need their colour start (gradients and pixel shaders do).
    bool NeedsColor() const { return !flat || function != nullptr; }

    // Unscaled, texel-aligned rectangles (glyphs, pixel-exact sprites) read
    // texture rows in place: the same pointers and blends as Span, without
    // the per-row set-up. start is the span start of row jMin; tStep the
    // texel step per row (+-1 texel). False when the rectangle is not such a copy.
    bool DirectRows(int x, int jMin, int jMax, int n, const SpanStart& start, int64_t tStep) {
        if (!fastPaths || !hasTexture || function || mask || !flat || level == SpanLevel::Portable) return false;
        if (start.ds != 65536 || start.dt != 0 || ((start.s | start.t) & 0xFFFF) != 0) return false;
        const int64_t x0 = start.s >> 16;
        const int64_t yFirst = start.t >> 16, yLast = (start.t + tStep * (jMax - 1 - jMin)) >> 16;
        if (x0 < 0 || x0 + n > tex.width || std::min(yFirst, yLast) < 0 || std::max(yFirst, yLast) >= tex.height)
            return false;
        *pixels += (long)n * (jMax - jMin);
        int64_t t = start.t;
        for (int j = jMin; j < jMax; ++j, t += tStep) {
            const Color32* src = tex.pixels + (size_t)(t >> 16) * tex.width + x0;
            Color32* dst = target->Row(j) + x;
            if (white && spanBlend == BlendMode::Replace) std::memcpy(static_cast<void*>(dst), src, sizeof(Color32) * (size_t)n);
            else if (white) stages->blend(spanBlend, dst, src, n);
            else stages->blendTinted(spanBlend, dst, src, n, flatColor);
        }
        return true;
    }

    Chunk chunk;
    const Color32* whiteChunk = WhiteChunk();
    Chunk flatStorage;  // the flat colour, for untextured draws
    Color32* flatChunk = flatStorage.get();

    static const Color32* WhiteChunk() {
        static const auto white = [] {
            std::array<Color32, kSpanChunk> w;
            w.fill({255, 255, 255, 255});
            return w;
        }();
        return white.data();
    }

    void Triangle(const PreparedVertex* const v[3]) {
        auto c32 = [](const PreparedVertex& p) {
            return Color32{(uint8_t)p.c[0], (uint8_t)p.c[1], (uint8_t)p.c[2], (uint8_t)p.c[3]};
        };
        Color32 a = c32(*v[0]);
        flat = a == c32(*v[1]) && a == c32(*v[2]);
        white = flat && a == Color32{255, 255, 255, 255};
        if (flat && a != flatColor) {
            flatColor = a;
            if (!hasTexture) std::fill(flatChunk, flatChunk + kSpanChunk, a);
        }
        writes = fastPaths && flat && !function && !mask &&
                 (blend == BlendMode::Replace ||
                  (flatColor.a == 255 && opaqueSource && (blend == BlendMode::Alpha || blend == BlendMode::Premultiplied)));
        spanBlend = writes ? BlendMode::Replace : blend;
    }

    // An opaque textured span that overwrites: samples (and tints) straight
    // into the target, no blending.
    void WriteSpan(Color32* dst, int n, const SpanStart& s) {
        int64_t u = s.s, v = s.t;
        while (n > 0) {
            const int k = std::min(n, kSpanChunk);
            if (white) {
                const Color32* p = stages->sample(tex, u, v, s.ds, s.dt, k, dst);
                if (p != dst) std::memcpy(static_cast<void*>(dst), p, sizeof(Color32) * (size_t)k);
            } else {
                stages->tint(stages->sample(tex, u, v, s.ds, s.dt, k, chunk.get()), dst, k, flatColor);
            }
            u += s.ds * k;
            v += s.dt * k;
            dst += k;
            n -= k;
        }
    }

    void Span(int x, int y, int n, const SpanStart& s) {
        Color32* dst = target->Row(y) + x;
        // Scaled sprites and text: sample, tint and blend in one pass.
        if (y + 1 < target->Height()) {
            const char* next = reinterpret_cast<const char*>(dst + target->Width());
            for (int k = 0; k < n * 4; k += 64) __builtin_prefetch(next + k, 1);
        }
        if (writes && hasTexture) {
            *pixels += n;
            WriteSpan(dst, n, s);
            return;
        }
        if (flat && hasTexture && !function && !mask &&
            SampleBlendSpan(blend, dst, tex, s.s, s.t, s.ds, s.dt, n, flatColor)) {
            *pixels += n;
            return;
        }
        const uint8_t* m = mask ? mask->Row(y) + x : nullptr;
        const bool maskAll = blend == BlendMode::Premultiplied;
        int64_t u = s.s, v = s.t;
        int32_t c[4] = {s.c[0], s.c[1], s.c[2], s.c[3]};
        *pixels += n;
        while (n > 0) {
            const int k = std::min(n, kSpanChunk);
            Color32* buf = chunk.get();
            const Color32* src = hasTexture ? stages->sample(tex, u, v, s.ds, s.dt, k, buf) : whiteChunk;
            if (function) {
                Shade(src, buf, k, x, y, u, v, s, c);
                src = buf;
            } else if (!flat) {
                TintSpanGradient(src, buf, k, c, s.dc);
                src = buf;
            } else if (!white) {
                if (!hasTexture) {
                    src = flatChunk;
                } else if (!m) {
                    stages->blendTinted(spanBlend, dst, src, k, flatColor);
                    src = nullptr;
                } else {
                    stages->tint(src, buf, k, flatColor);
                    src = buf;
                }
            }
            if (src && m) {
                MaskSpan(src, buf, k, m, maskAll);
                src = buf;
                m += k;
            }
            if (src) stages->blend(spanBlend, dst, src, k);
            u += s.ds * k;
            v += s.dt * k;
            for (int i = 0; i < 4; ++i) c[i] += s.dc[i] * k;
            dst += k;
            x += k;
            n -= k;
        }
    }

    void Shade(const Color32* texels, Color32* out, int k, int x, int y, int64_t u, int64_t v, const SpanStart& s,
               const int32_t* c0) {
        int32_t c[4] = {c0[0], c0[1], c0[2], c0[3]};
        input.pixel.y = (float)y + 0.5f;
        for (int i = 0; i < k; ++i) {
            input.uv.x = (float)(((double)u / 65536.0 + texelOffset) * invW);
            input.uv.y = (float)(1.0 - ((double)v / 65536.0 + texelOffset) * invH);
            constexpr float scale = 1.0f / (255.0f * 65536.0f);
            input.color = {(float)(c[0] - 32768) * scale, (float)(c[1] - 32768) * scale,
                           (float)(c[2] - 32768) * scale, (float)(c[3] - 32768) * scale};
            input.texel = texels[i].ToColor();
            input.pixel.x = (float)(x + i) + 0.5f;
            out[i] = SafeColor32((*function)(input));
            u += s.ds;
            v += s.dt;
            for (int j = 0; j < 4; ++j) c[j] += s.dc[j];
        }
    }
};

struct MaskSink {
    AlphaMask* mask = nullptr;
    SpanTexture tex;
    bool hasTexture = false;
    MaskOp op = MaskOp::Replace;
    long* pixels = nullptr;
    bool flat = true;
    uint8_t flatAlpha = 255;
    Chunk chunk;
    const SpanStages* stages = &StagesFor(ActiveSpanLevel());

    bool NeedsColor() const { return !flat; }

    void Triangle(const PreparedVertex* const v[3]) {
        uint8_t a = (uint8_t)v[0]->c[3];
        flat = a == (uint8_t)v[1]->c[3] && a == (uint8_t)v[2]->c[3];
        flatAlpha = a;
    }

    void Span(int x, int y, int n, const SpanStart& s) {
        uint8_t* dst = mask->Row(y) + x;
        int64_t u = s.s, v = s.t;
        int32_t a = s.c[3];
        *pixels += n;
        while (n > 0) {
            const int k = std::min(n, kSpanChunk);
            Color32* buf = chunk.get();
            const Color32* src = hasTexture ? stages->sample(tex, u, v, s.ds, s.dt, k, buf) : nullptr;
            for (int i = 0; i < k; ++i) {
                uint32_t tint = flat ? flatAlpha : (uint32_t)std::clamp((a + s.dc[3] * i) >> 16, 0, 255);
                uint8_t cov = src ? Mul255(src[i].a, tint) : (uint8_t)tint;
                dst[i] = op == MaskOp::Replace ? cov : std::max(dst[i], cov);
            }
            u += s.ds * k;
            v += s.dt * k;
            a += s.dc[3] * k;
            dst += k;
            n -= k;
        }
    }
};

} // namespace eng::detail
