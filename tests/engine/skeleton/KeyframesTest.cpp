#include "engine/skeleton/Keyframes.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

float At(const Keyframes& k, float t) {
    float v = -999;
    k.Sample(t, &v);
    return v;
}

} // namespace

TEST(Keyframes, LinearSteppedAndHeldEnds) {
    Keyframes k(1);
    const float v0 = 10, v1 = 20, v2 = 40;
    ASSERT_TRUE(k.Add(1, &v0));
    ASSERT_TRUE(k.Add(2, &v1, Curve::Stepped()));
    ASSERT_TRUE(k.Add(3, &v2));
    EXPECT_FALSE(k.Add(2.5f, &v2));  // time order is kept
    struct Case { float t, v; };
    const Case cases[] = {
        {0, 10},     // before the first key: its value
        {1, 10},
        {1.5f, 15},  // linear
        {2, 20},
        {2.99f, 20}, // stepped holds until the next key
        {3, 40},
        {9, 40},     // after the last key: its value
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(At(k, c.t), c.v) << c.t;
}

TEST(Keyframes, TwoKeysAtOneTimeJump) {
    Keyframes k(1);
    const float a = 0, b = 5, c = 100;
    ASSERT_TRUE(k.Add(0, &a));
    ASSERT_TRUE(k.Add(1, &b));
    ASSERT_TRUE(k.Add(1, &c));
    EXPECT_FLOAT_EQ(At(k, 0.5f), 2.5f);
    EXPECT_FLOAT_EQ(At(k, 1), 100);  // the later key holds from its time on
}

TEST(Keyframes, BezierEasesAndMovesEveryValue) {
    Keyframes k(2);
    const float a[2] = {0, 0}, b[2] = {100, -100};
    ASSERT_TRUE(k.Add(0, a, Curve::Bezier(0.42f, 0, 0.58f, 1)));
    ASSERT_TRUE(k.Add(1, b));
    float v[2];
    k.Sample(0.5f, v);
    EXPECT_NEAR(v[0], 50, 0.5f);  // symmetric ease: half way at half time
    EXPECT_NEAR(v[1], -50, 0.5f);
    k.Sample(0.1f, v);
    EXPECT_GT(v[0], 0.0f);
    EXPECT_LT(v[0], 5.0f);  // slow start (linear would be 10)
    k.Sample(0.9f, v);
    EXPECT_GT(v[0], 95.0f);  // slow end
    k.Sample(1, v);
    EXPECT_FLOAT_EQ(v[0], 100);

    // An overshooting curve goes past the target and comes back.
    Keyframes o(1);
    const float z = 0, one = 1;
    ASSERT_TRUE(o.Add(0, &z, Curve::Bezier(0.3f, 1.6f, 0.7f, 1.6f)));
    ASSERT_TRUE(o.Add(1, &one));
    EXPECT_GT(At(o, 0.5f), 1.0f);
}
