#pragma once
// Vector checks for the tween tests, component by component.

#include "engine/core/Math.h"

#include <gtest/gtest.h>

namespace tweentest {

inline void ExpectVec(eng::Vector3 actual, eng::Vector3 expected, float tol = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tol);
    EXPECT_NEAR(actual.y, expected.y, tol);
    EXPECT_NEAR(actual.z, expected.z, tol);
}

} // namespace tweentest
