/*
 * Checks how normalized viewports and world points turn into top-down pixel coordinates, and back
 * again for one point.
 */
#include "engine/render/PixelSpace.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(PixelSpace, ViewportRectsCountFromTheBottomAndMayHangOver) {
    struct Case {
        Rect normalized;
        RectInt pixels;
    };
    // The expected y is 960 * (1 - y - height): for the last row 960 * (1 - 1.01) = -9.6, rounded
    // to -10, and x is -0.005 * 540 = -2.7, rounded to -3. The size stays 540 x 960, as nothing is
    // clipped to the target.
    const Case cases[] = {
        {{0, 0, 1, 1}, {0, 0, 540, 960}},
        {{0, 0, 1, 0.5f}, {0, 480, 540, 480}},      // bottom half
        {{0.5f, 0.5f, 0.5f, 0.5f}, {270, 0, 270, 480}},
        {{-0.005f, 0.01f, 1, 1}, {-3, -10, 540, 960}},  // a shaking camera
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PixelSpace::ViewportRect(c.normalized, 540, 960), c.pixels) << c.normalized.x << "," << c.normalized.y;
    }
}

TEST(PixelSpace, OrthographicCameraMapsWorldUpToPixelsUp) {
    const Matrix4x4 m = PixelSpace::OrthoWorldToPixels(Vector2(2, 3), 5.0f, RectInt{10, 0, 100, 200});
    auto at = [&](float x, float y) {
        Vector3 p = PixelSpace::Apply(m, {x, y, 0});
        return Vector2(p.x, p.y);
    };
    EXPECT_EQ(at(2, 3), Vector2(60, 100));   // camera centre to viewport centre
    EXPECT_EQ(at(2, 4), Vector2(60, 80));    // 20 pixels per unit, up is up on screen
    EXPECT_EQ(at(3, 3), Vector2(80, 100));
    EXPECT_EQ(at(2, 8), Vector2(60, 0));     // top of the view
    // Inverse of the mapping above: x = 2 + (80 - 60) / 20 = 3 and y = 3 + (100 - 80) / 20 = 4.
    const Vector3 back = PixelSpace::Unapply(m, {80, 80}, 0.0f);
    EXPECT_NEAR(back.x, 3, 1e-5f);
    EXPECT_NEAR(back.y, 4, 1e-5f);

    const Matrix4x4 canvas = PixelSpace::BottomUpToPixels(960);
    EXPECT_EQ(Vector2(PixelSpace::Apply(canvas, {10, 0, 0})), Vector2(10, 960));
}
