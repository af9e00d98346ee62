// Meshes with vertex colours and parts, and lines through points.

#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace eng;
using rtest::kBlack;
using rtest::kBlue;
using rtest::kGreen;
using rtest::kRed;

namespace {

class MeshLineRendererTest : public rtest::RenderSceneTest {};

// Corners run bottom left, top left, top right, bottom right; the two triangles share the diagonal
// from corner 0 to corner 2.
MeshData Quad(Rect r, Color32 c, Rect uv = {0, 0, 1, 1}) {
    MeshData m;
    m.vertices = {{{r.xMin(), r.yMin()}, {uv.xMin(), uv.yMin()}, c},
                  {{r.xMin(), r.yMax()}, {uv.xMin(), uv.yMax()}, c},
                  {{r.xMax(), r.yMax()}, {uv.xMax(), uv.yMax()}, c},
                  {{r.xMax(), r.yMin()}, {uv.xMax(), uv.yMin()}, c}};
    m.indices = {0, 1, 2, 2, 3, 0};
    return m;
}

TEST_F(MeshLineRendererTest, AMeshDrawsInItsObjectsSpaceWithVertexColours) {
    MakeCamera(1);
    SceneObject* o = SceneObject::Create("Mesh");
    auto* mesh = o->AddComponent<MeshRenderer>();
    MeshData m = Quad({0, 0, 0.5f, 0.5f}, kRed);
    MeshData g = Quad({-0.5f, -0.5f, 0.5f, 0.5f}, kGreen);
    // The green vertices are appended after the four red ones, so their indices have to move up by
    // 4.
    for (uint32_t& i : g.indices) i += 4;
    m.vertices.insert(m.vertices.end(), g.vertices.begin(), g.vertices.end());
    m.indices.insert(m.indices.end(), g.indices.begin(), g.indices.end());
    mesh->SetMesh(m);
    // The shift puts red at 0.2 to 0.7, pixels 12 to 17, and green at -0.3 to 0.2, pixels 7 to 12.
    o->GetTransform()->SetPosition({0.2f, 0.2f, 0});
    Step();
    EXPECT_EQ(At(14, 14), kRed);
    EXPECT_EQ(At(9, 9), kGreen);
    EXPECT_EQ(At(1, 1), kBlack);
    // Bounds are in world space and include the shift: -0.5 + 0.2 = -0.3 and 0.5 + 0.2 = 0.7.
    const Bounds b = mesh->GetBounds();
    EXPECT_NEAR(b.min().x, -0.3f, 1e-5f);
    EXPECT_NEAR(b.max().y, 0.7f, 1e-5f);

    // parts: each index range with its own texture
    mesh->texture = Solid(1, 1, kBlue);
    // A part is a first index, an index count and a texture. A null texture draws as white and
    // does not fall back to the mesh's blue one.
    mesh->SetParts({{0, 6, nullptr}, {6, 6, Solid(1, 1, {255, 255, 255, 255})}});
    Step();
    EXPECT_EQ(At(14, 14), kRed) << "no texture: white times the vertex colour";
    EXPECT_EQ(At(9, 9), kGreen);
    // Without parts the whole mesh is drawn with its own texture again, and blue times red is
    // black.
    mesh->SetParts({});
    Step();
    EXPECT_EQ(At(14, 14), kBlack) << "the blue texture times red";
}

TEST_F(MeshLineRendererTest, ALineCoversItsWidthAlongItsPoints) {
    MakeCamera(1);
    SceneObject* o = SceneObject::Create("Line");
    auto* line = o->AddComponent<LineRenderer>();
    // The count comes first, because SetPosition refuses an index outside it.
    line->SetPositionCount(3);
    line->SetPosition(0, {-0.8f, 0, 0});
    line->SetPosition(1, {0.4f, 0, 0});
    line->SetPosition(2, {0.4f, 0.8f, 0});
    // 0.2 units is 2 pixels, so the flat stretch covers rows 9 and 10 and leaves row 12 black.
    line->SetWidth(0.2f, 0.2f);
    line->SetColors(Color::Red(), Color::Blue());
    Step();
    // The centre of column 2 is at x = -0.75, just 0.05 past the first point, so the colour is
    // still almost pure red.
    EXPECT_GT(At(2, 10).r, 240) << "red at the start";
    EXPECT_LT(At(2, 10).b, 15);
    EXPECT_EQ(At(2, 12), kBlack) << "a width of 2 pixels";
    EXPECT_GT(At(14, 16).b, 200) << "bluer toward the end";
    EXPECT_EQ(At(14, 10).a, 255) << "the corner is filled";
    EXPECT_EQ(At(17, 16), kBlack);

    // local space follows the object
    line->useWorldSpace = false;
    o->GetTransform()->SetPosition({0, -0.5f, 0});
    Step();
    EXPECT_EQ(At(2, 10), kBlack);
    EXPECT_GT(At(2, 5).r, 240);

    // out-of-range points warn and change nothing; one point draws nothing
    line->SetPosition(5, {1, 1, 1});
    EXPECT_TRUE(log.Contains("LineRenderer.SetPosition: index 5 is outside 0..2"));
    line->SetPositionCount(1);
    Step();
    EXPECT_EQ(At(2, 5), kBlack);
}

} // namespace
