#include "engine/render/Rasterizer.h"

#include "engine/core/Log.h"
#include "engine/render/BitmapPool.h"
#include "engine/render/detail/PixelMath.h"
#include "engine/render/detail/SpanOps.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <string>

namespace eng {

// Sections: span sinks (colour, mask), triangle setup and edge walking,
// guard-band clipping, draw calls, blits.

using PreparedVertex = Rasterizer::PreparedVertex;

namespace {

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
inline int64_t RoundToInt64(double v) { return (int64_t)(v >= 0.0 ? v + 0.5 : v - 0.5); }

inline int64_t ToFixed16(double v) { return RoundToInt64(std::clamp(v, -1.0e14, 1.0e14) * 65536.0); }

// Colour channels carry +0.5 so that the truncating >> 16 of the inner loops rounds.
inline int32_t ColorFixed(double v) { return (int32_t)RoundToInt64((std::clamp(v, 0.0, 255.0) + 0.5) * 65536.0); }

inline int32_t ColorStep(double v) { return (int32_t)RoundToInt64(std::clamp(v, -65536.0, 65536.0) * 65536.0); }

// A scratch run of pixels; left uninitialised (Color32 is an implicit-lifetime aggregate).
struct Chunk {
    alignas(16) unsigned char bytes[sizeof(Color32) * detail::kSpanChunk];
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

detail::SpanTexture ToSpanTexture(const TextureView& v) {
    detail::SpanTexture t;
    if (!v.Valid()) return t;
    t.pixels = v.image->Data();
    t.width = v.image->Width();
    t.height = v.image->Height();
    t.bilinear = v.filter == FilterMode::Bilinear;
    t.repeat = v.wrap == WrapMode::Repeat;
    return t;
}

// ---- span sinks ----

struct ColorSink {
    Bitmap* target = nullptr;
    detail::SpanTexture tex;
    bool hasTexture = false;
    BlendMode blend = BlendMode::Alpha;
    const AlphaMask* mask = nullptr;
    const PixelFunction* function = nullptr;
    PixelInput input;
    double invW = 1.0, invH = 1.0, texelOffset = 0.0;
    long* pixels = nullptr;

    // per triangle
    bool flat = true;
    bool white = true;
    Color32 flatColor{255, 255, 255, 255};

    // Whether spans need their colour start (gradients and pixel shaders do).
    bool NeedsColor() const { return !flat || function != nullptr; }

    // Unscaled, texel-aligned rectangles (glyphs, pixel-exact sprites) read
    // texture rows in place: the same pointers and blends as Span, without
    // the per-row set-up. start is the span start of row jMin; tStep the
    // texel step per row (+-1 texel). False when the rectangle is not such a copy.
    bool DirectRows(int x, int jMin, int jMax, int n, const SpanStart& start, int64_t tStep) {
        if (!hasTexture || function || mask || !flat) return false;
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
            if (white) detail::BlendSpan(blend, dst, src, n);
            else detail::BlendSpanTinted(blend, dst, src, n, flatColor);
        }
        return true;
    }

    Chunk chunk;
    const Color32* whiteChunk = WhiteChunk();
    Chunk flatStorage;  // the flat colour, for untextured draws
    Color32* flatChunk = flatStorage.get();

    static const Color32* WhiteChunk() {
        static const auto white = [] {
            std::array<Color32, detail::kSpanChunk> w;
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
            if (!hasTexture) std::fill(flatChunk, flatChunk + detail::kSpanChunk, a);
        }
    }

    void Span(int x, int y, int n, const SpanStart& s) {
        Color32* dst = target->Row(y) + x;
        const uint8_t* m = mask ? mask->Row(y) + x : nullptr;
        const bool maskAll = blend == BlendMode::Premultiplied;
        int64_t u = s.s, v = s.t;
        int32_t c[4] = {s.c[0], s.c[1], s.c[2], s.c[3]};
        *pixels += n;
        while (n > 0) {
            const int k = std::min(n, detail::kSpanChunk);
            Color32* buf = chunk.get();
            const Color32* src = hasTexture ? detail::SampleSpan(tex, u, v, s.ds, s.dt, k, buf) : whiteChunk;
            if (function) {
                Shade(src, buf, k, x, y, u, v, s, c);
                src = buf;
            } else if (!flat) {
                detail::TintSpanGradient(src, buf, k, c, s.dc);
                src = buf;
            } else if (!white) {
                if (!hasTexture) {
                    src = flatChunk;
                } else if (!m) {
                    detail::BlendSpanTinted(blend, dst, src, k, flatColor);
                    src = nullptr;
                } else {
                    detail::TintSpan(src, buf, k, flatColor);
                    src = buf;
                }
            }
            if (src && m) {
                detail::MaskSpan(src, buf, k, m, maskAll);
                src = buf;
                m += k;
            }
            if (src) detail::BlendSpan(blend, dst, src, k);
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
    detail::SpanTexture tex;
    bool hasTexture = false;
    MaskOp op = MaskOp::Replace;
    long* pixels = nullptr;
    bool flat = true;
    uint8_t flatAlpha = 255;
    Chunk chunk;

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
            const int k = std::min(n, detail::kSpanChunk);
            Color32* buf = chunk.get();
            const Color32* src = hasTexture ? detail::SampleSpan(tex, u, v, s.ds, s.dt, k, buf) : nullptr;
            for (int i = 0; i < k; ++i) {
                uint32_t tint = flat ? flatAlpha : (uint32_t)std::clamp((a + s.dc[3] * i) >> 16, 0, 255);
                uint8_t cov = src ? detail::Mul255(src[i].a, tint) : (uint8_t)tint;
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

// ceil(N / d) kept up to date while N steps by a constant each row; d > 0.
struct CeilStepper {
    int64_t q = 0, r = 0, d = 1, qs = 0, rs = 0;
    void Init(int64_t n, int64_t divisor, int64_t step) {
        d = divisor;
        q = detail::CeilDiv(n, d);
        r = q * d - n;
        qs = detail::FloorDiv(step, d);
        rs = step - qs * d;
    }
    void Next() {
        int64_t t = rs - r;
        if (t > 0) {
            q += qs + 1;
            r = d - t;
        } else {
            q += qs;
            r = -t;
        }
    }
};

// E(i, j) = a*i + b*j + c over pixel indices, with the pixel-centre offset
// folded into c; pixel (i, j) is inside when E >= t.
struct EdgeFunction {
    int64_t a = 0, b = 0, c = 0, t = 0;
    CeilStepper bound;
};

PreparedVertex LerpVertex(const PreparedVertex& p, const PreparedVertex& q, double f) {
    PreparedVertex r;
    r.x = p.x + (q.x - p.x) * f;
    r.y = p.y + (q.y - p.y) * f;
    r.s = p.s + (q.s - p.s) * f;
    r.t = p.t + (q.t - p.t) * f;
    for (int i = 0; i < 4; ++i) r.c[i] = std::round(p.c[i] + (q.c[i] - p.c[i]) * f);
    return r;
}

bool Before(const PreparedVertex& p, const PreparedVertex& q) { return p.x < q.x || (p.x == q.x && p.y < q.y); }

} // namespace

// ---- triangle setup and edge walking ----

namespace {

// Attribute planes over snapped positions: A(x, y) = base + dx * x + dy * y,
// evaluated at pixel centres.
struct Planes {
    struct Plane {
        double base = 0, dx = 0, dy = 0;
        double At(double x, double y) const { return base + dx * x + dy * y; }
    };
    Plane s, t, c[4];

    // From three points (pixels) and their attributes.
    void Fit(const double px[3], const double py[3], const PreparedVertex* const v[3]) {
        const double dx1 = px[1] - px[0], dy1 = py[1] - py[0];
        const double dx2 = px[2] - px[0], dy2 = py[2] - py[0];
        const double det = dx1 * dy2 - dx2 * dy1;
        auto fit = [&](double a0, double a1, double a2) {
            Plane p;
            p.dx = ((a1 - a0) * dy2 - (a2 - a0) * dy1) / det;
            p.dy = ((a2 - a0) * dx1 - (a1 - a0) * dx2) / det;
            p.base = a0 - p.dx * px[0] - p.dy * py[0];
            return p;
        };
        s = fit(v[0]->s, v[1]->s, v[2]->s);
        t = fit(v[0]->t, v[1]->t, v[2]->t);
        for (int i = 0; i < 4; ++i) c[i] = fit(v[0]->c[i], v[1]->c[i], v[2]->c[i]);
    }

    void Steps(SpanStart& span) const {
        span.ds = ToFixed16(s.dx);
        span.dt = ToFixed16(t.dx);
        for (int i = 0; i < 4; ++i) span.dc[i] = ColorStep(c[i].dx);
    }

    // The span start at pixel (i, j).
    void Start(int64_t i, int64_t j, bool color, SpanStart& span) const {
        const double x = (double)i + 0.5, y = (double)j + 0.5;
        span.s = ToFixed16(s.At(x, y));
        span.t = ToFixed16(t.At(x, y));
        if (color)
            for (int k = 0; k < 4; ++k) span.c[k] = ColorFixed(c[k].At(x, y));
    }
};

bool OutsideGuard(const PreparedVertex& p) {
    return !(std::fabs(p.x) <= kGuardLimit && std::fabs(p.y) <= kGuardLimit);  // also NaN
}

} // namespace

template <class Sink>
void Rasterizer::RasterTriangle(const PreparedVertex& A, const PreparedVertex& B, const PreparedVertex& C,
                                const RectInt& clip, Sink& sink) {
    const PreparedVertex* v[3] = {&A, &B, &C};
    for (const PreparedVertex* p : v) {
        if (!std::isfinite(p->x) || !std::isfinite(p->y)) return;
    }
    if (OutsideGuard(A) || OutsideGuard(B) || OutsideGuard(C)) {
        PreparedVertex tri[3] = {A, B, C};
        RasterClipped(tri, clip, sink);
        return;
    }
    int64_t X[3], Y[3];
    for (int k = 0; k < 3; ++k) {
        X[k] = RoundToInt64(v[k]->x * kSub);
        Y[k] = RoundToInt64(v[k]->y * kSub);
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
    if (area == 0) return;
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
    }
    const int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    const int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    const int64_t iMin = std::max<int64_t>(clip.x, detail::CeilDiv(minX - kHalfSub, kSub));
    const int64_t iMax = std::min<int64_t>(clip.xMax(), detail::FloorDiv(maxX - kHalfSub, kSub) + 1);
    const int64_t jMin = std::max<int64_t>(clip.y, detail::CeilDiv(minY - kHalfSub, kSub));
    const int64_t jMax = std::min<int64_t>(clip.yMax(), detail::FloorDiv(maxY - kHalfSub, kSub) + 1);
    if (iMin >= iMax || jMin >= jMax) return;
    ++stats.triangles;

    EdgeFunction edges[3];
    for (int k = 0; k < 3; ++k) {
        const int p = k, q = (k + 1) % 3;
        const int64_t dx = X[q] - X[p], dy = Y[q] - Y[p];
        EdgeFunction& e = edges[k];
        e.a = -kSub * dy;
        e.b = kSub * dx;
        e.c = dx * (kHalfSub - Y[p]) - dy * (kHalfSub - X[p]);
        const bool topLeft = e.a > 0 || (e.a == 0 && e.b > 0);
        e.t = topLeft ? 0 : 1;
        // N(j) = t - c - b*j; a > 0 bounds i from below by ceil(N / a), a < 0
        // from above by 1 - ceil(N / -a) (exclusive).
        if (e.a != 0) e.bound.Init(e.t - e.c - e.b * jMin, e.a > 0 ? e.a : -e.a, -e.b);
    }

    const double px[3] = {(double)X[0] / kSub, (double)X[1] / kSub, (double)X[2] / kSub};
    const double py[3] = {(double)Y[0] / kSub, (double)Y[1] / kSub, (double)Y[2] / kSub};
    Planes planes;
    planes.Fit(px, py, v);
    sink.Triangle(v);
    const bool color = sink.NeedsColor();
    SpanStart span;
    planes.Steps(span);

    for (int64_t j = jMin; j < jMax; ++j) {
        int64_t lo = iMin, hi = iMax;
        for (EdgeFunction& e : edges) {
            if (e.a > 0) {
                lo = std::max(lo, e.bound.q);
                e.bound.Next();
            } else if (e.a < 0) {
                hi = std::min(hi, 1 - e.bound.q);
                e.bound.Next();
            } else if (e.b * j + e.c < e.t) {
                hi = lo;
            }
        }
        if (lo >= hi) continue;
        planes.Start(lo, j, color, span);
        sink.Span((int)lo, (int)j, (int)(hi - lo), span);
    }
}

// Two triangles that make an axis-aligned rectangle with affine attributes
// cover exactly the pixels whose centres lie in [x0, x1) x [y0, y1) (the
// top-left rule gives each diagonal pixel to one of them), so the pair is
// drawn as one span per row. Returns false when the pair is not such a quad.
template <class Sink>
bool Rasterizer::RasterRect(const PreparedVertex* const q[4], const RectInt& clip, Sink& sink) {
    // q[0], q[2] are the shared diagonal; q[1], q[3] the other corners.
    int64_t X[4], Y[4];
    for (int k = 0; k < 4; ++k) {
        if (OutsideGuard(*q[k])) return false;
        X[k] = RoundToInt64(q[k]->x * kSub);
        Y[k] = RoundToInt64(q[k]->y * kSub);
    }
    // Opposite corners across the diagonal, the others on its two sides.
    if (X[0] == X[2] || Y[0] == Y[2]) return false;
    const bool firstSharesX = X[1] == X[0] && Y[1] == Y[2] && X[3] == X[2] && Y[3] == Y[0];
    const bool firstSharesY = Y[1] == Y[0] && X[1] == X[2] && Y[3] == Y[2] && X[3] == X[0];
    if (!firstSharesX && !firstSharesY) return false;
    auto affine = [&](double a0, double a1, double a2, double a3) { return a0 + a2 == a1 + a3; };
    if (!affine(q[0]->s, q[1]->s, q[2]->s, q[3]->s) || !affine(q[0]->t, q[1]->t, q[2]->t, q[3]->t)) return false;
    for (int i = 0; i < 4; ++i)
        if (!affine(q[0]->c[i], q[1]->c[i], q[2]->c[i], q[3]->c[i])) return false;

    const int64_t minX = std::min(X[0], X[2]), maxX = std::max(X[0], X[2]);
    const int64_t minY = std::min(Y[0], Y[2]), maxY = std::max(Y[0], Y[2]);
    const int64_t iMin = std::max<int64_t>(clip.x, detail::CeilDiv(minX - kHalfSub, kSub));
    const int64_t iMax = std::min<int64_t>(clip.xMax(), detail::CeilDiv(maxX - kHalfSub, kSub));
    const int64_t jMin = std::max<int64_t>(clip.y, detail::CeilDiv(minY - kHalfSub, kSub));
    const int64_t jMax = std::min<int64_t>(clip.yMax(), detail::CeilDiv(maxY - kHalfSub, kSub));
    if (iMin >= iMax || jMin >= jMax) return true;
    stats.triangles += 2;

    const PreparedVertex* const v[3] = {q[0], q[1], q[2]};
    const double px[3] = {(double)X[0] / kSub, (double)X[1] / kSub, (double)X[2] / kSub};
    const double py[3] = {(double)Y[0] / kSub, (double)Y[1] / kSub, (double)Y[2] / kSub};
    Planes planes;
    planes.Fit(px, py, v);
    sink.Triangle(v);
    const bool color = sink.NeedsColor();
    SpanStart span;
    planes.Steps(span);
    if constexpr (requires { sink.DirectRows(0, 0, 0, 0, span, 0); }) {
        if (planes.s.dy == 0.0 && std::fabs(planes.t.dy) == 1.0) {
            planes.Start(iMin, jMin, false, span);
            if (sink.DirectRows((int)iMin, (int)jMin, (int)jMax, (int)(iMax - iMin), span, planes.t.dy > 0 ? 65536 : -65536))
                return true;
        }
    }
    for (int64_t j = jMin; j < jMax; ++j) {
        planes.Start(iMin, j, color, span);
        sink.Span((int)iMin, (int)j, (int)(iMax - iMin), span);
    }
    return true;
}

// ---- guard-band clipping ----

template <class Sink>
void Rasterizer::RasterClipped(const PreparedVertex* tri, const RectInt& clip, Sink& sink) {
    // Clip against the clip rectangle grown by a margin, so the new edges fall
    // outside every drawn pixel. Each crossing is computed from the edge's
    // lower endpoint, so two triangles sharing an edge get the same points.
    const double margin = 8.0;
    const double bounds[4] = {clip.x - margin, clip.y - margin, clip.xMax() + margin, clip.yMax() + margin};
    PreparedVertex buf[2][16];
    int count = 3;
    std::copy(tri, tri + 3, buf[0]);
    int cur = 0;
    for (int side = 0; side < 4 && count > 0; ++side) {
        auto inside = [&](const PreparedVertex& p) {
            switch (side) {
            case 0: return p.x >= bounds[0];
            case 1: return p.y >= bounds[1];
            case 2: return p.x <= bounds[2];
            default: return p.y <= bounds[3];
            }
        };
        auto crossing = [&](const PreparedVertex& p, const PreparedVertex& q) {
            const PreparedVertex& a = Before(p, q) ? p : q;
            const PreparedVertex& b = Before(p, q) ? q : p;
            const bool vertical = side == 0 || side == 2;
            const double edge = bounds[side];
            const double f = vertical ? (edge - a.x) / (b.x - a.x) : (edge - a.y) / (b.y - a.y);
            PreparedVertex r = LerpVertex(a, b, f);
            if (vertical) r.x = edge; else r.y = edge;
            return r;
        };
        int out = 0;
        const PreparedVertex* in = buf[cur];
        PreparedVertex* dst = buf[cur ^ 1];
        for (int i = 0; i < count; ++i) {
            const PreparedVertex& p = in[i];
            const PreparedVertex& q = in[(i + 1) % count];
            const bool pin = inside(p), qin = inside(q);
            if (pin) dst[out++] = p;
            if (pin != qin) dst[out++] = crossing(p, q);
        }
        count = out;
        cur ^= 1;
    }
    for (int i = 1; i + 1 < count; ++i) RasterTriangle(buf[cur][0], buf[cur][i], buf[cur][i + 1], clip, sink);
}

// ---- draw calls ----

namespace {

struct Resolved {
    TextureView texture;
    Shader::Kind kind = Shader::Kind::TextureTint;
    BlendMode blend = BlendMode::Alpha;
    Color32 tint{255, 255, 255, 255};
    Vector4 st{1, 1, 0, 0};
};

Resolved Resolve(const DrawCall& call, const MaterialData& material, bool tinted) {
    Resolved r;
    if (call.shader) {
        r.kind = call.shader->GetKind();
        r.blend = r.kind == Shader::Kind::Image ? BlendMode::Alpha : call.shader->Blend();
        if (r.kind == Shader::Kind::Image) r.kind = Shader::Kind::TextureTint;
    }
    if (call.mainTexture.Valid()) {
        r.texture = call.mainTexture;
    } else if (const TexturePtr& t = material.MainTexture(); t && !t->image.Empty()) {
        r.texture = t->View();
    }
    if (tinted || r.kind == Shader::Kind::TextureTint) r.tint = Color32::FromColor(material.MainColor());
    r.st = material.GetVector(MaterialData::MainTexStId(), Vector4(1, 1, 0, 0));
    return r;
}

void PrepareVertices(const DrawCall& call, const Resolved& r, bool applyTint, std::vector<PreparedVertex>& out) {
    const double w = r.texture.Valid() ? r.texture.image->Width() : 1.0;
    const double h = r.texture.Valid() ? r.texture.image->Height() : 1.0;
    const double offset = r.texture.Valid() && r.texture.filter == FilterMode::Bilinear ? 0.5 : 0.0;
    const bool premultiply = applyTint && r.blend == BlendMode::Premultiplied;
    auto snap = [](double v) { return std::isfinite(v) ? std::round(v * 256.0) / 256.0 : 0.0; };
    out.resize(call.vertices.size());
    for (size_t i = 0; i < call.vertices.size(); ++i) {
        const Vertex& src = call.vertices[i];
        PreparedVertex& p = out[i];
        if (call.toPixels) {
            Vector4 q = (*call.toPixels) * Vector4(src.position.x, src.position.y, 0.0f, 1.0f);
            p.x = q.x;
            p.y = q.y;
        } else {
            p.x = src.position.x;
            p.y = src.position.y;
        }
        const double u = (double)src.uv.x * r.st.x + r.st.z;
        const double v = (double)src.uv.y * r.st.y + r.st.w;
        p.s = snap(u * w - offset);
        p.t = snap((1.0 - v) * h - offset);
        Color32 c = src.color;
        if (applyTint) {
            c = {detail::Mul255(c.r, r.tint.r), detail::Mul255(c.g, r.tint.g), detail::Mul255(c.b, r.tint.b),
                 detail::Mul255(c.a, r.tint.a)};
        }
        if (premultiply) c = {detail::Mul255(c.r, c.a), detail::Mul255(c.g, c.a), detail::Mul255(c.b, c.a), c.a};
        p.c[0] = c.r;
        p.c[1] = c.g;
        p.c[2] = c.b;
        p.c[3] = c.a;
    }
}

const MaterialData& NoMaterial() {
    static const MaterialData none;
    return none;
}

} // namespace

template <class Sink>
void Rasterizer::RasterTriangles(const DrawCall& call, const RectInt& clip, Sink& sink, const char* what) {
    const size_t nv = call.vertices.size();
    size_t bad = 0;
    if (call.indices.empty()) {
        for (size_t i = 0; i + 2 < nv; i += 3) RasterTriangle(prepared[i], prepared[i + 1], prepared[i + 2], clip, sink);
    } else {
        const size_t n = call.indices.size() - call.indices.size() % 3;
        for (size_t i = 0; i < n; i += 3) {
            const uint32_t a = call.indices[i], b = call.indices[i + 1], c = call.indices[i + 2];
            if (a >= nv || b >= nv || c >= nv) {
                ++bad;
                continue;
            }
            if (i + 5 < n) {
                // Sprites and glyphs: (a, b, c) then (c, d, a).
                const uint32_t d = call.indices[i + 4];
                if (call.indices[i + 3] == c && call.indices[i + 5] == a && d < nv) {
                    const PreparedVertex* q[4] = {&prepared[a], &prepared[b], &prepared[c], &prepared[d]};
                    if (RasterRect(q, clip, sink)) {
                        i += 3;
                        continue;
                    }
                }
            }
            RasterTriangle(prepared[a], prepared[b], prepared[c], clip, sink);
        }
    }
    if (bad) {
        Log::Error(std::string("Rasterizer: ") + what + " skipped " + std::to_string(bad) +
                   " triangle(s) whose indices pass the " + std::to_string(nv) + " vertices");
    }
}

namespace {

RectInt ClipFor(int width, int height, const RasterState& state, int maskW, int maskH, bool useMask) {
    RectInt clip{0, 0, width, height};
    if (state.clip) clip = clip.Intersect(*state.clip);
    if (useMask) clip = clip.Intersect(RectInt{0, 0, maskW, maskH});
    return clip;
}

} // namespace

void Rasterizer::Draw(Bitmap& target, const DrawCall& call, const RasterState& state) {
    if (target.Empty() || call.vertices.empty()) return;
    const AlphaMask* mask = state.mask && !state.mask->Empty() ? state.mask : nullptr;
    if (state.mask && !mask) return;  // an empty mask hides everything
    const RectInt clip = ClipFor(target.Width(), target.Height(), state, mask ? mask->Width() : 0,
                                 mask ? mask->Height() : 0, mask != nullptr);
    if (clip.Empty()) return;
    const MaterialData& material = call.material ? *call.material : NoMaterial();
    const Resolved r = Resolve(call, material, false);
    const bool custom = r.kind == Shader::Kind::Pixel;

    ColorSink sink;
    sink.target = &target;
    sink.tex = ToSpanTexture(r.texture);
    sink.hasTexture = r.texture.Valid();
    sink.blend = r.blend;
    sink.mask = mask;
    sink.pixels = &stats.pixels;
    PixelFunction bound;
    if (custom) {
        if (const PixelFunction& f = call.shader->Function()) {
            sink.function = &f;
        } else {
            bound = call.shader->Bind(material);
            sink.function = bound ? &bound : nullptr;
        }
        sink.input.material = &material;
        sink.input.mainTexture = r.texture;
        sink.input.targetSize = {(float)target.Width(), (float)target.Height()};
        sink.invW = sink.hasTexture ? 1.0 / r.texture.image->Width() : 1.0;
        sink.invH = sink.hasTexture ? 1.0 / r.texture.image->Height() : 1.0;
        sink.texelOffset = sink.hasTexture && r.texture.filter == FilterMode::Bilinear ? 0.5 : 0.0;
    }
    PrepareVertices(call, r, !custom, prepared);
    RasterTriangles(call, clip, sink, "draw");
}

void Rasterizer::DrawToMask(AlphaMask& mask, const DrawCall& call, MaskOp op, const RasterState& state) {
    if (mask.Empty() || call.vertices.empty()) return;
    const RectInt clip = ClipFor(mask.Width(), mask.Height(), state, 0, 0, false);
    if (clip.Empty()) return;
    const MaterialData& material = call.material ? *call.material : NoMaterial();
    DrawCall plain = call;
    plain.shader = nullptr;
    Resolved r = Resolve(plain, material, true);
    r.blend = BlendMode::Alpha;
    MaskSink sink;
    sink.mask = &mask;
    sink.tex = ToSpanTexture(r.texture);
    sink.hasTexture = r.texture.Valid();
    sink.op = op;
    sink.pixels = &stats.pixels;
    PrepareVertices(plain, r, true, prepared);
    RasterTriangles(plain, clip, sink, "mask draw");
}

// ---- blits ----

void Rasterizer::Blit(const Bitmap& source, Bitmap& destination, const Shader* shader, const MaterialData* material,
                      BitmapPool* pool) {
    if (source.Empty()) return;
    if (destination.Empty()) destination.Resize(source.Width(), source.Height());
    BitmapPool local;
    BitmapPool& temps = pool ? *pool : local;
    if (&source == &destination) {
        std::unique_ptr<Bitmap> copy = temps.Get(source.Width(), source.Height());
        std::memcpy(copy->Data(), source.Data(), sizeof(Color32) * (size_t)source.Width() * source.Height());
        Blit(*copy, destination, shader, material, &temps);
        temps.Release(std::move(copy));
        return;
    }
    const bool sameSize = source.Width() == destination.Width() && source.Height() == destination.Height();
    const MaterialData& mat = material ? *material : NoMaterial();
    if (shader && shader->GetKind() == Shader::Kind::Image) {
        if (sameSize) {
            shader->Pass()(source, destination, mat, temps);
            return;
        }
        std::unique_ptr<Bitmap> tmp = temps.Get(source.Width(), source.Height());
        shader->Pass()(source, *tmp, mat, temps);
        Blit(*tmp, destination, nullptr, nullptr, &temps);
        temps.Release(std::move(tmp));
        return;
    }
    if (!shader && sameSize) {
        std::memcpy(destination.Data(), source.Data(), sizeof(Color32) * (size_t)source.Width() * source.Height());
        return;
    }
    static const ShaderPtr copyShader = Shader::MakeTextureTint("Hidden/BlitCopy", BlendMode::Replace);
    const float w = (float)destination.Width(), h = (float)destination.Height();
    const Vertex quad[4] = {
        {{0, 0}, {0, 1}, {255, 255, 255, 255}},
        {{w, 0}, {1, 1}, {255, 255, 255, 255}},
        {{w, h}, {1, 0}, {255, 255, 255, 255}},
        {{0, h}, {0, 0}, {255, 255, 255, 255}},
    };
    static const uint32_t indices[6] = {0, 1, 2, 0, 2, 3};
    DrawCall call;
    call.vertices = quad;
    call.indices = indices;
    call.shader = shader ? shader : copyShader.get();
    call.material = shader ? material : nullptr;
    call.mainTexture = TextureView{&source, FilterMode::Bilinear, WrapMode::Clamp};
    Draw(destination, call);
}

} // namespace eng
