#include "engine/core/AnimationCurve.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace eng;

namespace {
constexpr float Inf = std::numeric_limits<float>::infinity();
constexpr float NaN = std::numeric_limits<float>::quiet_NaN();
} // namespace

TEST(AnimationCurve, HermiteSegmentScalesTangentsByKeySpacing) {
    // Hand-computed from h00 = 2s^3-3s^2+1, h10 = s^3-2s^2+s, h01 = -2s^3+3s^2,
    // h11 = s^3-s^2 on a segment of length 2, so each tangent counts twice.
    struct Case { Keyframe a, b; float t; float expected; };
    const Case cases[] = {
        {{0, 0, 0, 2}, {2, 0, 0, 0}, 1.0f, 0.5f},      // h10(0.5) = 0.125, x 2 x 2
        {{0, 0, 0, 0}, {2, 0, 2, 0}, 1.0f, -0.5f},     // h11(0.5) = -0.125, x 2 x 2
        {{0, 0, 0, 0}, {2, 4, 0, 0}, 1.0f, 2.0f},      // flat ends meet halfway
        {{0, 0, 0, 0}, {2, 4, 0, 0}, 0.5f, 0.625f},    // h01(0.25) = 0.15625
        {{0, 1, 0, 2}, {2, 3, -1, 0}, 0.5f, 1.96875f}, // all four terms at s = 0.25
        {{0, 1, 0, 2}, {2, 3, -1, 0}, 2.0f, 3.0f},     // a key's own time gives its value
        {{10, 1, 0, 0}, {12, 3, 0, 0}, 11.0f, 2.0f},   // segments need not start at 0
    };
    for (const Case& c : cases) {
        AnimationCurve curve({c.a, c.b});
        EXPECT_NEAR(curve.Evaluate(c.t), c.expected, 1e-6f) << "t=" << c.t;
    }
}

TEST(AnimationCurve, TweenDefaultCurveIsTheIdentityAndEndsClamp) {
    AnimationCurve curve({{0, 0, 0, 1}, {1, 1, 1, 0}});
    for (float t : {0.0f, 0.1f, 0.25f, 0.5f, 0.8f, 1.0f}) EXPECT_NEAR(curve.Evaluate(t), t, 1e-6f);
    EXPECT_EQ(curve.Evaluate(-3), 0.0f);
    EXPECT_EQ(curve.Evaluate(7), 1.0f);
    EXPECT_EQ(curve.Evaluate(-Inf), 0.0f);
    EXPECT_EQ(curve.Evaluate(Inf), 1.0f);
    EXPECT_EQ(curve.Evaluate(NaN), 0.0f);
}

TEST(AnimationCurve, DegenerateCurves) {
    EXPECT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
    AnimationCurve one({{2, 7, 5, 5}});
    for (float t : {-1.0f, 2.0f, 9.0f}) EXPECT_EQ(one.Evaluate(t), 7.0f);

    // Broken data: a NaN tangent reads as flat, keys at one time collapse.
    AnimationCurve nanTangent({{0, 0, 0, NaN}, {2, 4, NaN, 0}});
    EXPECT_NEAR(nanTangent.Evaluate(1), 2.0f, 1e-6f);
    int warnings = Log::WarningCount();
    AnimationCurve twins({{1, 5}, {0, 0}, {1, 9}, {NaN, 3}});
    EXPECT_EQ(Log::WarningCount(), warnings + 2);
    ASSERT_EQ(twins.Length(), 2);
    EXPECT_EQ(twins[1].value, 9.0f);
    EXPECT_TRUE(std::isfinite(twins.Evaluate(0.999f)));
}

TEST(AnimationCurve, InfiniteTangentMakesAStep) {
    AnimationCurve curve({{0, 1}, {1, 5}, {2, 3}});
    curve.SetKeyConstant(0);
    EXPECT_EQ(curve.Evaluate(0.0f), 1.0f);
    EXPECT_EQ(curve.Evaluate(0.999f), 1.0f);
    EXPECT_EQ(curve.Evaluate(1.0f), 5.0f);
    EXPECT_GT(curve.Evaluate(1.5f), 3.0f);  // the next segment is a curve again

    AnimationCurve byInTangent({{0, 1, 0, 0}, {1, 5, -Inf, 0}});
    EXPECT_EQ(byInTangent.Evaluate(0.5f), 1.0f);
    EXPECT_EQ(AnimationCurve::Constant(0, 4, 2.5f).Evaluate(3), 2.5f);
}

TEST(AnimationCurve, LinearAndEaseInOutHelpers) {
    AnimationCurve line = AnimationCurve::Linear(1, 2, 3, 6);
    struct Case { float t, v; };
    for (Case c : {Case{0, 2}, Case{1, 2}, Case{1.5f, 3}, Case{2, 4}, Case{2.9f, 5.8f}, Case{10, 6}})
        EXPECT_NEAR(line.Evaluate(c.t), c.v, 1e-5f) << c.t;

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 10, 4, 20);
    EXPECT_NEAR(ease.Evaluate(2), 15.0f, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(1), 10 + 10 * 0.15625f, 1e-5f);
    EXPECT_NEAR(ease.Evaluate(3), 20 - 10 * 0.15625f, 1e-5f);
    EXPECT_LT(ease.Evaluate(0.04f) - 10, 0.01f);  // flat start

    // Zero-length ranges give one key rather than a division by zero.
    EXPECT_EQ(AnimationCurve::Linear(1, 2, 1, 6).Evaluate(0), 6.0f);
    EXPECT_EQ(AnimationCurve::EaseInOut(1, 2, 1, 6).Evaluate(5), 6.0f);
}

TEST(AnimationCurve, SmoothTangentsFollowNeighboursWithoutOvershoot) {
    AnimationCurve straight({{0, 0}, {1, 1}, {3, 3}});
    straight.SmoothTangents();
    for (float t : {0.25f, 0.5f, 1.5f, 2.7f}) EXPECT_NEAR(straight.Evaluate(t), t, 1e-5f);
    EXPECT_FLOAT_EQ(straight[1].inTangent, 1.0f);
    EXPECT_FLOAT_EQ(straight[1].outTangent, 1.0f);

    // The shape of a drop's growth curve: it rises steeply and must not pass 255.
    AnimationCurve drop({{0, 0.01f}, {64, 5}, {128, 80}, {255, 255}, {300, 255}});
    drop.SmoothTangents();
    EXPECT_FLOAT_EQ(drop[1].outTangent, (80 - 0.01f) / 128);  // slope between its neighbours
    EXPECT_FLOAT_EQ(drop[3].outTangent, 0.0f);                 // a peak lies flat
    for (const Keyframe& k : drop.Keys()) EXPECT_FLOAT_EQ(drop.Evaluate(k.time), k.value);
    float top = 0;
    for (float t = 0; t <= 300; t += 0.5f) top = std::max(top, drop.Evaluate(t));
    EXPECT_LE(top, 255.0f);

    AnimationCurve bump({{0, 0}, {1, 1}, {2, 0}});
    bump.SmoothTangents(1);
    EXPECT_LE(bump.Evaluate(0.9f), 1.0f);
    EXPECT_LE(bump.Evaluate(1.1f), 1.0f);
}

TEST(AnimationCurve, SetKeyLinearStraightensBothSides) {
    AnimationCurve curve({{0, 0, 5, 5}, {1, 2, -3, 7}, {3, 2, 4, 4}});
    curve.SetKeyLinear(1);
    EXPECT_NEAR(curve.Evaluate(0.5f), 1.0f, 1e-6f);
    EXPECT_NEAR(curve.Evaluate(2.0f), 2.0f, 1e-6f);
    curve.SetKeyLinear(-1);  // ignored
    curve.SetKeyLinear(3);
}

TEST(AnimationCurve, EditingKeepsKeysInTimeOrder) {
    AnimationCurve curve;
    EXPECT_EQ(curve.AddKey(2, 20), 0);
    EXPECT_EQ(curve.AddKey(0, 0), 0);
    EXPECT_EQ(curve.AddKey(1, 10), 1);
    EXPECT_EQ(curve.AddKey(1, 99), -1);  // time taken
    EXPECT_EQ(curve.AddKey(NaN, 1), -1);
    EXPECT_EQ(curve.Length(), 3);

    EXPECT_EQ(curve.MoveKey(0, {5, 50}), 2);
    EXPECT_EQ(curve[0].time, 1.0f);
    EXPECT_EQ(curve[2].value, 50.0f);
    EXPECT_EQ(curve.MoveKey(0, {2, 1}), -1);   // onto another key: refused
    EXPECT_EQ(curve.MoveKey(1, {2, 21}), 1);   // same time, new value
    EXPECT_EQ(curve[1].value, 21.0f);
    EXPECT_EQ(curve.MoveKey(7, {9, 9}), -1);
    curve.RemoveKey(0);
    curve.RemoveKey(9);
    ASSERT_EQ(curve.Length(), 2);
    EXPECT_EQ(curve[0].time, 2.0f);
}
