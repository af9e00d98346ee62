/*
 * Checks the arithmetic helpers of VeskMath against values that can be worked out by hand: index
 * and angle wrapping, number and colour texts, rectangles, spring damping, distances, text sizes
 * and pivots. Most tests call static functions and share nothing. The one on text sizes changes
 * the global screen density and platform and puts them back itself. Tables of cases print their
 * input on failure, so a broken row can be told from its neighbours.
 */
#include "game/core/VeskMath.h"

#include "engine/device/Device.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using eng::Color;
using eng::Rect;
using eng::Vector2;
using eng::Vector3;

namespace {

// Repeating takes a remainder that is never negative here: -1 of 4 gives 3, and 9 of 4 gives 1.
// Clamping stops at max - 1, so an empty range (max 0) gives -1, which callers can't use as an
// index, while repeating gives 0.
TEST(VeskMath, IndicesWrapAndClamp) {
    struct Case {
        int val, max, repeat, clamp;
    };
    const Case cases[] = {
        {-1, 4, 3, 0}, {9, 4, 1, 3}, {7, 4, 3, 3}, {0, 4, 0, 0}, {3, 4, 3, 3}, {-8, 4, 0, 0}, {5, 0, 0, -1},
        {std::numeric_limits<int>::min(), 3, 1, 0},  // far off: no long loop
    };
    for (const Case& c : cases) {
        EXPECT_EQ(VeskMath::RepeatIndex(c.val, c.max), c.repeat) << c.val << " " << c.max;
        EXPECT_EQ(VeskMath::ClampIndex(c.val, c.max), c.clamp) << c.val << " " << c.max;
    }
}

// Both ends of the range stay as they are: 180 is not turned into -180, nor the other way round.
// 540 loses one turn and lands on 180, -540 gains one and lands on -180.
TEST(VeskMath, AnglesWrapIntoPlusMinus180) {
    const float cases[][2] = {{190, -170}, {180, 180}, {-180, -180}, {-190, 170}, {540, 180}, {-540, -180}, {725, 5}, {0, 0}};
    for (const auto& c : cases) EXPECT_FLOAT_EQ(VeskMath::WrapAngle(c[0]), c[1]) << c[0];
    // 1e9 leaves 280 after whole turns, so the expected angle is -80. Taking off 360 at a time in
    // float could never get there, because neighbouring floats are 64 apart at that size.
    EXPECT_NEAR(VeskMath::WrapAngle(1e9f), std::fmod(1e9f, 360.0f) - 360.0f, 1e-3);  // ends, and lands in range
    EXPECT_TRUE(std::isinf(VeskMath::WrapAngle(std::numeric_limits<float>::infinity())));
    EXPECT_FLOAT_EQ(VeskMath::Wrap01(2.25f), 0.25f);
    EXPECT_FLOAT_EQ(VeskMath::Wrap01(-0.25f), 0.75f);
    // The step follows the shorter way through 0. From 350 to 10 the difference of -340 wraps to
    // 20, so a step of 5 gives 355. Going back, 10 moves down to 5.
    EXPECT_FLOAT_EQ(VeskMath::RotateTowards(350, 10, 5), 355);
    EXPECT_FLOAT_EQ(VeskMath::RotateTowards(10, 350, 5), 5);
    // The target is only 2 away, less than the step, so the result is the target and does not
    // overshoot.
    EXPECT_FLOAT_EQ(VeskMath::RotateTowards(10, 12, 5), 12);
    // The factor is not clamped to 1: 2 + (4 - 2) * 1.5 = 5.
    EXPECT_FLOAT_EQ(VeskMath::Lerp(2, 4, 1.5f), 5);
}

TEST(VeskMath, HexadecimalDigitsAndTexts) {
    EXPECT_EQ(VeskMath::HexToDecimal('7'), 7);
    EXPECT_EQ(VeskMath::HexToDecimal('b'), 11);
    EXPECT_EQ(VeskMath::HexToDecimal('E'), 14);
    EXPECT_EQ(VeskMath::HexToDecimal('F'), 15);
    // A character that is no hexadecimal digit counts as 15, the same as F.
    EXPECT_EQ(VeskMath::HexToDecimal('z'), 15);
    EXPECT_EQ(VeskMath::DecimalToHexChar(3), '3');
    EXPECT_EQ(VeskMath::DecimalToHexChar(12), 'C');
    // Values outside 0 to 15 go to the nearer end.
    EXPECT_EQ(VeskMath::DecimalToHexChar(40), 'F');
    EXPECT_EQ(VeskMath::DecimalToHexChar(-2), '0');
    // The fixed widths keep the low digits: 0x1AB loses its leading 1, and 5 is padded to two
    // places.
    EXPECT_EQ(VeskMath::DecimalToHex8(0x1AB), "AB");
    EXPECT_EQ(VeskMath::DecimalToHex8(5), "05");
    EXPECT_EQ(VeskMath::DecimalToHex24(0x12345678), "345678");
    // A negative number is written as its 32-bit pattern, without a sign.
    EXPECT_EQ(VeskMath::DecimalToHex32(-1), "FFFFFFFF");
    EXPECT_EQ(VeskMath::DecimalToHex32(0xABC), "00000ABC");
}

TEST(VeskMath, ColoursPackRedInTheTopByte) {
    // Four channels of 255 fill all 32 bits, which read as a signed number is -1.
    EXPECT_EQ(VeskMath::ColorToInt(Color::White()), -1);
    EXPECT_EQ(VeskMath::ColorToInt(Color(1, 0, 0, 0)), (int32_t)0xFF000000u);
    EXPECT_EQ(VeskMath::ColorToInt(Color(0, 0, 0, 1)), 0xFF);
    EXPECT_EQ(VeskMath::ColorToInt(Color(2, -1, 0, 0)), (int32_t)0xFF000000u);  // out of range does not bleed into g
    const Color white = VeskMath::IntToColor(-1);
    EXPECT_EQ(white, Color::White());
    const Color c = VeskMath::HexToColor(0x336699CCu);
    EXPECT_NEAR(c.r, 0x33 / 255.0f, 1e-6);
    EXPECT_NEAR(c.a, 0xCC / 255.0f, 1e-6);
    // Each channel must be rounded when packed, not cut off: 0x33 / 255 * 255 can come out
    // slightly below 51 in float.
    EXPECT_EQ(VeskMath::ColorToInt(c), (int32_t)0x336699CCu);
}

// Groups of eight are counted from the lowest bit, so a short group stands at the front: ten
// digits split as two and eight. Widths above 32 are cut to 32.
TEST(VeskMath, BinaryTextsGroupBytes) {
    EXPECT_EQ(VeskMath::IntToBinary(5, 4), "0101");
    EXPECT_EQ(VeskMath::IntToBinary(5, 10), "00 00000101");
    EXPECT_EQ(VeskMath::IntToBinary(-1, 32), "11111111 11111111 11111111 11111111");
    EXPECT_EQ(VeskMath::IntToBinary(0x80, 8), "10000000");
    EXPECT_EQ(VeskMath::IntToBinary(1, 40), VeskMath::IntToBinary(1, 32));
}

// Pixels count from the top and texture coordinates from the bottom, so the edges change roles:
// yMin is 1 - 60 / 200 = 0.7 and yMax is 1 - 20 / 200 = 0.9.
TEST(VeskMath, TextureAndPixelRectanglesFlipTheVerticalAxis) {
    const Rect px = Rect::MinMax(10, 20, 30, 60);
    const Rect uv = VeskMath::ConvertToTexCoords(px, 100, 200);
    EXPECT_FLOAT_EQ(uv.xMin(), 0.1f);
    EXPECT_FLOAT_EQ(uv.xMax(), 0.3f);
    EXPECT_FLOAT_EQ(uv.yMin(), 0.7f);
    EXPECT_FLOAT_EQ(uv.yMax(), 0.9f);
    const Rect back = VeskMath::ConvertToPixels(uv, 100, 200, true);
    EXPECT_EQ(back, px);
    // A texture without width can't be divided by, so the rectangle comes back unchanged.
    EXPECT_EQ(VeskMath::ConvertToTexCoords(px, 0, 200), px);
    // 0.104 * 100 is 10.4 pixels, which snaps to 10 and goes back to 0.1.
    const Rect snapped = VeskMath::MakePixelPerfect(Rect::MinMax(0.104f, 0.7f, 0.3f, 0.9f), 100, 200);
    EXPECT_FLOAT_EQ(snapped.xMin(), 0.1f);
    // Halves round to the even neighbour: 2.5 becomes 2, but 3.5 becomes 4.
    EXPECT_EQ(VeskMath::MakePixelPerfect(Rect::MinMax(0.4f, 1.6f, 2.5f, 3.5f)), Rect::MinMax(0, 2, 2, 4));
}

TEST(VeskMath, ConstrainRectMovesTheRectangleIntoTheArea) {
    EXPECT_EQ(VeskMath::ConstrainRect({-5, 0}, {5, 2}, {0, 0}, {20, 10}), Vector2(5, 0));
    EXPECT_EQ(VeskMath::ConstrainRect({15, 0}, {25, 2}, {0, 0}, {20, 10}), Vector2(-5, 0));
    EXPECT_EQ(VeskMath::ConstrainRect({2, 2}, {4, 4}, {0, 0}, {20, 10}), Vector2(0, 0));
    // wider than the area: it may slide by the difference on either side
    EXPECT_EQ(VeskMath::ConstrainRect({-3, 0}, {27, 2}, {0, 0}, {20, 10}), Vector2(0, 0));
    // Width 30 against 20 widens the allowed range by 10 on both sides, to -10 up to 30. The left
    // edge at -15 therefore needs a push of 5.
    EXPECT_EQ(VeskMath::ConstrainRect({-15, 0}, {15, 2}, {0, 0}, {20, 10}), Vector2(5, 0));
}

// Damping works in steps of a millisecond: strength 8 keeps 0.992 of the velocity in each. The
// velocity argument is changed in place and the distance travelled is returned, so two frames of
// 16 ms must give the same speed and summed travel as one of 32 ms.
TEST(VeskMath, SpringDampingDoesNotDependOnTheFrameRate) {
    Vector2 oneStep(10, 0), twoSteps(10, 0);
    const Vector2 moved = VeskMath::SpringDampen(oneStep, 8, 0.032f);
    const Vector2 movedA = VeskMath::SpringDampen(twoSteps, 8, 0.016f);
    const Vector2 movedB = VeskMath::SpringDampen(twoSteps, 8, 0.016f);
    EXPECT_NEAR(oneStep.x, twoSteps.x, 1e-4);
    EXPECT_NEAR(moved.x, movedA.x + movedB.x, 1e-3);
    EXPECT_NEAR(oneStep.x, 10 * std::pow(1 - 0.008, 32), 1e-4);
    // The share covered is what damping takes away: 1 - 0.992^32, about 0.227. Between 2 and 4
    // that is about 2.45.
    EXPECT_NEAR(VeskMath::SpringLerp(8, 0.032f), 1 - std::pow(1 - 0.008, 32), 1e-5);
    EXPECT_NEAR(VeskMath::SpringLerp(2, 4, 8, 0.032f), 2 + 2 * VeskMath::SpringLerp(8, 0.032f), 1e-5);
}

TEST(VeskMath, SpringDampingStaysFiniteAtItsEdges) {
    struct Case {
        float strength, dt, velocityAfter, travel;
    };
    const Case cases[] = {
        {0, 0.5f, 10, 10 * 500 * 0.06f},  // no damping: the limit of the series, not 0/0
        {1000, 0.5f, 0, 0},               // everything gone at once
        {5000, 0.5f, 0, 0},               // past that, never a sign flip
        {8, 0, 10, 0},                    // no time, no travel
        {8, -1, 10, 0},
    };
    for (const Case& c : cases) {
        Vector3 v(10, 0, 0);
        const Vector3 moved = VeskMath::SpringDampen(v, c.strength, c.dt);
        EXPECT_TRUE(std::isfinite(moved.x) && std::isfinite(v.x)) << c.strength << " " << c.dt;
        EXPECT_NEAR(v.x, c.velocityAfter, 1e-3) << c.strength << " " << c.dt;
        EXPECT_NEAR(moved.x, c.travel, 1e-2) << c.strength << " " << c.dt;
    }
    Vector2 v(1, 1);
    VeskMath::SpringDampen(v, 8, 5.0f);  // a long frame counts as one second
    // 5 seconds are cut to 1000 steps of a millisecond.
    EXPECT_NEAR(v.x, std::pow(1 - 0.008, 1000), 1e-6);
}

TEST(VeskMath, DistancesToSegmentsAndQuadrilaterals) {
    EXPECT_FLOAT_EQ(VeskMath::DistancePointToLineSegment({0, 3}, {-1, 0}, {1, 0}), 3);
    // The foot of the perpendicular lies past the end at (1, 0), so the distance is to that end:
    // sides 3 and 4 give 5.
    EXPECT_FLOAT_EQ(VeskMath::DistancePointToLineSegment({4, 4}, {-1, 0}, {1, 0}), 5);
    // Both ends are the same point, so there is no direction to divide by and the plain distance
    // counts.
    EXPECT_FLOAT_EQ(VeskMath::DistancePointToLineSegment({3, 4}, {0, 0}, {0, 0}), 5);
    const std::array<Vector2, 4> square{Vector2(0, 0), Vector2(0, 10), Vector2(10, 10), Vector2(10, 0)};
    EXPECT_EQ(VeskMath::DistanceToRectangle(square, {5, 5}), 0);
    EXPECT_FLOAT_EQ(VeskMath::DistanceToRectangle(square, {13, 5}), 3);
    EXPECT_FLOAT_EQ(VeskMath::DistanceToRectangle(square, {13, 14}), 5);
    const std::array<Vector2, 4> diamond{Vector2(0, -5), Vector2(-5, 0), Vector2(0, 5), Vector2(5, 0)};
    EXPECT_EQ(VeskMath::DistanceToRectangle(diamond, {1, 1}), 0);
    // (4, 4) lies inside the diamond's bounding box but outside its edges, so a test by box alone
    // would fail here.
    EXPECT_GT(VeskMath::DistanceToRectangle(diamond, {4, 4}), 0);
}

TEST(VeskMath, TextSizesFollowTheScreenDpi) {
    const float dpi = eng::Screen::Dpi();
    const eng::RuntimePlatform platform = eng::Device::Platform();
    eng::Screen::SetDpi(96);
    // An odd size is raised to the next even one, so 15 becomes 16.
    EXPECT_EQ(VeskMath::AdjustByDPI(15), 16);
    EXPECT_EQ(VeskMath::AdjustByDPI(14), 14);
    eng::Screen::SetDpi(192);
    // Sizes scale by 96 / dpi: 20 * 96 / 192 = 10.
    EXPECT_EQ(VeskMath::AdjustByDPI(20), 10);
    // A density of 0 means unknown, and the platform decides: Android gives 12 for 20, which fits
    // 160 dpi, while Linux leaves 20 as at 96.
    eng::Screen::SetDpi(0);
    eng::Device::SetPlatform(eng::RuntimePlatform::Android);
    EXPECT_EQ(VeskMath::AdjustByDPI(20), 12);
    eng::Device::SetPlatform(eng::RuntimePlatform::LinuxPlayer);
    EXPECT_EQ(VeskMath::AdjustByDPI(20), 20);
    eng::Screen::SetDpi(dpi);
    eng::Device::SetPlatform(platform);
}

TEST(VeskMath, PivotsAndOffsetsRoundTrip) {
    EXPECT_EQ(VeskMath::GetPivotOffset(VeskPivot::TopLeft), Vector2(0, 1));
    EXPECT_EQ(VeskMath::GetPivotOffset(VeskPivot::Right), Vector2(1, 0.5f));
    EXPECT_EQ(VeskMath::GetPivotOffset(VeskPivot::Bottom), Vector2(0.5f, 0));
    // The cast relies on the nine pivots having the values 0 to 8 without gaps.
    for (int i = 0; i <= 8; ++i) EXPECT_EQ((int)VeskMath::GetPivot(VeskMath::GetPivotOffset((VeskPivot)i)), i);
    // This offset is none of the nine, and the answer is Center.
    EXPECT_EQ(VeskMath::GetPivot({0.3f, 0.9f}), VeskPivot::Center);
}

} // namespace
