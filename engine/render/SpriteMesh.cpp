/*
 * Turns a sprite's pixel rect, borders and pivot into vertices and indices, keeping nothing
 * between calls. The mesh functions lay the picture out in a space that starts at (0, 0) and grows
 * right and up, hand the pieces to a Builder and take the mesh from it at the end. Only the
 * Builder deals with negative areas, flips and colour, so the cutting code sees plain lengths.
 * Sliced and Tiled share one way of finding cut lines per axis, while Filled works in 0..1 picture
 * coordinates and scales them to positions and uvs alike.
 */
#include "engine/render/SpriteMesh.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace eng {

// Sections: shared helpers, simple and sliced, tiled, filled.

Rect SpriteFrame::UvRect() const {
    // Each axis falls back on its own. A rect of (32, 0, 16, 16) in a 64 x 32 texture gives uv
    // (0.5, 0, 0.25, 0.5).
    const float tw = textureSize.x > 0 ? textureSize.x : rect.width;
    const float th = textureSize.y > 0 ? textureSize.y : rect.height;
    if (tw <= 0 || th <= 0) return {0, 0, 1, 1};
    return {rect.x / tw, rect.y / th, rect.width / tw, rect.height / th};
}

Vector2 SpriteFrame::UnitSize() const {
    // UnitsPerPixel uses the same fallback of 100; the two must agree, or borders and tiles would
    // be scaled differently from the sprite's own size.
    const float ppu = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
    return {rect.width / ppu, rect.height / ppu};
}

namespace SpriteMesh {

namespace {

// Builds in layout space, x in [0, |width|], y in [0, |height|], then maps
// onto the area (mirroring for negative sizes) and applies the flips.
class Builder {
public:
    Builder(const Rect& area, const SpriteMeshOptions& o) : area(area), options(o) {}

    void Quad(float x0, float y0, float x1, float y1, float u0, float v0, float u1, float v1) {
        // Collapsed pieces add nothing, so callers pass zero-width borders and empty middles
        // without testing for them.
        if (x1 <= x0 || y1 <= y0) return;
        const uint32_t base = (uint32_t)mesh.vertices.size();
        Add(x0, y0, u0, v0);
        Add(x0, y1, u0, v1);
        Add(x1, y1, u1, v1);
        Add(x1, y0, u1, v0);
        for (uint32_t i : {0u, 1u, 2u, 2u, 3u, 0u}) mesh.indices.push_back(base + i);
    }

    // A triangle in layout space with its uvs.
    void Triangle(Vector2 a, Vector2 ua, Vector2 b, Vector2 ub, Vector2 c, Vector2 uc) {
        // Twice the signed area; slivers are dropped whichever way they wind, such as those of a
        // fill whose area has no width.
        const float cross = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::fabs(cross) < 1e-12f) return;
        const uint32_t base = (uint32_t)mesh.vertices.size();
        Add(a.x, a.y, ua.x, ua.y);
        Add(b.x, b.y, ub.x, ub.y);
        Add(c.x, c.y, uc.x, uc.y);
        for (uint32_t i : {0u, 1u, 2u}) mesh.indices.push_back(base + i);
    }

    // Moves the mesh out, so it is the last call on a builder.
    MeshData Take() { return std::move(mesh); }

private:
    void Add(float lx, float ly, float u, float v) {
        // With a negative width area.x is where the picture's left edge goes and layout x runs
        // leftwards from it: x = 1, width = -2 covers 1 down to -1. The flips come after this
        // because they negate the final position, mirroring about the local origin and not about
        // the area's middle.
        float x = area.width >= 0 ? area.x + lx : area.x - lx;
        float y = area.height >= 0 ? area.y + ly : area.y - ly;
        if (options.flipX) x = -x;
        if (options.flipY) y = -y;
        mesh.vertices.push_back(Vertex{{x, y}, {u, v}, options.color});
    }

    Rect area;
    SpriteMeshOptions options;
    MeshData mesh;
};

float UnitsPerPixel(const SpriteFrame& f, const SpriteMeshOptions& o) {
    if (o.unitsPerPixel > 0) return o.unitsPerPixel;
    return 1.0f / (f.pixelsPerUnit > 0 ? f.pixelsPerUnit : 100.0f);
}

// Borders in pixels, each non-negative and each pair fitting in the rect.
Vector4 PixelBorders(const SpriteFrame& f) {
    Vector4 b = glm::max(f.border, Vector4(0.0f));
    const float w = std::max(0.0f, f.rect.width), h = std::max(0.0f, f.rect.height);
    // Scaling both sides by one factor keeps their ratio: borders 8 and 12 in a rect 10 wide
    // become 4 and 6. The sum is above w, which is at least 0, so the division is never by zero.
    if (b.x + b.z > w) {
        const float s = w / (b.x + b.z);
        b.x *= s;
        b.z *= s;
    }
    if (b.y + b.w > h) {
        const float s = h / (b.y + b.w);
        b.y *= s;
        b.w *= s;
    }
    return b;
}

// Cut lines of a nine-slice along one axis: positions and uvs of the four lines.
struct Cuts {
    float pos[4];
    float uv[4];
};

// Only the lengths in units shrink when the borders don't fit; the pixel borders behind the uvs
// stay whole, so a squeezed corner still shows its full picture. For length 1 with borders 0.8 and
// 1.2 the factor is 0.5, and both inner lines land at about 0.4, leaving no middle. texPx must not
// be zero.
Cuts Slice(float length, float lowUnits, float highUnits, float uv0, float uvLen, float lowPx, float highPx,
           float texPx) {
    if (lowUnits + highUnits > length && lowUnits + highUnits > 0) {
        const float s = length / (lowUnits + highUnits);
        lowUnits *= s;
        highUnits *= s;
    }
    Cuts c;
    c.pos[0] = 0;
    c.pos[1] = lowUnits;
    c.pos[2] = length - highUnits;
    c.pos[3] = length;
    c.uv[0] = uv0;
    c.uv[1] = uv0 + lowPx / texPx;
    c.uv[2] = uv0 + uvLen - highPx / texPx;
    c.uv[3] = uv0 + uvLen;
    return c;
}

// Follows UvRect's fallback so border offsets and the frame's uvs are in the same scale; the final
// 1 keeps Slice from dividing by zero.
float TexturePixels(float size, float rectSize) { return size > 0 ? size : (rectSize > 0 ? rectSize : 1.0f); }

} // namespace

Rect PivotRect(const SpriteFrame& frame, std::optional<Vector2> size) {
    const Vector2 s = size ? *size : frame.UnitSize();
    // The size may be negative: pivot 0.5 and width -2 give x = 1, from which the Builder runs
    // left to -1, so the pivot still sits at the origin.
    return {-frame.pivot.x * s.x, -frame.pivot.y * s.y, s.x, s.y};
}

// ---- simple and sliced ----

MeshData Simple(const SpriteFrame& frame, const Rect& area, const SpriteMeshOptions& options) {
    Builder b(area, options);
    const Rect uv = frame.UvRect();
    b.Quad(0, 0, std::fabs(area.width), std::fabs(area.height), uv.xMin(), uv.yMin(), uv.xMax(), uv.yMax());
    return b.Take();
}

MeshData Sliced(const SpriteFrame& frame, const Rect& area, const SpriteMeshOptions& options) {
    const Vector4 px = PixelBorders(frame);
    const float upp = UnitsPerPixel(frame, options);
    const Rect uv = frame.UvRect();
    const float tw = TexturePixels(frame.textureSize.x, frame.rect.width);
    const float th = TexturePixels(frame.textureSize.y, frame.rect.height);
    const Cuts cx = Slice(std::fabs(area.width), px.x * upp, px.z * upp, uv.x, uv.width, px.x, px.z, tw);
    const Cuts cy = Slice(std::fabs(area.height), px.y * upp, px.w * upp, uv.y, uv.height, px.y, px.w, th);
    Builder b(area, options);
    for (int j = 0; j < 3; ++j) {
        for (int i = 0; i < 3; ++i) {
            // Cell (1, 1) is the one between all four borders; the other eight are drawn whatever
            // fillCenter says.
            if (i == 1 && j == 1 && !options.fillCenter) continue;
            b.Quad(cx.pos[i], cy.pos[j], cx.pos[i + 1], cy.pos[j + 1], cx.uv[i], cy.uv[j], cx.uv[i + 1], cy.uv[j + 1]);
        }
    }
    return b.Take();
}

// ---- tiled ----

namespace {

// Tiles along one axis: from `from` to `to`, each `tile` long, the last one cut.
template <class Fn>
void ForEachTile(float from, float to, float tile, Fn&& fn) {
    if (to <= from) return;
    // Borders that use up the whole sprite leave no tile length; one stretched piece then covers
    // the span, where stepping by zero would never end. The negated test also catches NaN.
    if (!(tile > 0)) {
        fn(from, to, 1.0f);
        return;
    }
    for (int k = 0;; ++k) {
        // Multiplying by k instead of adding up keeps rounding errors from growing along the row,
        // and the tolerance below stops them from producing a hair-thin extra tile.
        const float a = from + tile * k;
        if (a >= to - 1e-6f * tile) break;
        const float b = std::min(to, a + tile);
        fn(a, b, (b - a) / tile);
    }
}

int TileCount(float length, float tile) {
    if (!(tile > 0) || length <= 0) return 1;
    // Uses the same tolerance as ForEachTile, so 2.5 tiles count as 3 and 3.0000001 as 3. The cap
    // is applied before the cast because a float beyond int's range can't be converted.
    return (int)std::min(1.0e9f, std::ceil(length / tile - 1e-6f));
}

} // namespace

MeshData Tiled(const SpriteFrame& frame, const Rect& area, const SpriteMeshOptions& options) {
    const Vector4 px = PixelBorders(frame);
    const float upp = UnitsPerPixel(frame, options);
    const Rect uv = frame.UvRect();
    const float tw = TexturePixels(frame.textureSize.x, frame.rect.width);
    const float th = TexturePixels(frame.textureSize.y, frame.rect.height);
    const Cuts cx = Slice(std::fabs(area.width), px.x * upp, px.z * upp, uv.x, uv.width, px.x, px.z, tw);
    const Cuts cy = Slice(std::fabs(area.height), px.y * upp, px.w * upp, uv.y, uv.height, px.y, px.w, th);

    // The repeated piece is the middle of the sprite at its own size.
    float tileW = (frame.rect.width - px.x - px.z) * upp;
    float tileH = (frame.rect.height - px.y - px.w) * upp;
    const float midW = cx.pos[2] - cx.pos[1], midH = cy.pos[2] - cy.pos[1];
    // Middle tiles plus two rows and two columns of edge tiles. It is summed in double, since two
    // capped counts multiplied would overflow an int.
    const double count = (double)TileCount(midW, tileW) * TileCount(midH, tileH) +
                         2.0 * TileCount(midW, tileW) + 2.0 * TileCount(midH, tileH);
    if (count > kMaxTiles) {
        const float grow = (float)std::sqrt(count / kMaxTiles) * 1.001f;
        Log::Warning("SpriteMesh: tiling needs " + std::to_string((long long)count) + " tiles; tiles drawn " +
                     std::to_string(grow) + " times larger to stay under " + std::to_string(kMaxTiles));
        tileW *= grow;
        tileH *= grow;
    }
    Builder b(area, options);
    // A tile always starts at the low end of the middle's uvs, and a cut one stops at its fraction
    // f of them, so the last tile is cropped and not squeezed.
    const float mu0 = cx.uv[1], mu1 = cx.uv[2], mv0 = cy.uv[1], mv1 = cy.uv[2];
    // Corners.
    for (int j : {0, 2})
        for (int i : {0, 2})
            b.Quad(cx.pos[i], cy.pos[j], cx.pos[i + 1], cy.pos[j + 1], cx.uv[i], cy.uv[j], cx.uv[i + 1], cy.uv[j + 1]);
    // Bottom and top edges repeat along x, left and right along y.
    ForEachTile(cx.pos[1], cx.pos[2], tileW, [&](float a, float e, float f) {
        // Index 0 is the bottom border and 2 the top one. A border of zero height makes flat
        // quads, which the Builder drops, so a sprite without borders gets its middle tiles only.
        for (int j : {0, 2})
            b.Quad(a, cy.pos[j], e, cy.pos[j + 1], mu0, cy.uv[j], mu0 + (mu1 - mu0) * f, cy.uv[j + 1]);
    });
    ForEachTile(cy.pos[1], cy.pos[2], tileH, [&](float a, float e, float f) {
        for (int i : {0, 2})
            b.Quad(cx.pos[i], a, cx.pos[i + 1], e, cx.uv[i], mv0, cx.uv[i + 1], mv0 + (mv1 - mv0) * f);
    });
    if (options.fillCenter) {
        ForEachTile(cy.pos[1], cy.pos[2], tileH, [&](float y0, float y1, float fy) {
            ForEachTile(cx.pos[1], cx.pos[2], tileW, [&](float x0, float x1, float fx) {
                b.Quad(x0, y0, x1, y1, mu0, mv0, mu0 + (mu1 - mu0) * fx, mv0 + (mv1 - mv0) * fy);
            });
        });
    }
    return b.Take();
}

// ---- filled ----

namespace {

// C++'s % keeps the sign of v, so n is added back: -1 of 4 becomes 3.
int Wrap(int v, int n) { return ((v % n) + n) % n; }

// A quarter of a radial sweep: centre c and axes s, t in normalised picture
// coordinates (the quarter is c + a*s + b*t for a, b in 0..1), counter-clockwise
// from s to t.
struct Quarter {
    Vector2 c, s, t;
};

// Rotates a normalised point a quarter turn clockwise about the middle, n times.
Vector2 TurnClockwise(Vector2 p, int n) {
    // One turn takes the bottom-left corner (0, 0) to the top-left (0, 1), the next to (1, 1),
    // then (1, 0), which is the order of the Radial90 origins.
    for (int i = 0; i < n; ++i) p = {p.y, 1.0f - p.x};
    return p;
}

// Point of the unit square's far edges at angle deg (0..90) from its corner.
Vector2 SquareEdge(double deg) {
    // The exact end points make neighbouring quarters meet without a gap. Up to 45 degrees the ray
    // leaves through the side x = 1, after that through y = 1: 30 degrees gives (1, 0.577), 60
    // gives (0.577, 1).
    if (deg <= 0) return {1, 0};
    if (deg >= 90) return {0, 1};
    const double r = deg * 3.14159265358979323846 / 180.0;
    if (deg <= 45) return {1, (float)std::tan(r)};
    return {(float)(1.0 / std::tan(r)), 1};
}

} // namespace

MeshData Filled(const SpriteFrame& frame, const Rect& area, const FillSettings& fill,
                const SpriteMeshOptions& options) {
    Builder b(area, options);
    const float amount = std::isfinite(fill.amount) ? std::clamp(fill.amount, 0.0f, 1.0f) : 0.0f;
    // Zero and non-finite amounts give an empty mesh.
    if (amount <= 0) return b.Take();
    const Rect uv = frame.UvRect();
    const float W = std::fabs(area.width), H = std::fabs(area.height);
    auto pos = [&](Vector2 n) { return Vector2(n.x * W, n.y * H); };
    auto tex = [&](Vector2 n) { return Vector2(uv.x + n.x * uv.width, uv.y + n.y * uv.height); };

    if (fill.method == FillMethod::Horizontal || fill.method == FillMethod::Vertical) {
        float x0 = 0, x1 = 1, y0 = 0, y1 = 1;
        const bool fromEnd = Wrap(fill.origin, 2) == 1;
        // lo and hi alias the bounds of the filled axis, leaving the other axis at 0..1.
        // Horizontal from the right with amount 0.25 draws x from 0.75 to 1, with the uvs cut at
        // the same places.
        float& lo = fill.method == FillMethod::Horizontal ? x0 : y0;
        float& hi = fill.method == FillMethod::Horizontal ? x1 : y1;
        if (fromEnd) lo = 1 - amount; else hi = amount;
        b.Quad(x0 * W, y0 * H, x1 * W, y1 * H, uv.x + x0 * uv.width, uv.y + y0 * uv.height, uv.x + x1 * uv.width,
               uv.y + y1 * uv.height);
        return b.Take();
    }

    Quarter quarters[4];
    int count = 0;
    double from = 0, to = 0;  // swept angles, degrees, counter-clockwise from the first quarter's s
    int turns = 0;
    if (fill.method == FillMethod::Radial90) {
        quarters[0] = {{0, 0}, {1, 0}, {0, 1}};
        count = 1;
        turns = Wrap(fill.origin, 4);
        // Angles grow counter-clockwise, so a clockwise fill is pinned at the far end and grows
        // downwards: amount 0.25 sweeps 67.5 to 90. The turns that move the origin are applied
        // afterwards, to the points.
        from = fill.clockwise ? 90.0 * (1 - amount) : 0.0;
        to = fill.clockwise ? 90.0 : 90.0 * amount;
    } else if (fill.method == FillMethod::Radial180) {
        quarters[0] = {{0.5f, 0}, {0.5f, 0}, {0, 1}};
        quarters[1] = {{0.5f, 0}, {0, 1}, {-0.5f, 0}};
        count = 2;
        turns = Wrap(fill.origin, 4);
        from = fill.clockwise ? 180.0 * (1 - amount) : 0.0;
        to = fill.clockwise ? 180.0 : 180.0 * amount;
    } else {
        const Vector2 c{0.5f, 0.5f};
        quarters[0] = {c, {0.5f, 0}, {0, 0.5f}};
        quarters[1] = {c, {0, 0.5f}, {-0.5f, 0}};
        quarters[2] = {c, {-0.5f, 0}, {0, -0.5f}};
        quarters[3] = {c, {0, -0.5f}, {0.5f, 0}};
        count = 4;
        static const double starts[4] = {270, 0, 90, 180};  // Bottom, Right, Top, Left
        // Here the origin picks the starting angle and turns stays 0, since the centre is the same
        // for all four. The sweep lies within -360..630, so one shift either way reaches all of
        // it.
        const double start = starts[Wrap(fill.origin, 4)];
        from = fill.clockwise ? start - 360.0 * amount : start;
        to = fill.clockwise ? start : start + 360.0 * amount;
    }
    // Each quarter k spans [90k, 90k + 90]; for Radial360 the sweep may wrap,
    // so it is also tried one turn either way.
    for (int shift = -1; shift <= 1; ++shift) {
        // The smaller sweeps stay within 0..180 and need no shift. A counter-clockwise half from
        // the bottom runs 270 to 450: quarter 3 takes the first 90 degrees unshifted, quarter 0
        // the rest at shift 1.
        if (count < 4 && shift != 0) continue;
        for (int k = 0; k < count; ++k) {
            const double lo = std::max(from, 90.0 * k + 360.0 * shift);
            const double hi = std::min(to, 90.0 * k + 90.0 + 360.0 * shift);
            if (hi - lo <= 1e-9) continue;
            const double a = lo - (90.0 * k + 360.0 * shift), e = hi - (90.0 * k + 360.0 * shift);
            const Quarter& q = quarters[k];
            // Positions and uvs are both derived from this one normalised point, so the picture
            // stays in place while the fill uncovers it.
            auto at = [&](Vector2 p) { return TurnClockwise(q.c + p.x * q.s + p.y * q.t, turns); };
            const Vector2 centre = at({0, 0}), pa = at(SquareEdge(a)), pe = at(SquareEdge(e)), corner = at({1, 1});
            // The outline bends at the quarter's corner, at 45 degrees. A piece that passes it
            // needs two triangles meeting there, as a single one would cut the corner off.
            if (a < 45.0 && e > 45.0) {
                b.Triangle(pos(centre), tex(centre), pos(pa), tex(pa), pos(corner), tex(corner));
                b.Triangle(pos(centre), tex(centre), pos(corner), tex(corner), pos(pe), tex(pe));
            } else {
                b.Triangle(pos(centre), tex(centre), pos(pa), tex(pa), pos(pe), tex(pe));
            }
        }
    }
    return b.Take();
}

} // namespace SpriteMesh
} // namespace eng
