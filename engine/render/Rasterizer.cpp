/*
 * Turns draw calls into horizontal pixel spans, which a sink blends into a bitmap or an alpha
 * mask. Draw and DrawToMask settle clip, texture, tint and blend, PrepareVertices fills the shared
 * `prepared` buffer, and RasterTriangles walks the triples. Each goes to RasterTriangle, or a pair
 * goes to RasterRect when it forms a simple quad; vertices far outside take a detour through
 * RasterClipped. Coverage is decided in integers on snapped positions, so triangles that share an
 * edge neither overlap nor leave gaps.
 */
#include "engine/render/Rasterizer.h"

#include "engine/core/Log.h"
#include "engine/render/detail/PixelMath.h"
#include "engine/render/detail/SpanOps.h"
#include "engine/render/detail/SpanSinks.h"
#include "engine/render/detail/TriangleSetup.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

// Sections: triangle rasterisation, rectangles, guard-band clipping, draw
// calls. Blits are in RasterizerBlit.cpp.

using namespace detail;

// Finds each row's span by intersecting the limits that the three edges set on x, then lets the
// sink fill it. Both windings are drawn.
template <class Sink>
void Rasterizer::RasterTriangle(const PreparedVertex& A, const PreparedVertex& B, const PreparedVertex& C,
                                const RectInt& clip, Sink& sink) {
    const PreparedVertex* v[3] = {&A, &B, &C};
    for (const PreparedVertex* p : v) {
        // NaN and infinity have no integer form, so they must go before the rounding below.
        if (!std::isfinite(p->x) || !std::isfinite(p->y)) return;
    }
    // Far vertices are cut back first, which keeps the integer products below within bounds; the
    // pieces come back through this function.
    if (OutsideGuard(A) || OutsideGuard(B) || OutsideGuard(C)) {
        PreparedVertex tri[3] = {A, B, C};
        RasterClipped(tri, clip, sink);
        return;
    }
    int64_t X[3], Y[3];
    for (int k = 0; k < 3; ++k) {
        // A vertex used by two triangles snaps to the same grid point in both, so their common
        // edge is identical.
        X[k] = RoundToInt64(v[k]->x * kSub);
        Y[k] = RoundToInt64(v[k]->y * kSub);
    }
    // Twice the signed area; being an integer, it can be compared with zero exactly.
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
    if (area == 0) return;
    // Swapping two corners makes the area positive, so the inside is on the same side of all three
    // edges.
    if (area < 0) {
        std::swap(v[1], v[2]);
        std::swap(X[1], X[2]);
        std::swap(Y[1], Y[2]);
    }
    const int64_t minX = std::min({X[0], X[1], X[2]}), maxX = std::max({X[0], X[1], X[2]});
    const int64_t minY = std::min({Y[0], Y[1], Y[2]}), maxY = std::max({Y[0], Y[1], Y[2]});
    // Pixel i has its centre at i + 0.5. An extent from 2.3 to 5.7 gives ceil(1.8) = 2 and
    // floor(5.2) + 1 = 6, so pixels 2 to 5 are candidates.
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
        // The function a*i + b*j + c is the cross product of the edge with the vector from its
        // start to the centre of pixel (i, j); it is positive inside.
        e.c = dx * (kHalfSub - Y[p]) - dy * (kHalfSub - X[p]);
        // With y down and positive area, a > 0 is a left edge and a == 0 with b > 0 a top edge.
        // Those accept a centre lying exactly on them (threshold 0), the others refuse it
        // (threshold 1), so a centre on a shared edge is drawn once.
        const bool topLeft = e.a > 0 || (e.a == 0 && e.b > 0);
        e.t = topLeft ? 0 : 1;
        // N(j) = t - c - b*j; a > 0 bounds i from below by ceil(N / a), a < 0
        // from above by 1 - ceil(N / -a) (exclusive).
        if (e.a != 0) e.bound.Init(e.t - e.c - e.b * jMin, e.a > 0 ? e.a : -e.a, -e.b);
    }

    // Attributes are fitted to the snapped positions, so they agree with the coverage.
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
                // The bound is carried from row to row starting at jMin, so it must advance
                // exactly once in every row, even one that turns out empty.
                e.bound.Next();
            } else if (e.a < 0) {
                hi = std::min(hi, 1 - e.bound.q);
                e.bound.Next();
            } else if (e.b * j + e.c < e.t) {
                // A horizontal edge sets no limit on x; it takes or refuses the row as a whole.
                hi = lo;
            }
        }
        if (lo >= hi) continue;
        planes.Start(lo, j, color, span);
        sink.Span((int)lo, (int)j, (int)(hi - lo), span);
    }
}

namespace {

// The snapped corners of a quad q[0..3] whose triangles (0, 1, 2), (2, 3, 0)
// make an axis-aligned rectangle; false when they do not. With `attributes`,
// uv and colour must also be affine over it.
bool RectCorners(const PreparedVertex* const q[4], bool attributes, int64_t X[4], int64_t Y[4]) {
    // q[0], q[2] are the shared diagonal; q[1], q[3] the other corners.
    for (int k = 0; k < 4; ++k) {
        if (OutsideGuard(*q[k])) return false;
        // Snapping as in RasterTriangle lets the rectangle test compare integers for equality.
        X[k] = RoundToInt64(q[k]->x * kSub);
        Y[k] = RoundToInt64(q[k]->y * kSub);
    }
    // Opposite corners across the diagonal, the others on its two sides.
    if (X[0] == X[2] || Y[0] == Y[2]) return false;
    // The two cases are the two ways round: from q[0], the next corner lies either along the
    // vertical or along the horizontal side.
    const bool firstSharesX = X[1] == X[0] && Y[1] == Y[2] && X[3] == X[2] && Y[3] == Y[0];
    const bool firstSharesY = Y[1] == Y[0] && X[1] == X[2] && Y[3] == Y[2] && X[3] == X[0];
    if (!firstSharesX && !firstSharesY) return false;
    if (!attributes) return true;
    // Over a rectangle a value is affine when opposite corners have equal sums: 0, 0, 64, 64
    // passes, as 0 + 64 == 0 + 64. PrepareVertices snaps uv to 1/256, which makes the exact
    // comparison usable.
    auto affine = [&](double a0, double a1, double a2, double a3) { return a0 + a2 == a1 + a3; };
    if (!affine(q[0]->s, q[1]->s, q[2]->s, q[3]->s) || !affine(q[0]->t, q[1]->t, q[2]->t, q[3]->t)) return false;
    for (int i = 0; i < 4; ++i)
        if (!affine(q[0]->c[i], q[1]->c[i], q[2]->c[i], q[3]->c[i])) return false;
    return true;
}

// The pixels whose centres lie inside the rectangle of RectCorners, clipped:
// [iMin, iMax) x [jMin, jMax).
struct PixelBox {
    int64_t iMin, iMax, jMin, jMax;
    bool Empty() const { return iMin >= iMax || jMin >= jMax; }
};
// Both ends use CeilDiv, which makes the range half-open: from 2.5 to 5.5 gives ceil(2) = 2 and
// ceil(5) = 5, so pixels 2, 3 and 4. A centre on the left or top side is in, one on the right or
// bottom side is out.
PixelBox RectPixels(const int64_t X[4], const int64_t Y[4], const RectInt& clip) {
    const int64_t minX = std::min(X[0], X[2]), maxX = std::max(X[0], X[2]);
    const int64_t minY = std::min(Y[0], Y[2]), maxY = std::max(Y[0], Y[2]);
    return {std::max<int64_t>(clip.x, detail::CeilDiv(minX - kHalfSub, kSub)),
            std::min<int64_t>(clip.xMax(), detail::CeilDiv(maxX - kHalfSub, kSub)),
            std::max<int64_t>(clip.y, detail::CeilDiv(minY - kHalfSub, kSub)),
            std::min<int64_t>(clip.yMax(), detail::CeilDiv(maxY - kHalfSub, kSub))};
}

// Whether a plane's steps are whole 16.16 values: every value at a pixel
// centre is then exact (positions and attributes are snapped to 1/256), so one
// plane for the whole quad, stepped across the diagonal, gives each pixel the
// very value its own triangle gives it.
bool ExactSteps(const Planes::Plane& p) {
    // A step of 0.5 passes; 1/3 does not, and its quad is drawn as two triangles.
    auto exact = [](double v) { return std::fabs(v) < 16777216.0 && v * 65536.0 == std::floor(v * 65536.0); };
    return exact(p.dx) && exact(p.dy);
}

} // namespace

// Two triangles that make an axis-aligned rectangle with affine attributes
// cover exactly the pixels whose centres lie in [x0, x1) x [y0, y1) (the
// top-left rule gives each diagonal pixel to one of them), so the pair is
// drawn as one span per row when that gives the same pixels: when the
// attribute steps are exact (1:1, mirrored, power-of-two scales). Returns
// false when the pair is not such a quad.
template <class Sink>
bool Rasterizer::RasterRect(const PreparedVertex* const q[4], const RectInt& clip, Sink& sink) {
    int64_t X[4], Y[4];
    if (!RectCorners(q, true, X, Y)) return false;
    const PixelBox box = RectPixels(X, Y, clip);
    // True means dealt with: the caller must not go on to try the two triangles.
    if (box.Empty()) return true;
    const int64_t iMin = box.iMin, iMax = box.iMax, jMin = box.jMin, jMax = box.jMax;

    // Three corners fix the planes, since RectCorners has shown that the fourth agrees with them.
    const PreparedVertex* const v[3] = {q[0], q[1], q[2]};
    const double px[3] = {(double)X[0] / kSub, (double)X[1] / kSub, (double)X[2] / kSub};
    const double py[3] = {(double)Y[0] / kSub, (double)Y[1] / kSub, (double)Y[2] / kSub};
    Planes planes;
    planes.Fit(px, py, v);
    if (!ExactSteps(planes.s) || !ExactSteps(planes.t)) return false;
    for (const Planes::Plane& c : planes.c)
        if (!ExactSteps(c)) return false;
    // Counted as the two triangles it stands for.
    stats.triangles += 2;
    sink.Triangle(v);
    const bool color = sink.NeedsColor();
    SpanStart span;
    planes.Steps(span);
    // Only a sink that offers DirectRows compiles this branch; others go straight to the row loop.
    if constexpr (requires { sink.DirectRows(0, 0, 0, 0, span, 0); }) {
        // Here the texture column does not change from row to row and the texture row moves by
        // exactly one, up or down. The last argument carries that direction as one texel in 16.16.
        // If the sink declines, the loop below draws all the rows.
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
    // Cutting a convex polygon with one side adds at most one vertex, so 3 + 4 = 7 is the most
    // these buffers have to hold.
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
            // The divisor cannot be zero: one endpoint is inside this bound and the other is not,
            // so they differ in the coordinate used.
            const double f = vertical ? (edge - a.x) / (b.x - a.x) : (edge - a.y) / (b.y - a.y);
            PreparedVertex r = LerpVertex(a, b, f);
            // Interpolation may miss the bound by a rounding error, so the coordinate is set
            // outright.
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
            // Inside vertices are kept, and each edge that changes sides adds its crossing, which
            // preserves the order round the polygon.
            if (pin) dst[out++] = p;
            if (pin != qin) dst[out++] = crossing(p, q);
        }
        count = out;
        // The output becomes the input for the next side.
        cur ^= 1;
    }
    // The polygon is convex, so a fan from its first vertex covers it. The grown clip rectangle
    // has to lie within the guard band, or RasterTriangle would send these pieces straight back
    // here.
    for (int i = 1; i + 1 < count; ++i) RasterTriangle(buf[cur][0], buf[cur][i], buf[cur][i + 1], clip, sink);
}

// ---- draw calls ----

namespace {

// The settings of one draw once the call, its shader and its material have been merged; the
// defaults are those of a call without a shader.
struct Resolved {
    TextureView texture;
    Shader::Kind kind = Shader::Kind::TextureTint;
    BlendMode blend = BlendMode::Alpha;
    Color32 tint{255, 255, 255, 255};
    Vector4 st{1, 1, 0, 0};
};

// A texture on the call wins over the material's, and an empty image counts as no texture. The
// tint is read for the TextureTint kind, or for any kind when `tinted` is set; otherwise it stays
// white.
Resolved Resolve(const DrawCall& call, const MaterialData& material, bool tinted) {
    Resolved r;
    if (call.shader) {
        r.kind = call.shader->GetKind();
        // The Image kind is drawn as TextureTint with alpha blending, whatever blend its shader
        // reports.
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

// Fills one entry for each vertex of the call, so the call's indices also work on the output.
// Texture coordinates leave here in texels, not in 0..1.
void PrepareVertices(const DrawCall& call, const Resolved& r, bool applyTint, std::vector<PreparedVertex>& out) {
    const double w = r.texture.Valid() ? r.texture.image->Width() : 1.0;
    const double h = r.texture.Valid() ? r.texture.image->Height() : 1.0;
    // Bilinear filtering needs whole numbers to fall on texel centres: u = 0.5 on a width of 64
    // becomes 31.5, halfway between texels 31 and 32.
    const double offset = r.texture.Valid() && r.texture.filter == FilterMode::Bilinear ? 0.5 : 0.0;
    const bool premultiply = applyTint && r.blend == BlendMode::Premultiplied;
    // Rounds to 1/256, so 31.501 becomes 31.5, and turns non-finite values into 0. RectCorners and
    // ExactSteps rely on these exact fractions.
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
        // In uv, v runs from the bottom, so v = 1 lands at t = 0.
        p.t = snap((1.0 - v) * h - offset);
        Color32 c = src.color;
        if (applyTint) {
            c = {detail::Mul255(c.r, r.tint.r), detail::Mul255(c.g, r.tint.g), detail::Mul255(c.b, r.tint.b),
                 detail::Mul255(c.a, r.tint.a)};
        }
        // This comes after the tint, so the colour is multiplied by the final alpha.
        if (premultiply) c = {detail::Mul255(c.r, c.a), detail::Mul255(c.g, c.a), detail::Mul255(c.b, c.a), c.a};
        p.c[0] = c.r;
        p.c[1] = c.g;
        p.c[2] = c.b;
        p.c[3] = c.a;
    }
}

// An empty material makes the lookups in Resolve return their fallbacks: no texture, a white tint
// and an unchanged uv.
const MaterialData& NoMaterial() {
    static const MaterialData none;
    return none;
}

} // namespace

// Reads the `prepared` entries, so PrepareVertices must have run for this same call. Without
// indices, consecutive triples of vertices form the triangles and one or two left over are
// ignored.
template <class Sink>
void Rasterizer::RasterTriangles(const DrawCall& call, const RectInt& clip, Sink& sink, const char* what) {
    const size_t nv = call.vertices.size();
    size_t bad = 0;
    if (call.indices.empty()) {
        for (size_t i = 0; i + 2 < nv; i += 3) RasterTriangle(prepared[i], prepared[i + 1], prepared[i + 2], clip, sink);
    } else {
        // An incomplete triple at the end is dropped.
        const size_t n = call.indices.size() - call.indices.size() % 3;
        for (size_t i = 0; i < n; i += 3) {
            const uint32_t a = call.indices[i], b = call.indices[i + 1], c = call.indices[i + 2];
            if (a >= nv || b >= nv || c >= nv) {
                // Only counted here, so that a broken mesh logs one message per call and not one
                // per triangle.
                ++bad;
                continue;
            }
            // The test on i + 5 makes sure that the second triangle is whole before its indices
            // are read.
            if (fastPaths && i + 5 < n) {
                // Sprites and glyphs: (a, b, c) then (c, d, a).
                const uint32_t d = call.indices[i + 4];
                if (call.indices[i + 3] == c && call.indices[i + 5] == a && d < nv) {
                    const PreparedVertex* q[4] = {&prepared[a], &prepared[b], &prepared[c], &prepared[d]};
                    if (RasterRect(q, clip, sink)) {
                        // Together with the loop's own step this passes over both triangles.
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
    // Pixels beyond the border of a smaller mask are hidden, and the sink never has to read
    // outside it.
    if (useMask) clip = clip.Intersect(RectInt{0, 0, maskW, maskH});
    return clip;
}

} // namespace

// An empty target, vertex list, mask or clip ends the draw before any work is done.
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
    // An untextured draw has no texture alpha to reckon with, so it counts as an opaque source.
    sink.opaqueSource = !sink.hasTexture || r.texture.opaque;
    sink.fastPaths = fastPaths;
    sink.blend = r.blend;
    sink.mask = mask;
    sink.pixels = &stats.pixels;
    // The sink keeps only a pointer to this function, so it is declared out here to live until the
    // triangles are done.
    PixelFunction bound;
    if (custom) {
        // A shader's own function is used as it is; one without is asked to bind a function to
        // this material. If that gives nothing either, the sink is left with a null function.
        if (const PixelFunction& f = call.shader->Function()) {
            sink.function = &f;
        } else {
            bound = call.shader->Bind(material);
            sink.function = bound ? &bound : nullptr;
        }
        sink.input.material = &material;
        sink.input.mainTexture = r.texture;
        sink.input.targetSize = {(float)target.Width(), (float)target.Height()};
        // These factors lead from texels back to uv, and texelOffset matches the half texel taken
        // off in PrepareVertices.
        sink.invW = sink.hasTexture ? 1.0 / r.texture.image->Width() : 1.0;
        sink.invH = sink.hasTexture ? 1.0 / r.texture.image->Height() : 1.0;
        sink.texelOffset = sink.hasTexture && r.texture.filter == FilterMode::Bilinear ? 0.5 : 0.0;
    }
    // A pixel function gets the vertex colours without tint or premultiplying. The buffer belongs
    // to the rasteriser, so another draw on the same object must not start until this one has
    // finished.
    PrepareVertices(call, r, !custom, prepared);
    RasterTriangles(call, clip, sink, "draw");
}

// Gives the pixels that this call would fully replace. It uses the same clip, vertex preparation
// and centre rule as Draw, so the box matches what Draw fills. An empty result means only that no
// such box was established. The `prepared` buffer is overwritten here too.
std::optional<RectInt> Rasterizer::OpaqueCover(int width, int height, const DrawCall& call, const RasterState& state) {
    // One quad (a sprite, a panel) that replaces what is under it.
    if (state.mask || call.vertices.size() != 4 || call.indices.size() != 6) return std::nullopt;
    const std::span<const uint32_t> ix = call.indices;
    // The same (a, b, c), (c, d, a) pattern that RasterTriangles looks for.
    if (ix[3] != ix[2] || ix[5] != ix[0]) return std::nullopt;
    for (uint32_t i : ix)
        if (i >= 4) return std::nullopt;
    const RectInt clip = ClipFor(width, height, state, 0, 0, false);
    if (clip.Empty()) return std::nullopt;
    const MaterialData& material = call.material ? *call.material : NoMaterial();
    const Resolved r = Resolve(call, material, false);
    // What a pixel function will output cannot be told in advance.
    if (r.kind != Shader::Kind::TextureTint) return std::nullopt;
    const bool replaces = r.blend == BlendMode::Replace;
    // Replace overwrites whatever the alpha is; alpha and premultiplied blending do so only when
    // texture and vertices are fully opaque.
    if (!replaces) {
        if (r.blend != BlendMode::Alpha && r.blend != BlendMode::Premultiplied) return std::nullopt;
        if (r.texture.Valid() && !r.texture.opaque) return std::nullopt;
    }
    PrepareVertices(call, r, true, prepared);
    const PreparedVertex* q[4] = {&prepared[ix[0]], &prepared[ix[1]], &prepared[ix[2]], &prepared[ix[4]]};
    // These alphas already include the tint; with 255 at all corners the interpolated alpha is 255
    // as well.
    if (!replaces)
        for (const PreparedVertex* v : q)
            if (v->c[3] != 255) return std::nullopt;
    int64_t X[4], Y[4];
    // Only the covered area matters here, so uv and colour need not be affine.
    if (!RectCorners(q, false, X, Y)) return std::nullopt;
    const PixelBox box = RectPixels(X, Y, clip);
    if (box.Empty()) return std::nullopt;
    // The box lies within the clip, so the 64-bit values fit into int.
    return RectInt{(int)box.iMin, (int)box.jMin, (int)(box.iMax - box.iMin), (int)(box.jMax - box.jMin)};
}

void Rasterizer::DrawToMask(AlphaMask& mask, const DrawCall& call, MaskOp op, const RasterState& state) {
    if (mask.Empty() || call.vertices.empty()) return;
    // Only the clip of the state applies; a mask set there does not limit drawing into this one.
    const RectInt clip = ClipFor(mask.Width(), mask.Height(), state, 0, 0, false);
    if (clip.Empty()) return;
    const MaterialData& material = call.material ? *call.material : NoMaterial();
    // The copy drops the shader, so the shape comes from the texture, the vertex colours and the
    // material's tint alone.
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

} // namespace eng
