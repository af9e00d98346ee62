/*
 * Checks that VeskPoint2 keeps float parts, cuts them only when asked for a cell, and works as a
 * key in a hash set.
 */
#include "game/core/VeskPoint2.h"

#include <gtest/gtest.h>

#include <unordered_set>

namespace {

TEST(VeskPoint2, CellsTruncateTowardZero) {
    // Cutting is toward zero, so -2.9 gives -2 where rounding down would give -3.
    const VeskPoint2 p(2.9f, -2.9f);
    EXPECT_EQ(p.IntX(), 2);
    EXPECT_EQ(p.IntY(), -2);
}

TEST(VeskPoint2, ArithmeticIsPerComponent) {
    const VeskPoint2 a(2, 3), b(4, 6);
    EXPECT_EQ(a + b, VeskPoint2(6, 9));
    EXPECT_EQ(b - a, VeskPoint2(2, 3));
    EXPECT_EQ(a * b, VeskPoint2(8, 18));
    EXPECT_EQ(b / a, VeskPoint2(2, 2));
    EXPECT_EQ(a * 2.0f, b);
    EXPECT_NE(a, b);
    EXPECT_TRUE(a.Equals(VeskPoint2(2, 3)));
    const eng::Vector2 v = a;
    EXPECT_EQ(v, eng::Vector2(2, 3));
}

TEST(VeskPoint2, TextAndHash) {
    EXPECT_EQ(VeskPoint2(2, 3).ToString(), "2,3");
    EXPECT_EQ(VeskPoint2(2.5f, -1).ToString(), "2.5,-1");
    std::unordered_set<VeskPoint2> cells{{1, 2}, {1, 2}, {2, 1}};
    EXPECT_EQ(cells.size(), 2u);
    // 0.0 and -0.0 compare equal, so their hashes must match too.
    EXPECT_EQ(std::hash<VeskPoint2>()(VeskPoint2(0.0f, 1)), std::hash<VeskPoint2>()(VeskPoint2(-0.0f, 1)));
}

} // namespace
