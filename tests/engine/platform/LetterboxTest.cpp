/*
 * Checks how a picture is fitted into a window and how points map between the two. Fit works out
 * the box and scale, and the other methods use that result. Window points count y down from the
 * top, picture points up from the bottom.
 */
#include "engine/platform/Letterbox.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

TEST(Letterbox, FitsThePictureCentredWithBarsOnTheLongSides) {
    struct Case {
        int ww, wh;
        float x, y, w, h, scale;
    };
    // The smaller ratio sets the scale: for 600 x 800, 800/1920 is below 600/1080, so the width is
    // 1080 * 800/1920 = 450 and each bar (600 - 450) / 2 = 75.
    const Case cases[] = {
        {540, 960, 0, 0, 540, 960, 0.5f},          // same shape: no bars
        {600, 800, 75, 0, 450, 800, 800 / 1920.0f}, // wider: bars left and right
        {540, 1200, 0, 120, 540, 960, 0.5f},       // taller: bars above and below
        {1080, 1920, 0, 0, 1080, 1920, 1},
        {2160, 1920, 540, 0, 1080, 1920, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.ww) + "x" + std::to_string(c.wh));
        Letterbox l = Letterbox::Fit(1080, 1920, c.ww, c.wh);
        EXPECT_FLOAT_EQ(l.x, c.x);
        EXPECT_FLOAT_EQ(l.y, c.y);
        EXPECT_FLOAT_EQ(l.width, c.w);
        EXPECT_FLOAT_EQ(l.height, c.h);
        EXPECT_FLOAT_EQ(l.scale, c.scale);
    }
}

TEST(Letterbox, MapsWindowPointsToPicturePixelsFromTheBottomLeft) {
    Letterbox l = Letterbox::Fit(1080, 1920, 600, 800);
    struct Case {
        Vector2 window, picture;
    };
    // The bar point gives (10 - 75) * 1920/800 = -156; ToPicture does not clamp, so ToWindow can
    // take it back.
    const Case cases[] = {
        {{75, 800}, {0, 0}},        // bottom-left corner of the picture
        {{525, 0}, {1080, 1920}},   // top-right corner
        {{300, 400}, {540, 960}},   // centre
        {{75, 0}, {0, 1920}},       // top-left
        {{10, 400}, {-156, 960}},   // in the left bar: outside the picture
    };
    for (const Case& c : cases) {
        Vector2 p = l.ToPicture(c.window);
        EXPECT_NEAR(p.x, c.picture.x, 1e-3f);
        EXPECT_NEAR(p.y, c.picture.y, 1e-3f);
        Vector2 back = l.ToWindow(p);
        EXPECT_NEAR(back.x, c.window.x, 1e-3f);
        EXPECT_NEAR(back.y, c.window.y, 1e-3f);
    }
    EXPECT_TRUE(l.Contains({75, 0}));
    EXPECT_TRUE(l.Contains({300, 400}));
    EXPECT_FALSE(l.Contains({74, 400}));
    EXPECT_FALSE(l.Contains({526, 400}));
    // Clamp takes picture pixels, unlike Contains, and may return the far edges 1080 and 1920
    // themselves.
    EXPECT_EQ(l.Clamp({-156, 2000}), Vector2(0, 1920));
    EXPECT_EQ(l.Clamp({1200, -3}), Vector2(1080, 0));
}

TEST(Letterbox, AnEmptyWindowOrPictureMapsNothingAndDividesByNothing) {
    for (auto [pw, ph, ww, wh] : {std::array{1080, 1920, 0, 0}, std::array{1080, 1920, 0, 960},
                                  std::array{0, 0, 540, 960}, std::array{1080, 1920, -5, 960}}) {
        Letterbox l = Letterbox::Fit(pw, ph, ww, wh);
        // Scale 0 marks an empty fit, for which ToPicture must answer zero, not infinity or NaN.
        EXPECT_EQ(l.scale, 0.0f);
        EXPECT_EQ(l.ToPicture({10, 10}), Vector2(0, 0));
        EXPECT_FALSE(l.Contains({0, 0}));
    }
}

} // namespace
} // namespace eng
