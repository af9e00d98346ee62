/*
 * Draws small meshes into small bitmaps and checks the pixels against values worked out by hand,
 * against plain integer formulas, or against a second way of drawing the same thing. Most tests go
 * through DrawMesh, which packs a mesh and its settings into a DrawCall, and fetch their shaders
 * from the shared registry by name. RefDiv, Cap and RefBlend form the reference for blending.
 * Where two ways are compared, both start from equal copies of the target, and several tests also
 * check that something was drawn, since two blank pictures would be equal too.
 */
#include "engine/render/Rasterizer.h"

#include "engine/render/ShaderRegistry.h"
#include "engine/render/detail/SpanOps.h"
#include "tests/engine/render/RenderTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>

using namespace eng;
using rtest::Quad;

namespace {

// The defaults give an untextured draw without a material or shader. The tests then expect
// straight alpha blending of the vertex colours, as a missing texture reads as opaque white.
void DrawMesh(Rasterizer& r, Bitmap& target, const MeshData& m, const Shader* shader = nullptr,
              const MaterialData* material = nullptr, TextureView tex = {}, const RasterState& state = {}) {
    DrawCall call;
    call.vertices = m.vertices;
    call.indices = m.indices;
    call.shader = shader;
    call.material = material;
    call.mainTexture = tex;
    r.Draw(target, call, state);
}

// Builtin(...).get() inside a call's arguments is fine, since the temporary pointer lives until
// the whole call expression ends. To keep the raw pointer longer, hold the ShaderPtr in a
// variable, as the shared-edge test does.
ShaderPtr Builtin(const char* name) { return ShaderRegistry::Shared().Find(name); }

// Additive red of 40 on black: a pixel drawn twice reads 80.
constexpr Color32 kStamp{40, 0, 0, 255};

// Takes the signed distance from p to the line through each edge and wants the same sign for all.
// For the square (0,0), (1,0), (1,1), (0,1) the point (0.5, -0.5) gives -0.5 on the first edge and
// 0.5 on the second, so it is outside. The polygon must be convex and have no repeated
// neighbouring points, as the distance is divided by the edge length.
bool InsideConvex(const std::vector<Vector2>& poly, Vector2 p, float margin) {
    // Counter-clockwise in y-down pixels or not: require one consistent side.
    int sign = 0;
    for (size_t i = 0; i < poly.size(); ++i) {
        Vector2 a = poly[i], b = poly[(i + 1) % poly.size()];
        Vector2 e = b - a;
        float len = std::sqrt(e.x * e.x + e.y * e.y);
        float d = (e.x * (p.y - a.y) - e.y * (p.x - a.x)) / len;
        // A point closer than margin to an edge line counts as not inside. With margin 0 this test
        // never fires, and a point exactly on a line falls to the negative side.
        if (std::fabs(d) < margin) return false;
        int s = d > 0 ? 1 : -1;
        if (sign == 0) sign = s;
        else if (s != sign) return false;
    }
    return true;
}

} // namespace

TEST(Rasterizer, CoversPixelsWhoseCentresAreInsideWithTopLeftEdges) {
    struct Case {
        float x0, y0, x1, y1;
        const char* coverage;
    };
    // Pixel x has its centre at x + 0.5. The third quad spans 1.2 to 3.6 by 0.7 to 2.4, which
    // holds the centres 1.5, 2.5 and 3.5 across but just 1.5 down, hence one row of three. The
    // fifth, 2.6 to 2.9, lies between centres and draws nothing.
    const Case cases[] = {
        {1, 1, 4, 3, "......\n.###..\n.###..\n......\n"},
        // Centres exactly on the left and top edges count, on the right and bottom not.
        {0.5f, 0.5f, 2.5f, 2.5f, "##....\n##....\n......\n......\n"},
        {1.2f, 0.7f, 3.6f, 2.4f, "......\n.###..\n......\n......\n"},
        {2.4f, 1.4f, 2.6f, 1.6f, "......\n..#...\n......\n......\n"},
        {2.6f, 1.6f, 2.9f, 1.9f, "......\n......\n......\n......\n"},
        {-5, -5, 50, 50, "######\n######\n######\n######\n"},
    };
    Rasterizer r;
    for (const Case& c : cases) {
        Bitmap target(6, 4);
        DrawMesh(r, target, Quad(c.x0, c.y0, c.x1, c.y1, {255, 0, 0, 255}));
        EXPECT_EQ(rtest::Coverage(target), c.coverage) << c.x0 << "," << c.y0 << " " << c.x1 << "," << c.y1;
    }
}

TEST(Rasterizer, SharedEdgesAreDrawnExactlyOnce) {
    // A fan of thin triangles around an off-grid centre, and a grid of jittered
    // quads split along alternating diagonals: every inner pixel is stamped
    // once, nothing outside is stamped.
    std::mt19937 rng(7);
    // Inner vertices move by less than a tenth of the 4.6 cell, so no triangle folds over its
    // neighbour. Folded ones would overlap and stamp a pixel twice even with correct edge rules.
    std::uniform_real_distribution<float> jitter(-0.45f, 0.45f);
    struct Scene {
        MeshData mesh;
        // The border of the mesh, in order around it. It must be convex, because InsideConvex
        // judges pixels by it.
        std::vector<Vector2> outline;
    };
    std::vector<Scene> scenes;
    {
        Scene s;
        const Vector2 c{10.37f, 9.71f};
        s.mesh.vertices.push_back({c, {0, 0}, kStamp});
        const int n = 13;
        for (int i = 0; i < n; ++i) {
            float a = 6.2831853f * i / n + 0.1f;
            Vector2 p = c + 9.3f * Vector2(std::cos(a), std::sin(a));
            s.outline.push_back(p);
            s.mesh.vertices.push_back({p, {0, 0}, kStamp});
        }
        // Vertex 0 is the centre and 1 to 13 the rim. The modulo closes the fan: the last
        // triangle, i = 12, is {0, 13, 1}.
        for (int i = 0; i < n; ++i) s.mesh.indices.insert(s.mesh.indices.end(), {0u, 1u + i, 1u + (i + 1) % n});
        scenes.push_back(std::move(s));
    }
    {
        Scene s;
        const int n = 4;
        const float x0 = 0.3f, y0 = 1.7f, step = 4.6f;
        for (int j = 0; j <= n; ++j) {
            for (int i = 0; i <= n; ++i) {
                Vector2 p{x0 + step * i, y0 + step * j};
                // Border vertices stay put, so the outline below is still an exact square.
                if (i > 0 && i < n && j > 0 && j < n) p += Vector2(jitter(rng), jitter(rng));
                s.mesh.vertices.push_back({p, {0, 0}, kStamp});
            }
        }
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < n; ++i) {
                // Rows hold n + 1 vertices: cell i = 2, j = 1 has the corners 7 and 8 above, 12
                // and 13 below.
                uint32_t a = j * (n + 1) + i, b = a + 1, c = a + n + 1, d = c + 1;
                // Odd cells are split along a-d, even ones along b-c. Inner vertices are thus
                // shared by eight triangles or by four, which tests corners as well as edges.
                if ((i + j) % 2) s.mesh.indices.insert(s.mesh.indices.end(), {a, b, d, d, c, a});
                else s.mesh.indices.insert(s.mesh.indices.end(), {a, b, c, b, d, c});
            }
        }
        s.outline = {{x0, y0}, {x0 + step * n, y0}, {x0 + step * n, y0 + step * n}, {x0, y0 + step * n}};
        scenes.push_back(std::move(s));
    }
    auto additive = Builtin("Sprites/Additive");
    Rasterizer r;
    for (size_t k = 0; k < scenes.size(); ++k) {
        Bitmap target(22, 22, {0, 0, 0, 255});
        DrawMesh(r, target, scenes[k].mesh, additive.get());
        for (int y = 0; y < 22; ++y) {
            for (int x = 0; x < 22; ++x) {
                const Vector2 centre{x + 0.5f, y + 0.5f};
                const int red = target.Pixel(x, y).r;
                // Holds for all pixels, also those on the border: 80 would mean that two triangles
                // both claimed the shared edge.
                ASSERT_TRUE(red == 0 || red == 40) << "scene " << k << " pixel " << x << "," << y << " = " << red;
                // Centres within a thousandth of a pixel of the outline are left out of both
                // checks, because rounding of the vertices may put them on either side.
                if (InsideConvex(scenes[k].outline, centre, 1e-3f)) {
                    EXPECT_EQ(red, 40) << "gap at " << x << "," << y;
                }
                bool outside = true;
                // The centre counts as outside only if it stays so when nudged towards all four
                // diagonals.
                for (float dx : {-1e-3f, 1e-3f})
                    for (float dy : {-1e-3f, 1e-3f})
                        outside = outside && !InsideConvex(scenes[k].outline, centre + Vector2(dx, dy), 0);
                if (outside) {
                    EXPECT_EQ(red, 0) << "spill at " << x << "," << y;
                }
            }
        }
    }
}

TEST(Rasterizer, HugeTrianglesAreClippedWithoutGapsOrOverlaps) {
    // A quad with corners millions of pixels away, its diagonal crossing the target.
    MeshData m;
    // Floats between 2^23 and 2^24 are one apart, so the odd offsets 3, 5 and 2 are stored
    // exactly. They keep the quad slightly skewed: the diagonal from vertex 0 to vertex 2 passes
    // through (0, 2.5), so both triangles have pixels in the 8 x 8 target.
    m.vertices = {{{-1e7f, -1e7f}, {0, 0}, kStamp},
                  {{1e7f + 3, -1e7f}, {0, 0}, kStamp},
                  {{1e7f, 1e7f + 5}, {0, 0}, kStamp},
                  {{-1e7f - 2, 1e7f}, {0, 0}, kStamp}};
    m.indices = {0, 1, 2, 0, 2, 3};
    Bitmap target(8, 8, {0, 0, 0, 255});
    Rasterizer r;
    DrawMesh(r, target, m, Builtin("Sprites/Additive").get());
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) ASSERT_EQ(target.Pixel(x, y).r, 40) << x << "," << y;
}

TEST(Rasterizer, BothWindingsDrawTheSamePixels) {
    MeshData cw, ccw;
    cw.vertices = {{{0.3f, 0.2f}, {0, 0}, kStamp}, {{7.7f, 1.9f}, {0, 0}, kStamp}, {{2.1f, 6.6f}, {0, 0}, kStamp}};
    // Swapping two vertices reverses the winding. Neither winding is culled, and the edge rule
    // must not depend on the direction in which an edge is listed.
    ccw.vertices = {cw.vertices[0], cw.vertices[2], cw.vertices[1]};
    Bitmap a(8, 8), b(8, 8);
    Rasterizer r;
    DrawMesh(r, a, cw);
    DrawMesh(r, b, ccw);
    EXPECT_EQ(a, b);
    // Two blank bitmaps would be equal as well, so this makes sure that the triangle was drawn.
    EXPECT_NE(rtest::Coverage(a), rtest::Coverage(Bitmap(8, 8)));
}

TEST(Rasterizer, BadTrianglesAreSkippedAndTheRestDrawn) {
    rtest::LogCapture log;
    MeshData m = Quad(0, 0, 2, 2, {255, 0, 0, 255});  // valid: vertices 0..3
    m.vertices.push_back({{3, 0}, {0, 0}, {0, 255, 0, 255}});
    m.vertices.push_back({{3.5f, 1}, {0, 0}, {0, 255, 0, 255}});
    m.vertices.push_back({{4, 2}, {0, 0}, {0, 255, 0, 255}});  // 4, 5, 6 collinear
    m.vertices.push_back({{NAN, 0}, {0, 0}, {0, 255, 0, 255}});  // 7
    // Adds three triangles that must leave no pixel: one without area, one with a NaN corner, and
    // one whose index 99 is past the eight vertices. Yet one error is expected, and it reports 1
    // skipped.
    m.indices.insert(m.indices.end(), {4, 5, 6, 7, 4, 5, 4, 5, 99});
    Bitmap target(5, 2);
    Rasterizer r;
    DrawMesh(r, target, m);
    EXPECT_EQ(rtest::Coverage(target), "##...\n##...\n");
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(log.Contains("skipped 1"));
}

TEST(Rasterizer, GarbageAttributesStayInRange) {
    // Slivers with wild uvs and colours, in every filter and wrap: nothing may
    // overflow (the sanitizer build checks), and a sane neighbour still draws.
    Bitmap tex(3, 2, {9, 9, 9, 255});
    MeshData m;
    // Holds values that no integer can represent, NaN and infinity among them, and 3.0e9, which is
    // past the range of a signed 32-bit integer. Converting such a float straight to int is
    // undefined behaviour.
    const float wild[] = {1e30f, -1e30f, NAN, INFINITY, 3.0e9f, -7.5e6f};
    for (int i = 0; i < 6; ++i) {
        const float y = 1.0f + i;
        m.vertices.push_back({{0.0f, y}, {wild[i], wild[5 - i]}, {255, 0, 0, 255}});
        m.vertices.push_back({{15.9f, y + 0.004f}, {-wild[i], wild[i]}, {0, 255, 0, 0}});
        m.vertices.push_back({{8.0f, y + 0.9f}, {wild[(i + 2) % 6], 0.5f}, {0, 0, 255, 128}});
    }
    // The mesh has no indices, so its vertices are taken three at a time and the number pushed
    // before this triangle must stay a multiple of three.
    m.vertices.push_back({{0, 8}, {0, 0}, {255, 255, 255, 255}});
    m.vertices.push_back({{16, 8}, {1, 0}, {255, 255, 255, 255}});
    m.vertices.push_back({{0, 12}, {0, 1}, {255, 255, 255, 255}});
    Rasterizer r;
    for (FilterMode f : {FilterMode::Point, FilterMode::Bilinear}) {
        for (WrapMode w : {WrapMode::Clamp, WrapMode::Repeat}) {
            Bitmap target(16, 12);
            DrawMesh(r, target, m, nullptr, nullptr, TextureView{&tex, f, w});
            // The slivers end at y = 6.9, so row 9 belongs to the sane triangle alone. The texture
            // is one flat colour, which makes the expected value the same for all filters and
            // wraps.
            EXPECT_EQ(target.Pixel(1, 9), (Color32{9, 9, 9, 255}));
        }
    }
}

TEST(Rasterizer, ClipRectangleAndMaskLimitWhatIsDrawn) {
    Rasterizer r;
    {
        Bitmap target(6, 4);
        RasterState state;
        // Given as x, y, width, height: columns 2 to 4 and rows 1 to 2 remain.
        state.clip = RectInt{2, 1, 3, 2};
        DrawMesh(r, target, Quad(-1, -1, 9, 9, {255, 0, 0, 255}), nullptr, nullptr, {}, state);
        EXPECT_EQ(rtest::Coverage(target), "......\n..###.\n..###.\n......\n");
    }
    {
        // The mask is narrower than the target: the last pixel counts as masked out.
        AlphaMask mask(3, 1);
        mask.At(0, 0) = 0;
        mask.At(1, 0) = 128;
        mask.At(2, 0) = 255;
        RasterState state;
        state.mask = &mask;
        Bitmap straight(4, 1);
        DrawMesh(r, straight, Quad(0, 0, 4, 1, {255, 0, 0, 255}), nullptr, nullptr, {}, state);
        EXPECT_EQ(straight.Pixel(0, 0), (Color32{0, 0, 0, 0}));
        // Red with its alpha scaled to 128, over a clear pixel: (255 * 128 + 0 * 127) / 255 = 128
        // in both red and alpha.
        EXPECT_EQ(straight.Pixel(1, 0), (Color32{128, 0, 0, 128}));
        EXPECT_EQ(straight.Pixel(2, 0), (Color32{255, 0, 0, 255}));
        EXPECT_EQ(straight.Pixel(3, 0), (Color32{0, 0, 0, 0}));
        // Premultiplied colours are scaled whole, not only their alpha.
        Bitmap premul(4, 1, {0, 0, 0, 255});
        DrawMesh(r, premul, Quad(0, 0, 4, 1, {255, 255, 255, 255}), Builtin("Sprites/Premultiplied").get(), nullptr,
                 {}, state);
        // White scaled to 128 in all channels, plus black times 127 / 255, gives 128. If the mask
        // scaled alpha alone, the colour would stay at 255.
        EXPECT_EQ(premul.Pixel(1, 0), (Color32{128, 128, 128, 255}));
    }
}

TEST(Rasterizer, SamplesTexturesWithPointAndBilinearClampAndRepeat) {
    // Rows top first: a black and a white texel in one row.
    Bitmap strip(2, 1);
    strip.Pixel(0, 0) = {0, 0, 0, 255};
    strip.Pixel(1, 0) = {255, 255, 255, 255};
    struct Case {
        FilterMode filter;
        WrapMode wrap;
        uint8_t expect[4];
    };
    // The four pixel centres fall at -0.25, 0.25, 0.75 and 1.25 when counted from the first
    // texel's centre. Clamping turns -0.25 into pure black, while repeating takes a quarter of the
    // white texel from the other end: 0.25 * 255 = 63.75, rounded to 64.
    const Case cases[] = {
        {FilterMode::Point, WrapMode::Clamp, {0, 0, 255, 255}},
        {FilterMode::Bilinear, WrapMode::Clamp, {0, 64, 191, 255}},   // 0.25 and 0.75 of the way, rounded
        {FilterMode::Bilinear, WrapMode::Repeat, {64, 64, 191, 191}}, // the outer halves blend with the far texel
    };
    Rasterizer r;
    for (const Case& c : cases) {
        Bitmap target(4, 1);
        DrawMesh(r, target, Quad(0, 0, 4, 1), nullptr, nullptr, TextureView{&strip, c.filter, c.wrap});
        for (int x = 0; x < 4; ++x)
            EXPECT_EQ(target.Pixel(x, 0), (Color32{c.expect[x], c.expect[x], c.expect[x], 255}))
                << "filter " << (int)c.filter << " wrap " << (int)c.wrap << " x " << x;
    }
}

TEST(Rasterizer, UnscaledTexturesCopyExactlyAndVCountsFromTheBottom) {
    Bitmap tex(2, 2);
    tex.Pixel(0, 0) = {255, 0, 0, 255};    // top-left
    tex.Pixel(1, 0) = {0, 255, 0, 255};    // top-right
    tex.Pixel(0, 1) = {0, 0, 255, 255};    // bottom-left
    tex.Pixel(1, 1) = {255, 255, 255, 128};
    for (FilterMode f : {FilterMode::Point, FilterMode::Bilinear}) {
        Bitmap target(2, 2);
        Rasterizer r;
        // The copy shader replaces the target, so the texel with alpha 128 arrives unblended. At
        // 1:1 the samples hit texel centres, where bilinear filtering must give the texel itself.
        DrawMesh(r, target, Quad(0, 0, 2, 2), Builtin("Hidden/BlitCopy").get(), nullptr, TextureView{&tex, f});
        EXPECT_EQ(target, tex) << rtest::Dump(target);
    }
    // v = 0.25 is in the lower half, which is bitmap row 1, so this reads the blue bottom-left
    // texel.
    EXPECT_EQ(SampleTexture({&tex, FilterMode::Point}, {0.25f, 0.25f}), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(SampleTexture({&tex, FilterMode::Point}, {0.75f, 0.75f}), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(SampleTexture({&tex, FilterMode::Bilinear}, {0.25f, 0.75f}), (Color32{255, 0, 0, 255}));
    // A view without a picture reads as opaque white, which leaves the vertex colours unchanged
    // when multiplied.
    EXPECT_EQ(SampleTexture({}, {0.5f, 0.5f}), (Color32{255, 255, 255, 255}));
}

TEST(Rasterizer, VertexColoursInterpolateAndColorTints) {
    MeshData m = Quad(0, 0, 3, 1);
    // Vertices 0 and 1 form the left edge of the quad, 2 and 3 the right one.
    for (int i : {0, 1}) m.vertices[i].color = {255, 0, 0, 255};
    for (int i : {2, 3}) m.vertices[i].color = {0, 0, 255, 255};
    Bitmap target(3, 1);
    Rasterizer r;
    DrawMesh(r, target, m);
    // Centres at 1/6, 1/2, 5/6 of the way: 212.5, 127.5, 42.5 rounded half up.
    EXPECT_EQ(target.Pixel(0, 0), (Color32{213, 0, 43, 255}));
    EXPECT_EQ(target.Pixel(1, 0), (Color32{128, 0, 128, 255}));
    EXPECT_EQ(target.Pixel(2, 0), (Color32{43, 0, 213, 255}));

    MaterialData mat;
    mat.SetMainColor({0.5f, 1.0f, 0.25f, 1.0f});
    Bitmap tinted(1, 1);
    DrawMesh(r, tinted, Quad(0, 0, 1, 1, {255, 255, 255, 255}), Builtin("UI/Default").get(), &mat);
    // 0.5 * 255 = 127.5 rounds up to 128 and 0.25 * 255 = 63.75 to 64.
    EXPECT_EQ(tinted.Pixel(0, 0), (Color32{128, 255, 64, 255}));
}

namespace {

// round(x / 255) by plain integer division.
uint32_t RefDiv(uint32_t x) { return (2 * x + 255) / 510; }
// Limits the sum before narrowing it: 300 becomes 255, where a bare cast would wrap to 44.
uint8_t Cap(uint32_t v) { return (uint8_t)std::min<uint32_t>(v, 255); }

// Computes one blended pixel in 32-bit integers. Where a channel is divided, the place of RefDiv
// is part of the definition, because rounding a sum once or its parts separately can differ by
// one.
Color32 RefBlend(BlendMode mode, Color32 d, Color32 s) {
    const uint32_t a = s.a, ia = 255 - s.a;
    switch (mode) {
    // Both products are summed and rounded once: red 200 at alpha 128 over 10 gives (25600 + 1270)
    // / 255 = 105.4, so 105. No cap is needed, as the two weights add up to 255.
    case BlendMode::Alpha:
        return {(uint8_t)RefDiv(s.r * a + d.r * ia), (uint8_t)RefDiv(s.g * a + d.g * ia),
                (uint8_t)RefDiv(s.b * a + d.b * ia), (uint8_t)RefDiv(255 * a + d.a * ia)};
    case BlendMode::Premultiplied:
        return {Cap(s.r + RefDiv(d.r * ia)), Cap(s.g + RefDiv(d.g * ia)), Cap(s.b + RefDiv(d.b * ia)),
                Cap(a + RefDiv(d.a * ia))};
    // The colour is added in proportion to its alpha and the target's colour is not dimmed, hence
    // the cap. Alpha still combines as in the premultiplied mode.
    case BlendMode::Additive:
        return {Cap(d.r + RefDiv(s.r * a)), Cap(d.g + RefDiv(s.g * a)), Cap(d.b + RefDiv(s.b * a)),
                Cap(a + RefDiv(d.a * ia))};
    case BlendMode::Multiply: {
        // The source first fades towards white as its alpha falls, then scales the target. At
        // alpha 0 the factor is 0 + 255 and the target stays as it is; target alpha is kept in
        // either case.
        auto m = [&](uint32_t sc, uint32_t dc) { return (uint8_t)RefDiv(dc * (RefDiv(sc * a) + ia)); };
        return {m(s.r, d.r), m(s.g, d.g), m(s.b, d.b), d.a};
    }
    case BlendMode::Replace: return s;
    }
    return s;
}

} // namespace

TEST(Rasterizer, BlendModesFollowTheirFormulas) {
    const std::pair<const char*, BlendMode> shaders[] = {
        {"Sprites/Default", BlendMode::Alpha},   {"Sprites/Premultiplied", BlendMode::Premultiplied},
        {"Sprites/Additive", BlendMode::Additive}, {"Sprites/Multiply", BlendMode::Multiply},
        {"Hidden/BlitCopy", BlendMode::Replace},
    };
    // Covers the ends of the range: clear, nearly clear and opaque sources, and a clear target.
    // The pair with source red 240 at alpha 200 saturates when added: 240 + 188 is capped to 255.
    const std::pair<Color32, Color32> pairs[] = {
        {{200, 100, 50, 128}, {10, 20, 30, 255}},  {{255, 255, 255, 255}, {90, 90, 90, 40}},
        {{255, 0, 0, 0}, {1, 2, 3, 4}},            {{0, 0, 0, 1}, {255, 255, 255, 255}},
        {{240, 250, 60, 200}, {240, 200, 250, 0}}, {{128, 64, 32, 255}, {128, 128, 128, 128}},
    };
    Rasterizer r;
    for (auto [name, mode] : shaders) {
        for (auto [src, dst] : pairs) {
            Bitmap target(1, 1, dst);
            DrawMesh(r, target, Quad(0, 0, 1, 1, src), Builtin(name).get());
            // Premultiplied shaders take straight vertex colours and premultiply them.
            Color32 s = src;
            // The reference takes an already premultiplied source, so the step done by the shader
            // is repeated here: {200, 100, 50, 128} becomes {100, 50, 25, 128}.
            if (mode == BlendMode::Premultiplied)
                s = {(uint8_t)RefDiv(s.r * s.a), (uint8_t)RefDiv(s.g * s.a), (uint8_t)RefDiv(s.b * s.a), s.a};
            EXPECT_EQ(target.Pixel(0, 0), RefBlend(mode, dst, s)) << name << " src " << src << " dst " << dst;
        }
    }
}

TEST(Rasterizer, FastLoopsMatchTheScalarDefinition) {
    std::mt19937 rng(42);
    auto byte = [&] { return (uint8_t)(rng() & 255); };
    auto pixel = [&] {
        Color32 c{byte(), byte(), byte(), byte()};
        switch (rng() % 4) {  // plenty of fully clear and fully opaque runs
        case 0: c.a = 0; break;
        case 1: c.a = 255; break;
        default: break;
        }
        return c;
    };
    for (BlendMode mode : {BlendMode::Alpha, BlendMode::Premultiplied, BlendMode::Additive, BlendMode::Multiply,
                           BlendMode::Replace}) {
        for (int trial = 0; trial < 50; ++trial) {
            // Lengths from 1 to 64 include runs shorter than a vector block and runs that leave a
            // few pixels over at the end.
            const int n = 1 + (int)(rng() % 64);
            std::vector<Color32> src(n), a(n), b;
            // Odd trials repeat one colour over the whole source. A quarter or more of those are
            // fully clear, and as many fully opaque, which reaches shortcuts that need a whole
            // block of the same kind.
            const bool runs = trial % 2;
            const Color32 runColor = pixel();
            for (int i = 0; i < n; ++i) {
                src[i] = runs ? runColor : pixel();
                a[i] = pixel();
            }
            b = a;
            detail::BlendSpan(mode, a.data(), src.data(), n);
            detail::BlendSpanScalar(mode, b.data(), src.data(), n);
            ASSERT_EQ(a, b) << BlendModeName(mode);
        }
    }
    for (int trial = 0; trial < 400; ++trial) {
        const int w = 1 + (int)(rng() % 19), h = 1 + (int)(rng() % 11);
        std::vector<Color32> pixels((size_t)w * h);
        for (Color32& c : pixels) c = pixel();
        detail::SpanTexture t{pixels.data(), w, h, trial % 3 != 0, trial % 2 == 0};
        // Starts lie between -15 and 25 texels across and between -10 and 20 down, on pictures of
        // at most 19 x 11, so runs begin on both sides of the picture. The cast to a signed type
        // comes before the subtraction, or negative starts would wrap.
        const int64_t u = (int64_t)(rng() % (40 << 16)) - (15 << 16), v = (int64_t)(rng() % (30 << 16)) - (10 << 16);
        // Steps run from -1.5 to just under 1.5 texels a pixel, since 3 << 15 is half of 3 << 16.
        int64_t du = (int64_t)(rng() % (3 << 16)) - (3 << 15), dv = (int64_t)(rng() % (3 << 16)) - (3 << 15);
        if (trial % 2 == 0) dv = 0;  // runs along a row take their own path
        if (trial % 7 == 0) du = 65536 * (1 + trial % 3);
        const int n = 1 + (int)(rng() % 64);
        Color32 o1[64], o2[64];
        const Color32* p1 = detail::SampleSpan(t, u, v, du, dv, n, o1);
        const Color32* p2 = detail::SampleSpanScalar(t, u, v, du, dv, n, o2);
        // Read through the returned pointers, not through o1 and o2: the check does not assume
        // that the buffers were filled.
        for (int i = 0; i < n; ++i) ASSERT_EQ(p1[i], p2[i]) << "trial " << trial << " pixel " << i;
    }
    for (int trial = 0; trial < 20; ++trial) {
        // 61 is 7 * 8 + 5 and 15 * 4 + 1, so blocks of four or eight pixels leave a remainder.
        std::vector<Color32> in(61), a(61), b(61);
        for (Color32& c : in) c = pixel();
        const Color32 tint = pixel();
        detail::TintSpan(in.data(), a.data(), 61, tint);
        detail::TintSpanScalar(in.data(), b.data(), 61, tint);
        ASSERT_EQ(a, b);
        for (BlendMode mode : {BlendMode::Alpha, BlendMode::Premultiplied, BlendMode::Additive, BlendMode::Multiply,
                               BlendMode::Replace}) {
            std::vector<Color32> d1(61), d2;
            for (Color32& c : d1) c = pixel();
            d2 = d1;
            detail::BlendSpanTinted(mode, d1.data(), in.data(), 61, tint);
            // b holds the scalar tint of the same input, so tinting and blending in one go must
            // equal tinting first and blending afterwards, including the rounding in between.
            detail::BlendSpanScalar(mode, d2.data(), b.data(), 61);
            ASSERT_EQ(d1, d2) << BlendModeName(mode);
        }
    }
}

TEST(Rasterizer, QuadsDrawTheSameAsTheirTwoTriangles) {
    // Index order (0, 1, 2, 2, 3, 0) takes the rectangle path; (0, 1, 2, 0, 2, 3) does not.
    Bitmap tex(5, 3);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x) tex.Pixel(x, y) = {(uint8_t)(50 * x), (uint8_t)(120 * y), 90, (uint8_t)(40 + 50 * x)};
    // The last rectangle maps the texture 1:1 onto whole pixels (the direct row path).
    const Rect rects[] = {{0.3f, 0.6f, 7.45f, 5.2f}, {-3.1f, 2.0f, 6.0f, 9.9f}, {1.5f, 1.5f, 3.0f, 2.0f}, {1, 2, 5, 3}};
    auto shader = Builtin("Sprites/Default");
    for (const Rect& q : rects) {
        for (int variant = 0; variant < 4; ++variant) {
            // Bit 0 mirrors the picture and bit 1 shades it from one horizontal edge to the other.
            // Variant 0, with neither bit set, is the one turned upside down.
            const bool flipX = variant & 1, gradient = variant & 2;
            MeshData quad = Quad(q.x, q.y, q.xMax(), q.yMax(), {200, 255, 120, 255});
            if (gradient) quad.vertices[0].color = quad.vertices[3].color = {255, 128, 0, 200};
            for (Vertex& v : quad.vertices) {
                if (flipX) v.uv.x = 1 - v.uv.x;
                if (!flipX && !gradient) v.uv.y = 1 - v.uv.y;  // upside down instead
            }
            MeshData pair = quad;
            // The same two triangles on the same diagonal; the second merely starts at another
            // corner. Any difference in the pixels therefore comes from the path taken, not from
            // the shape.
            pair.indices = {0, 1, 2, 0, 2, 3};
            for (FilterMode f : {FilterMode::Point, FilterMode::Bilinear}) {
                Bitmap a(10, 10, {10, 20, 30, 255}), b = a;
                Rasterizer r;
                DrawMesh(r, a, quad, shader.get(), nullptr, TextureView{&tex, f});
                DrawMesh(r, b, pair, shader.get(), nullptr, TextureView{&tex, f});
                EXPECT_EQ(a, b) << q.x << "," << q.y << " variant " << variant << " filter " << (int)f;
                EXPECT_NE(a, Bitmap(10, 10, {10, 20, 30, 255}));
            }
        }
    }
}

TEST(Rasterizer, PixelShadersSeeInterpolatedInputsAndMaterial) {
    // The id is looked up once and captured, so the shader does no name lookup per pixel. Setting
    // "_Gain" by name further down must reach the same id.
    const int gain = MaterialData::PropertyToId("_Gain");
    auto shader = Shader::MakePixel("Test/UvAsColour", BlendMode::Replace, [gain](const PixelInput& in) {
        return Color(in.uv.x * in.material->GetFloat(gain, 1.0f), in.uv.y, in.pixel.x / in.targetSize.x, 1.0f);
    });
    MaterialData mat;
    mat.SetFloat("_Gain", 2.0f);
    Bitmap target(4, 4);
    Rasterizer r;
    DrawMesh(r, target, Quad(0, 0, 4, 4), shader.get(), &mat);
    // Top-left pixel centre: uv (0.125, 0.875); x 0.5 of 4.
    EXPECT_EQ(target.Pixel(0, 0), (Color32{64, 223, 32, 255}));
    EXPECT_EQ(target.Pixel(3, 3), (Color32{255, 32, 223, 255}));  // 0.875 * 2 saturates

    int binds = 0;
    auto program = Shader::MakeProgram("Test/Bound", BlendMode::Alpha, [&binds](const MaterialData& m) {
        // Counts calls of the outer function, which gets the material and returns the function run
        // per pixel. It must run once for the draw, not once for each of the two triangles or 16
        // pixels. The colour is read at that point, so the one set after creating the program is
        // used.
        ++binds;
        const Color c = m.MainColor();
        return PixelFunction([c](const PixelInput& in) { return in.texel * c; });
    });
    mat.SetMainColor({1, 0, 0, 1});
    Bitmap other(4, 4, {0, 0, 0, 255});
    DrawMesh(r, other, Quad(0, 0, 4, 4), program.get(), &mat);
    EXPECT_EQ(binds, 1);
    EXPECT_EQ(other.Pixel(2, 1), (Color32{255, 0, 0, 255}));
}

TEST(Rasterizer, DrawToMaskWritesCoverage) {
    Bitmap alpha(2, 1);
    alpha.Pixel(0, 0) = {255, 255, 255, 255};
    alpha.Pixel(1, 0) = {255, 255, 255, 100};
    // Filled with 7 rather than 0, so that cells the draw must not touch can be told from cells
    // written with zero.
    AlphaMask mask(4, 2, 7);
    Rasterizer r;
    DrawCall call;
    MeshData m = Quad(0, 0, 2, 1, {255, 255, 255, 128});
    call.vertices = m.vertices;
    call.indices = m.indices;
    call.mainTexture = {&alpha, FilterMode::Point};
    r.DrawToMask(mask, call);
    EXPECT_EQ(mask.At(0, 0), 128);
    EXPECT_EQ(mask.At(1, 0), 50);  // 100 * 128 / 255
    EXPECT_EQ(mask.At(2, 0), 7);   // untouched
    MeshData wide = Quad(0, 0, 4, 2, {255, 255, 255, 60});
    call.vertices = wide.vertices;
    call.indices = wide.indices;
    call.mainTexture = {};
    // Max keeps the larger value: 128 stays against 60, while 50 and the untouched 7 rise to 60.
    // The texture was reset above, so coverage comes from the vertex alpha alone.
    r.DrawToMask(mask, call, MaskOp::Max);
    EXPECT_EQ(mask.At(0, 0), 128);
    EXPECT_EQ(mask.At(1, 0), 60);
    EXPECT_EQ(mask.At(3, 1), 60);
}

TEST(Rasterizer, BlitCopiesStretchesAndRunsShaders) {
    Bitmap src(2, 2);
    src.Pixel(0, 0) = {255, 0, 0, 255};
    src.Pixel(1, 0) = {0, 255, 0, 255};
    src.Pixel(0, 1) = {0, 0, 255, 255};
    src.Pixel(1, 1) = {255, 255, 255, 255};
    Rasterizer r;
    // Left empty on purpose: the blit has to give it the source's size. A target that already has
    // a size, such as the 4 x 4 one below, keeps it and is stretched over.
    Bitmap copy;
    r.Blit(src, copy);
    EXPECT_EQ(copy, src);

    Bitmap big(4, 4);
    r.Blit(src, big);
    EXPECT_EQ(big.Pixel(0, 0), src.Pixel(0, 0));
    EXPECT_EQ(big.Pixel(3, 3), src.Pixel(1, 1));
    // The centre of pixel 1 is at 1.5 / 2 - 0.5 = 0.25 between the first two texels: 0.75 * 255 =
    // 191 red and 0.25 * 255 = 64 green. Vertically the sample lies above the first row's centre
    // and is clamped to that row.
    EXPECT_EQ(big.Pixel(1, 0), (Color32{191, 64, 0, 255}));

    auto invert = Shader::MakePixel("Test/Invert", BlendMode::Replace, [](const PixelInput& in) {
        return Color(1 - in.texel.r, 1 - in.texel.g, 1 - in.texel.b, in.texel.a);
    });
    Bitmap same = src;
    r.Blit(same, same, invert.get());  // in place: read from a copy
    EXPECT_EQ(same.Pixel(0, 0), (Color32{0, 255, 255, 255}));
    EXPECT_EQ(same.Pixel(1, 1), (Color32{0, 0, 0, 255}));

    Bitmap impulse(5, 5, {0, 0, 0, 255});
    impulse.Pixel(2, 2) = {255, 255, 255, 255};
    Bitmap blurred(5, 5);
    MaterialData m;
    m.SetFloat("_Radius", 2.0f);
    r.Blit(impulse, blurred, Builtin("Hidden/GaussianBlur").get(), &m);
    // Checks the shape of the blur and not its exact weights: the single white pixel loses
    // brightness, its neighbour gains some, and left and right get the same.
    EXPECT_LT(blurred.Pixel(2, 2).r, 255);
    EXPECT_GT(blurred.Pixel(1, 2).r, 0);
    EXPECT_EQ(blurred.Pixel(1, 2), blurred.Pixel(3, 2));
}

// Every fast path against the general path (fast paths off: two triangles per
// quad, every picture blended): opaque pictures at 1:1 (row copies), scaled
// (written, not blended), alpha pictures on axis-aligned quads (one span per
// row where the steps are exact, else the triangles) and rotated quads, each
// with both filters, white or tinted, alpha or premultiplied.
TEST(Rasterizer, FastPathsDrawTheSameAsTheGeneralPath) {
    Bitmap opaque(6, 4), alpha(6, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 6; ++x) {
            opaque.Pixel(x, y) = {(uint8_t)(40 * x), (uint8_t)(60 * y), (uint8_t)(200 - 20 * x), 255};
            // Column 0 is fully clear and the others range from alpha 30 in the top row to 210 in
            // the bottom one, so no texel is opaque.
            alpha.Pixel(x, y) = {(uint8_t)(40 * x), (uint8_t)(60 * y), 90, (uint8_t)(x == 0 ? 0 : 60 * y + 30)};
        }
    struct Case {
        const char* name;
        const Bitmap* picture;
        float x0, y0, x1, y1;
        float turn;  // radians about the quad's centre
    };
    const Case cases[] = {
        {"opaque 1:1", &opaque, 3, 2, 9, 6, 0},
        {"opaque scaled", &opaque, 1.3f, 0.6f, 14.2f, 11.5f, 0},
        {"opaque mirrored past the edge", &opaque, 12.5f, -2.0f, 2.0f, 9.0f, 0},
        {"alpha axis-aligned", &alpha, 0.7f, 1.2f, 11.0f, 9.9f, 0},
        {"alpha 1:1", &alpha, 4, 5, 10, 9, 0},
        {"alpha twice the size", &alpha, 1.5f, 2, 13.5f, 10, 0},
        {"opaque rotated quad", &opaque, 2, 2, 13, 10, 0.5f},
        {"alpha rotated quad", &alpha, 3, 1, 12, 11, 2.2f},
        {"alpha quarter turn", &alpha, 3, 3, 11, 9, 1.5707964f},
    };
    for (const Case& c : cases)
        for (FilterMode f : {FilterMode::Point, FilterMode::Bilinear})
            for (Color32 tint : {Color32{255, 255, 255, 255}, Color32{200, 150, 255, 255}, Color32{255, 255, 255, 128}})
                for (const char* shaderName : {"Sprites/Default", "Sprites/Premultiplied"}) {
                    MeshData quad = Quad(c.x0, c.y0, c.x1, c.y1, tint);
                    const Vector2 mid{(c.x0 + c.x1) / 2, (c.y0 + c.y1) / 2};
                    for (Vertex& v : quad.vertices) {
                        const Vector2 d = v.position - mid;
                        // Rounding in this rotation, even at turn 0, may move a corner slightly.
                        // That does no harm, as both rasterizers get the same quad.
                        v.position = mid + Vector2(d.x * std::cos(c.turn) - d.y * std::sin(c.turn),
                                                   d.x * std::sin(c.turn) + d.y * std::cos(c.turn));
                    }
                    const TextureView view{c.picture, f, WrapMode::Clamp, IsOpaque(*c.picture)};
                    Bitmap fast(16, 12), general(16, 12);
                    // The casts wrap modulo 256, so i = 37 gives red 259 - 256 = 3. Target alpha
                    // varies too, which exposes a path that treats the target as opaque.
                    for (int i = 0; i < 16 * 12; ++i) fast.Data()[i] = {(uint8_t)(i * 7), (uint8_t)(i * 3), 77, (uint8_t)(i * 5)};
                    general = fast;
                    const Bitmap before = fast;
                    Rasterizer a, b;
                    // The switch belongs to this one Rasterizer, unlike the span level, so there
                    // is nothing to restore afterwards.
                    b.SetFastPaths(false);
                    DrawMesh(a, fast, quad, Builtin(shaderName).get(), nullptr, view);
                    DrawMesh(b, general, quad, Builtin(shaderName).get(), nullptr, view);
                    EXPECT_TRUE(fast == general) << c.name << ", filter " << (int)f << ", tint alpha " << (int)tint.a << ", "
                                                 << shaderName;
                    // Both ways could agree by drawing nothing, so the picture must also differ
                    // from the background.
                    EXPECT_FALSE(fast == before) << c.name;
                }
}
