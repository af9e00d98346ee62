/*
 * Checks the meshes that SpriteMesh builds from a sprite's frame: plain, sliced, tiled and partly
 * filled. Each test makes a SpriteFrame with known numbers, builds a mesh over a chosen area and
 * compares vertices, counts or total area with values worked out by hand. Vertex checks rely on
 * the order within a quad: bottom-left, top-left, top-right, bottom-right, four vertices to a
 * quad. Filled shapes have no fixed layout, so they are judged by area and by whether chosen
 * points are covered.
 */
#include "engine/render/SpriteMesh.h"

#include "tests/engine/render/RenderTestUtil.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace eng;

namespace {

// The rect, texture size and border are in pixels, and ppu turns them into units. The defaults
// give a borderless frame with a central pivot at 100 pixels a unit.
SpriteFrame Frame(Rect rect, Vector2 tex, Vector4 border = Vector4(0.0f), float ppu = 100.0f,
                  Vector2 pivot = {0.5f, 0.5f}) {
    SpriteFrame f;
    f.rect = rect;
    f.textureSize = tex;
    f.border = border;
    f.pixelsPerUnit = ppu;
    f.pivot = pivot;
    return f;
}

// Twice the signed area of triangle abc: positive when the corners run counter-clockwise with y
// up, zero when they lie on one line.
float Cross(Vector2 a, Vector2 b, Vector2 c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); }

// Sums the triangles without regard to winding, so mirrored meshes count the same. An overlap
// makes the sum too large and a gap too small. Testing i + 2 against the size, rather than
// subtracting from it, keeps the unsigned arithmetic from wrapping on an empty mesh, which gives
// 0.
double MeshArea(const MeshData& m) {
    double area = 0;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3)
        area += std::fabs(Cross(m.vertices[m.indices[i]].position, m.vertices[m.indices[i + 1]].position,
                                m.vertices[m.indices[i + 2]].position)) * 0.5f;
    return area;
}

// True when p is strictly inside some triangle, whichever way it winds. A point exactly on an
// edge, even one shared by two triangles, does not count, so test points must be chosen off the
// cut lines and diagonals.
bool Covers(const MeshData& m, Vector2 p) {
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        Vector2 a = m.vertices[m.indices[i]].position, b = m.vertices[m.indices[i + 1]].position,
                c = m.vertices[m.indices[i + 2]].position;
        float d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
        if ((d1 > 0 && d2 > 0 && d3 > 0) || (d1 < 0 && d2 < 0 && d3 < 0)) return true;
    }
    return false;
}

void ExpectVertex(const Vertex& v, Vector2 pos, Vector2 uv) {
    EXPECT_NEAR(v.position.x, pos.x, 1e-5f);
    EXPECT_NEAR(v.position.y, pos.y, 1e-5f);
    EXPECT_NEAR(v.uv.x, uv.x, 1e-5f);
    EXPECT_NEAR(v.uv.y, uv.y, 1e-5f);
}

} // namespace

TEST(SpriteMesh, SimpleQuadSitsOnThePivotWithTheFramesUvs) {
    const SpriteFrame f = Frame({10, 20, 100, 50}, {200, 100}, Vector4(0.0f), 100, {0.5f, 0.0f});
    const Rect area = SpriteMesh::PivotRect(f);
    // 100 x 50 pixels at 100 a unit is 1 x 0.5 units. The pivot at half the width and the bottom
    // edge puts the left side at -0.5 and the bottom at 0.
    EXPECT_EQ(area, Rect(-0.5f, 0.0f, 1.0f, 0.5f));
    SpriteMeshOptions o;
    o.color = {1, 2, 3, 4};
    const MeshData m = SpriteMesh::Simple(f, area, o);
    ASSERT_EQ(m.vertices.size(), 4u);
    EXPECT_EQ(m.indices, (std::vector<uint32_t>{0, 1, 2, 2, 3, 0}));
    // Uvs are the pixel rect over the texture size: 10 / 200 = 0.05 and 20 / 100 = 0.2 here, 110 /
    // 200 = 0.55 and 70 / 100 = 0.7 at the opposite corner.
    ExpectVertex(m.vertices[0], {-0.5f, 0.0f}, {0.05f, 0.2f});
    ExpectVertex(m.vertices[1], {-0.5f, 0.5f}, {0.05f, 0.7f});
    ExpectVertex(m.vertices[2], {0.5f, 0.5f}, {0.55f, 0.7f});
    ExpectVertex(m.vertices[3], {0.5f, 0.0f}, {0.55f, 0.2f});
    EXPECT_EQ(m.vertices[2].color, (Color32{1, 2, 3, 4}));
}

TEST(SpriteMesh, NegativeWidthAndFlipMirrorAboutThePivot) {
    const SpriteFrame f = Frame({0, 0, 100, 40}, {100, 40}, Vector4(0.0f), 100, {0.25f, 0.5f});
    const MeshData negative = SpriteMesh::Simple(f, SpriteMesh::PivotRect(f, Vector2(-1.0f, 0.4f)));
    SpriteMeshOptions flip;
    flip.flipX = true;
    const MeshData flipped = SpriteMesh::Simple(f, SpriteMesh::PivotRect(f), flip);
    ASSERT_EQ(negative.vertices.size(), 4u);
    // With the pivot a quarter of the way in, the upright sprite spans x -0.25 to 0.75. Mirrored
    // it runs from 0.25 to -0.75, and vertex 0 keeps uv (0, 0), so the picture turns with the
    // positions.
    ExpectVertex(negative.vertices[0], {0.25f, -0.2f}, {0, 0});
    ExpectVertex(negative.vertices[2], {-0.75f, 0.2f}, {1, 1});
    for (size_t i = 0; i < 4; ++i) ExpectVertex(flipped.vertices[i], negative.vertices[i].position, negative.vertices[i].uv);
    SpriteMeshOptions flipY;
    flipY.flipY = true;
    const MeshData up = SpriteMesh::Simple(f, SpriteMesh::PivotRect(f), flipY);
    ExpectVertex(up.vertices[0], {-0.25f, 0.2f}, {0, 0});
}

TEST(SpriteMesh, SlicedKeepsCornersAndShrinksBordersThatDoNotFit) {
    // 30 px sprite with 10 px borders at 10 px per unit: corners of 1 unit.
    const SpriteFrame f = Frame({0, 0, 30, 30}, {30, 30}, Vector4(10), 10);
    const MeshData m = SpriteMesh::Sliced(f, {0, 0, 5, 3});
    // Nine quads with four vertices each, none shared between neighbours. Quad 0 is the
    // bottom-left corner, so vertex 2 is that corner's inner point.
    ASSERT_EQ(m.vertices.size(), 36u);
    ExpectVertex(m.vertices[0], {0, 0}, {0, 0});
    ExpectVertex(m.vertices[2], {1, 1}, {1 / 3.0f, 1 / 3.0f});
    // Centre quad is the fifth: stretched 3 x 1 over the middle third of uv.
    ExpectVertex(m.vertices[16], {1, 1}, {1 / 3.0f, 1 / 3.0f});
    ExpectVertex(m.vertices[18], {4, 2}, {2 / 3.0f, 2 / 3.0f});
    EXPECT_NEAR(MeshArea(m), 15.0f, 1e-4f);

    SpriteMeshOptions hollow;
    hollow.fillCenter = false;
    // Only the centre quad is left out: eight quads remain.
    EXPECT_EQ(SpriteMesh::Sliced(f, {0, 0, 5, 3}, hollow).vertices.size(), 32u);

    // One unit wide: left and right borders shrink to half a unit, no middle column.
    const MeshData narrow = SpriteMesh::Sliced(f, {0, 0, 1, 3});
    // Two columns by three rows make six quads. The uv of the inner edge stays at a third although
    // it now lies at 0.5, so the border is squeezed rather than cropped.
    EXPECT_EQ(narrow.vertices.size(), 24u);
    EXPECT_NEAR(MeshArea(narrow), 3.0f, 1e-4f);
    ExpectVertex(narrow.vertices[2], {0.5f, 1}, {1 / 3.0f, 1 / 3.0f});

    // Canvas scale: one unit per pixel.
    SpriteMeshOptions canvas;
    canvas.unitsPerPixel = 1.0f;
    const MeshData ui = SpriteMesh::Sliced(f, {0, 0, 100, 50}, canvas);
    // unitsPerPixel takes the place of the frame's 10 pixels a unit, so the 10 pixel border
    // becomes 10 units instead of 1.
    ExpectVertex(ui.vertices[2], {10, 10}, {1 / 3.0f, 1 / 3.0f});
}

TEST(SpriteMesh, TiledRepeatsTheMiddleAndCutsTheLastTile) {
    const SpriteFrame plain = Frame({0, 0, 10, 10}, {20, 10}, Vector4(0.0f), 10);
    const MeshData row = SpriteMesh::Tiled(plain, {0, 0, 2.5f, 1});
    ASSERT_EQ(row.vertices.size(), 12u);
    ExpectVertex(row.vertices[8], {2, 0}, {0, 0});
    ExpectVertex(row.vertices[10], {2.5f, 1}, {0.25f, 1});  // half a tile of a half-width uv rect
    EXPECT_NEAR(MeshArea(row), 2.5f, 1e-4f);

    const SpriteFrame framed = Frame({0, 0, 30, 30}, {30, 30}, Vector4(10), 10);
    // The corners take 1 unit from each side, leaving a middle of 2.5 x 1. Tiles of 1 unit then
    // need three columns, the last cut in half, and one row.
    const MeshData m = SpriteMesh::Tiled(framed, {0, 0, 4.5f, 3});
    // 4 corners, 3 + 3 tiles along bottom and top, 1 + 1 along the sides, 3 in the middle.
    EXPECT_EQ(m.vertices.size(), 15u * 4);
    EXPECT_NEAR(MeshArea(m), 13.5f, 1e-4f);
}

TEST(SpriteMesh, TiledCapsTheTileCount) {
    rtest::LogCapture log;
    const SpriteFrame tiny = Frame({0, 0, 1, 1}, {1, 1}, Vector4(0.0f), 1);
    // One unit a tile would need a million tiles. Past the cap the whole area must still be
    // covered, with fewer tiles and a single warning.
    const MeshData m = SpriteMesh::Tiled(tiny, {0, 0, 1000, 1000});
    EXPECT_LE(m.vertices.size() / 4, (size_t)SpriteMesh::kMaxTiles);
    EXPECT_NEAR(MeshArea(m), 1e6f, 1.0f);
    EXPECT_EQ(log.Count(LogType::Warning), 1);
}

TEST(SpriteMesh, FilledCoversTheAmountOfTheArea) {
    const SpriteFrame f = Frame({0, 0, 64, 64}, {64, 64});
    struct Case {
        FillMethod method;
        float amount;
    };
    const Case cases[] = {
        {FillMethod::Horizontal, 0.3f}, {FillMethod::Vertical, 0.6f}, {FillMethod::Radial90, 0.5f},
        {FillMethod::Radial90, 1.0f},   {FillMethod::Radial180, 0.25f}, {FillMethod::Radial180, 0.75f},
        {FillMethod::Radial360, 0.125f}, {FillMethod::Radial360, 0.625f}, {FillMethod::Radial360, 1.0f},
    };
    // The radial amounts end on a corner of the area or fill it, where the expected share is easy
    // to work out. An eighth of a full turn from the middle of the bottom edge cuts off a triangle
    // 1 wide and 0.5 high, 0.25 in all, which is 2 x 0.125. The area must not depend on origin or
    // direction, so each method gets all four origins.
    for (const Case& c : cases) {
        for (int origin = 0; origin < 4; ++origin) {
            for (bool cw : {true, false}) {
                const MeshData m = SpriteMesh::Filled(f, {0, 0, 2, 1}, {c.method, origin, cw, c.amount});
                EXPECT_NEAR(MeshArea(m), 2.0f * c.amount, 1e-4f)
                    << "method " << (int)c.method << " amount " << c.amount << " origin " << origin << " cw " << cw;
            }
        }
    }
    // Zero and NaN both give an empty mesh, and an amount above 1, such as 7, fills the area once.
    EXPECT_TRUE(SpriteMesh::Filled(f, {0, 0, 1, 1}, {FillMethod::Radial360, 0, true, 0.0f}).Empty());
    EXPECT_TRUE(SpriteMesh::Filled(f, {0, 0, 1, 1}, {FillMethod::Radial360, 0, true, NAN}).Empty());
    EXPECT_NEAR(MeshArea(SpriteMesh::Filled(f, {0, 0, 1, 1}, {FillMethod::Vertical, 0, true, 7.0f})), 1.0f, 1e-5f);
}

TEST(SpriteMesh, FilledSweepsFromItsOriginInTheAskedDirection) {
    const SpriteFrame f = Frame({0, 0, 64, 64}, {64, 64});
    struct Case {
        FillSettings fill;
        // One point that the fill must cover and one it must leave bare. Together they pin down
        // the side and the direction, which the area alone cannot tell.
        Vector2 inside, outside;
    };
    const Case cases[] = {
        {{FillMethod::Horizontal, 1, true, 0.3f}, {0.9f, 0.5f}, {0.5f, 0.5f}},
        {{FillMethod::Vertical, 1, true, 0.3f}, {0.5f, 0.9f}, {0.5f, 0.5f}},
        // From the bottom, clockwise (seen with y up) turns toward the left.
        {{FillMethod::Radial360, 0, true, 0.25f}, {0.1f, 0.2f}, {0.9f, 0.2f}},
        {{FillMethod::Radial360, 0, false, 0.25f}, {0.9f, 0.2f}, {0.1f, 0.2f}},
        {{FillMethod::Radial360, 2, true, 0.25f}, {0.9f, 0.8f}, {0.1f, 0.8f}},
        // Bottom-left corner, clockwise: starts along the left edge.
        {{FillMethod::Radial90, 0, true, 0.5f}, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {{FillMethod::Radial90, 2, false, 0.5f}, {0.2f, 0.8f}, {0.8f, 0.2f}},
        {{FillMethod::Radial180, 0, true, 0.5f}, {0.2f, 0.5f}, {0.8f, 0.5f}},
        {{FillMethod::Radial180, 3, true, 0.5f}, {0.5f, 0.2f}, {0.5f, 0.8f}},
    };
    for (const Case& c : cases) {
        const MeshData m = SpriteMesh::Filled(f, {0, 0, 1, 1}, c.fill);
        EXPECT_TRUE(Covers(m, c.inside)) << "method " << (int)c.fill.method << " origin " << c.fill.origin;
        EXPECT_FALSE(Covers(m, c.outside)) << "method " << (int)c.fill.method << " origin " << c.fill.origin;
    }
    // Uvs follow positions across the frame's uv rectangle.
    const SpriteFrame quarter = Frame({32, 32, 32, 32}, {64, 64});
    // The frame is the upper right quarter of the texture, so its uvs run from 0.5 to 1 over an
    // area 2 units wide, a slope of 1/4. An amount of 0.4 stops between corners, so the vertex at
    // the cut is checked too.
    const MeshData m = SpriteMesh::Filled(quarter, {0, 0, 2, 2}, {FillMethod::Radial360, 1, true, 0.4f});
    for (const Vertex& v : m.vertices) {
        EXPECT_NEAR(v.uv.x, 0.5f + v.position.x / 4, 1e-5f);
        EXPECT_NEAR(v.uv.y, 0.5f + v.position.y / 4, 1e-5f);
    }
}
