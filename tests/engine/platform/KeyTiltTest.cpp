/*
 * Checks that held arrow keys set a target direction for gravity and that repeated Update calls
 * bring the reading to it, at a fixed speed and without overshoot.
 */
#include "engine/platform/KeyTilt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace eng {
namespace {

void ExpectNear(Vector3 a, Vector3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
    EXPECT_NEAR(a.z, b.z, 1e-5f);
}

TEST(KeyTilt, HeldArrowsPointGravityTheirWayAndReleaseEasesBackUpright) {
    using A = KeyTilt::Arrow;
    // Two arrows at right angles still give a vector of length 1: left plus up is (-1, 1) scaled
    // by sqrt(0.5).
    const float d = std::sqrt(0.5f);
    struct Case {
        const char* name;
        std::vector<A> held;
        Vector3 target;
    };
    const Case cases[] = {
        {"none", {}, {0, -1, 0}},
        {"left", {A::Left}, {-1, 0, 0}},
        {"right", {A::Right}, {1, 0, 0}},
        {"up", {A::Up}, {0, 1, 0}},
        {"down", {A::Down}, {0, -1, 0}},
        {"left+up", {A::Left, A::Up}, {-d, d, 0}},
        {"left+right cancel", {A::Left, A::Right}, {0, -1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        KeyTilt t;
        for (A a : c.held) t.SetHeld(a, true);
        ExpectNear(t.Target(), c.target);
        for (int i = 0; i < 60; ++i) t.Update(1.0 / 60);  // one second is enough for any tilt
        ExpectNear(t.Reading(), c.target);
        EXPECT_FALSE(t.Update(1.0 / 60));  // at rest on the target
        t.ReleaseAll();
        for (int i = 0; i < 60; ++i) t.Update(1.0 / 60);
        ExpectNear(t.Reading(), {0, -1, 0});
    }
}

TEST(KeyTilt, MovesAtItsSpeedAndIgnoresBadTimeSteps) {
    KeyTilt t;
    t.SetHeld(KeyTilt::Arrow::Up, true);  // from (0, -1, 0) to (0, 1, 0): two units
    // Half a unit in 0.125 s means 4 units a second, in a straight line, so a reading on its way
    // can be shorter than 1.
    EXPECT_TRUE(t.Update(0.125));         // half a unit
    ExpectNear(t.Reading(), {0, -0.5f, 0});
    EXPECT_FALSE(t.Update(-1));
    EXPECT_FALSE(t.Update(std::nan("")));
    EXPECT_FALSE(t.Update(INFINITY));
    ExpectNear(t.Reading(), {0, -0.5f, 0});
    t.SetHeld(KeyTilt::Arrow::Up, false);
    // Ten seconds could cover 40 units, but only half a unit is left: the reading must stop at the
    // target.
    t.Update(10);
    ExpectNear(t.Reading(), {0, -1, 0});
}

} // namespace
} // namespace eng
