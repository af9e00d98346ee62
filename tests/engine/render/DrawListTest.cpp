/*
 * Checks the draw list from both ends: what Sort does to the keys, and what Render puts into a
 * small bitmap. Each test fills a list with Add and then either sorts and inspects it or renders
 * it through a Rasterizer. Pictures are compared as text coverage maps plus a few exact pixels, so
 * a wrong order, clip or mask shows up as a wrong character or colour.
 */
#include "engine/render/DrawList.h"

#include "engine/render/PixelSpace.h"
#include "engine/render/ShaderRegistry.h"
#include "tests/engine/render/RenderTestUtil.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

// The offset goes into m[3]; the camera test relies on this to move the red square by half a unit,
// one pixel there.
Matrix4x4 Translate(float x, float y) {
    Matrix4x4 m(1.0f);
    m[3][0] = x;
    m[3][1] = y;
    return m;
}

} // namespace

TEST(DrawList, SortsByLayerOrderDepthThenSubmission) {
    DrawList list;
    const MeshData q = rtest::Quad(0, 0, 1, 1);
    // Each key is layer, order, depth. Layer and order ascend but depth descends, so {0, 5, 3}
    // comes before {0, 5, 0}.
    const DrawKey keys[] = {{1, 0, 0}, {0, 5, 0}, {0, 5, 3}, {0, -2, 0}, {0, 5, 0}, {-1, 9, 0}};
    for (const DrawKey& k : keys) list.Add(k, q.vertices, q.indices, Matrix4x4(1.0f), nullptr, nullptr);
    list.Sort();
    const int expectOrder[][3] = {{-1, 9, 0}, {0, -2, 0}, {0, 5, 3}, {0, 5, 0}, {0, 5, 0}, {1, 0, 0}};
    ASSERT_EQ(list.Size(), 6u);
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(list.KeyAt(i).sortingLayer, expectOrder[i][0]) << i;
        EXPECT_EQ(list.KeyAt(i).sortingOrder, expectOrder[i][1]) << i;
        EXPECT_EQ(list.KeyAt(i).depth, (float)expectOrder[i][2]) << i;
    }
}

TEST(DrawList, RendersInSortedOrderThroughTheCamera) {
    // World units: a red square added first but sorted above a green one.
    const MeshData unit = rtest::Quad(-0.5f, -0.5f, 0.5f, 0.5f);
    MeshData red = unit, green = unit;
    for (Vertex& v : red.vertices) v.color = {255, 0, 0, 255};
    for (Vertex& v : green.vertices) v.color = {0, 255, 0, 255};
    DrawList list;
    list.Add({0, 2, 0}, red.vertices, red.indices, Translate(0.5f, 0), nullptr, nullptr);
    list.Add({0, 1, 0}, green.vertices, green.indices, Translate(0, 0), nullptr, nullptr);
    list.Add({0, 0, 0}, green.vertices, green.indices, Translate(40, 0), nullptr, nullptr);  // off screen
    list.Sort();
    // Camera at the origin, 2 units high over 4 pixels: 2 pixels per unit.
    Bitmap target(4, 4);
    const Matrix4x4 toPixels = PixelSpace::OrthoWorldToPixels(Vector2(0, 0), 1.0f, RectInt{0, 0, 4, 4});
    Rasterizer r;
    // The item moved to x = 40 lies outside the view and is left out of the returned count.
    EXPECT_EQ(list.Render(r, target, toPixels), 2);
    EXPECT_EQ(rtest::Coverage(target), "....\n.###\n.###\n....\n");
    EXPECT_EQ(target.Pixel(1, 1), (Color32{0, 255, 0, 255}));
    // Both squares cover this pixel: green spans columns 1 to 2 and red 2 to 3. Order 2 draws
    // after order 1, so red wins.
    EXPECT_EQ(target.Pixel(2, 1), (Color32{255, 0, 0, 255}));

    list.Clear();
    EXPECT_TRUE(list.Empty());
}

TEST(DrawList, ItemsCarryTheirTextureClipAndMask) {
    auto tex = std::make_shared<const Texture>(Bitmap(1, 1, {0, 0, 255, 255}));
    auto mask = std::make_shared<AlphaMask>(4, 1, 255);
    mask->At(3, 0) = 0;
    const MeshData q = rtest::Quad(0, 0, 4, 1);
    DrawList list;
    DrawOptions o;
    o.mainTexture = tex;
    o.clip = RectInt{1, 0, 10, 1};
    o.mask = mask;
    auto material = std::make_shared<MaterialData>();
    // Magenta times the blue texel is blue again, so the expected pixel is the texture's own
    // colour.
    material->SetMainColor({1, 0, 1, 1});
    list.Add({}, q.vertices, q.indices, Matrix4x4(1.0f), ShaderRegistry::Shared().Find("UI/Default"), material, o);
    Bitmap target(4, 1);
    Rasterizer r;
    list.Render(r, target, Matrix4x4(1.0f));
    // The clip removes column 0 and the zero mask value removes column 3; the clip's width of 10
    // may run past the target.
    EXPECT_EQ(rtest::Coverage(target), ".##.\n");
    EXPECT_EQ(target.Pixel(1, 0), (Color32{0, 0, 255, 255}));
}
