#include "game/tween/Bezier.h"
#include "game/tween/SpringPosition.h"

#include "tests/support/EngineFixture.h"

#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using namespace eng;

namespace {

float SqrDist(Vector3 a, Vector3 b) { return glm::dot(a - b, a - b); }

class SpringTest : public gktest::EngineTest {};

// The spring snaps once the remaining squared distance is at most the start's
// times 0.00001 (local) or 0.001 (world): watch the last position before the snap.
TEST_F(SpringTest, SnapsAtItsThresholdInLocalAndWorldSpace) {
    for (bool world : {false, true}) {
        SCOPED_TRACE(world ? "world" : "local");
        SceneObject* parent = SceneObject::Create("Grid");
        parent->GetTransform()->SetPosition({50, 0, 0});
        SceneObject* o = SceneObject::Create("Cell", parent);
        SpringPosition* s = o->AddComponent<SpringPosition>();
        s->worldSpace = world;
        s->SetEnabled(false);
        const Vector3 goal = world ? Vector3(60, 0, 0) : Vector3(10, 0, 0);  // 10 away either way
        SpringPosition::Begin(o, goal, 8);
        int done = 0;
        s->onFinished = Action([&] { ++done; });
        const float threshold = 100 * (world ? 0.001f : 0.00001f);
        float lastGap = 1e9f;
        for (int i = 0; i < 600 && s->IsEnabled(); ++i) {
            const Vector3 p = world ? o->GetTransform()->Position() : o->GetTransform()->LocalPosition();
            lastGap = SqrDist(goal, p);
            Step();
        }
        EXPECT_FALSE(s->IsEnabled());
        EXPECT_EQ(done, 1);
        EXPECT_EQ(world ? o->GetTransform()->Position() : o->GetTransform()->LocalPosition(), goal);
        EXPECT_GT(lastGap, threshold);  // it did not snap earlier than it had to
    }
}

TEST_F(SpringTest, BeginOnARunningSpringKeepsItsThreshold) {
    SceneObject* o = SceneObject::Create("Cell");
    SpringPosition::Begin(o, {10, 0, 0}, 8);
    Step(3);
    SpringPosition* s = SpringPosition::Begin(o, {-1000, 0, 0}, 8);
    // The threshold was fixed for a distance of 10: the far target is not reached
    // until it is within sqrt(0.001) again.
    int steps = 0;
    while (s->IsEnabled() && steps < 2000) {
        Step();
        ++steps;
    }
    EXPECT_EQ(o->GetTransform()->LocalPosition(), Vector3(-1000, 0, 0));
    EXPECT_GT(steps, 60);  // about 76 frames; a threshold worked out again for 1000 would snap after about 42
}

TEST_F(SpringTest, BeginClearsTheCallbackAndAFinishCallbackMayStartAgain) {
    SceneObject* o = SceneObject::Create("Cell");
    SpringPosition* s = SpringPosition::Begin(o, {1, 0, 0}, 20);
    int first = 0, second = 0;
    SpringPosition* seen = nullptr;
    s->onFinished = Action([&] {
        ++first;
        seen = SpringPosition::current();
        SpringPosition::Begin(o, {2, 0, 0}, 20)->onFinished = Action([&] { ++second; });
    });
    for (int i = 0; i < 600 && second == 0; ++i) Step();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(seen, s);
    EXPECT_EQ(SpringPosition::current(), nullptr);
    EXPECT_EQ(o->GetTransform()->LocalPosition(), Vector3(2, 0, 0));
}

TEST_F(SpringTest, IgnoreTimeScaleKeepsItMovingWhileTheGameIsPaused) {
    SceneObject* o = SceneObject::Create("Cell");
    SpringPosition* s = SpringPosition::Begin(o, {10, 0, 0}, 8);
    Time::SetTimeScale(0);
    Step(5);
    EXPECT_EQ(o->GetTransform()->LocalPosition(), Vector3(0));
    s->ignoreTimeScale = true;
    Step(5);
    EXPECT_GT(o->GetTransform()->LocalPosition().x, 0.0f);
}

TEST(BezierTest, WithoutHandlesItIsAStraightLineThatEasesInAndOut) {
    Bezier b({0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {10, 20, 30});
    EXPECT_EQ(b.GetPointAtTime(0), Vector3(0, 0, 0));
    const Vector3 half = b.GetPointAtTime(0.5f);
    EXPECT_NEAR(half.x, 5, 1e-5f);
    EXPECT_NEAR(half.y, 10, 1e-5f);
    EXPECT_NEAR(half.z, 15, 1e-5f);
    EXPECT_LT(b.GetPointAtTime(0.1f).x, 1.0f);  // slow at the ends
    const Vector3 end = b.GetPointAtTime(1);
    EXPECT_NEAR(end.x, 10, 1e-5f);
    EXPECT_NEAR(end.z, 30, 1e-5f);
}

TEST(BezierTest, HandlesAreOffsetsAndMovedPointsAreFollowed) {
    Bezier b({0, 0, 0}, {0, 3, 0}, {0, 3, 0}, {6, 0, 0});
    // handles at (0, 3) and (6, 3): the midpoint is (0 + 0 + 18 + 6) / 8, (0 + 9 + 9 + 0) / 8
    Vector3 mid = b.GetPointAtTime(0.5f);
    EXPECT_NEAR(mid.x, 3, 1e-5f);
    EXPECT_NEAR(mid.y, 2.25f, 1e-5f);
    b.p3 = {6, 8, 0};
    mid = b.GetPointAtTime(0.5f);
    EXPECT_NEAR(mid.y, 2.25f + 4, 1e-5f);
    const Vector3 beyond = b.GetPointAtTime(2);  // t is not clamped
    EXPECT_GT(glm::length(beyond), 10.0f);
}

} // namespace
