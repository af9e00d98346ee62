/*
 * Pins the conventions of the maths helpers: the order in which Euler turns apply, the range
 * angles are read back in, and what the scalar functions do at their edges.
 */
#include "engine/core/Math.h"

#include <gtest/gtest.h>

using namespace eng;

TEST(Math, EulerRoundTripReadsBackInZeroTo360) {
    struct Case { Vector3 in; Vector3 out; };
    const Case cases[] = {
        {{0, 0, 90}, {0, 0, 90}},
        {{0, 0, -90}, {0, 0, 270}},
        {{0, 0, 450}, {0, 0, 90}},
        {{30, 40, 50}, {30, 40, 50}},
        {{-10, 0, 0}, {350, 0, 0}},
    };
    for (const Case& c : cases) {
        Vector3 e = VecMath::ToEuler(VecMath::Euler(c.in));
        for (int i = 0; i < 3; ++i) {
            EXPECT_GE(e[i], 0.0f);
            EXPECT_LT(e[i], 360.0f);
            // Compared as angles, so a result just under 360 still matches an expected 0.
            EXPECT_NEAR(Mathf::DeltaAngle(e[i], c.out[i]), 0.0f, 1e-3f) << i;
        }
    }
}

TEST(Math, EulerAppliesZThenXThenY) {
    // A z turn of 90 maps +x to +y; then an x turn of 90 maps +y to +z.
    Quaternion q = VecMath::Euler(90, 0, 90);
    // In the other order the x turn would leave +x alone and the z turn would end at +y, with z at
    // 0.
    Vector3 v = q * Vector3(1, 0, 0);
    EXPECT_NEAR(v.z, 1.0f, 1e-5f);
}

TEST(Math, ScalarHelpers) {
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(Mathf::DeltaAngle(10, 350), -20);
    EXPECT_FLOAT_EQ(Mathf::Repeat(-1, 3), 2);
    EXPECT_FLOAT_EQ(Mathf::PingPong(3.5f, 2), 0.5f);
    // An empty range gives 0 instead of dividing by zero.
    EXPECT_FLOAT_EQ(Mathf::InverseLerp(2, 2, 5), 0);
    // Halves go to the even neighbour, so 2.5 rounds down and 3.5 rounds up.
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(0, 10, 3), 3);
    EXPECT_FLOAT_EQ(Mathf::MoveTowards(9, 10, 3), 10);
}
