/*
 * Tests the tween kinds that move, turn, scale, fade and tint objects, follow a curve or bend
 * text, and the adapters that rewrite tween ends. Fake components stand in for the alpha and
 * colour carriers; SetUp registers them in the static target lists and TearDown removes them again
 * by name. Most tests either call Begin and let Step run frames of about 1/60 s, or call Sample to
 * write the value for one factor at once. A repeated Begin on an object carries settings over from
 * the previous one, which several tests rely on. The last tests configure tweens from scene data.
 */
#include "game/tween/TweenAlpha.h"
#include "game/tween/TweenBezier.h"
#include "game/tween/TweenColor.h"
#include "game/tween/TweenCurveText.h"
#include "game/tween/TweenPosAdapter.h"
#include "game/tween/TweenPosition.h"
#include "game/tween/TweenRotation.h"
#include "game/tween/TweenScale.h"
#include "game/tween/TweenScaleAdapter.h"
#include "game/tween/TweenTransform.h"

#include "tests/game/tween/ExpectVec.h"
#include "tests/support/EngineFixture.h"

#include "engine/device/Device.h"
#include "engine/scene/Transform.h"

using namespace eng;
using tweentest::ExpectVec;

namespace {

// Stand-ins for the engine's alpha and colour carriers.
class FakeCanvasGroup : public Component {
public:
    float alpha = 1;
};
// Serves two target lists: the alpha list reads and writes color.a, while the colour list takes
// the whole colour.
class FakeImage : public Component {
public:
    Color color = Color::White();
};
// Implements the strength interface so that the curve text tween can find it on an object, and
// counts how often the strength really changed.
class FakeCurveEffect : public Component, public ICurveStrength {
public:
    float value = 0;
    int rebuilds = 0;
    float strength() const override { return value; }
    void SetStrength(float v) override {
        // Writing the same value again returns early, so rebuilds counts changes and not calls.
        if (v == value) return;
        value = v;
        ++rebuilds;
    }
};

class TweenKindsTest : public gktest::EngineTest {
protected:
    // Each registration gives a rank, a name and a getter and setter pair. The rank decides which
    // component wins when an object has several; the name is the key TearDown removes it by.
    void SetUp() override {
        EngineTest::SetUp();
        TweenAlpha::Targets().Add<FakeCanvasGroup>(TweenAlpha::CanvasGroupRank, "FakeCanvasGroup",
                                                   [](const FakeCanvasGroup& g) { return g.alpha; },
                                                   [](FakeCanvasGroup& g, float a) { g.alpha = a; });
        TweenAlpha::Targets().Add<FakeImage>(TweenAlpha::ImageRank, "FakeImage", [](const FakeImage& i) { return i.color.a; },
                                             [](FakeImage& i, float a) { i.color.a = a; });
        TweenColor::Targets().Add<FakeImage>(TweenColor::ImageRank, "FakeImage", [](const FakeImage& i) { return i.color; },
                                             [](FakeImage& i, Color c) { i.color = c; });
    }
    // The lists outlive a single test, so the fakes must leave them here or they would still be
    // registered for the tests that follow.
    void TearDown() override {
        TweenAlpha::Targets().Remove("FakeCanvasGroup");
        TweenAlpha::Targets().Remove("FakeImage");
        TweenColor::Targets().Remove("FakeImage");
        EngineTest::TearDown();
    }
    // The curve returns twice its input, so a factor of 0.75 becomes 1.5 and runs past the end.
    std::shared_ptr<const AnimationCurve> Overshoot() {
        return std::make_shared<const AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 2));
    }
};

// ---- position ----

TEST_F(TweenKindsTest, PositionBeginRunsFromWhereTheObjectIsToTheTarget) {
    SceneObject* o = SceneObject::Create("Word");
    o->GetTransform()->SetLocalPosition({1, 2, 3});
    TweenPosition* t = TweenPosition::Begin(o, 0.5f, Vector3(11, 2, 3));
    ASSERT_NE(t, nullptr);
    ExpectVec(t->from, {1, 2, 3});
    // 16 frames are just over half of the 0.5 s. The bounds are wide because the test asks only
    // that the object is on its way, not where exactly.
    Step(16);
    const Vector3 mid = o->GetTransform()->LocalPosition();
    EXPECT_GT(mid.x, 1.5f);
    EXPECT_LT(mid.x, 10.5f);
    Step(20);
    // An exact comparison: the finished tween must write the target itself, not a value rounded
    // near it.
    EXPECT_EQ(o->GetTransform()->LocalPosition(), Vector3(11, 2, 3));  // exactly the end
    EXPECT_FALSE(t->IsEnabled());
}

TEST_F(TweenKindsTest, PositionBeginFormsSetTheirExtrasFirst) {
    SceneObject* parent = SceneObject::Create("Parent");
    parent->GetTransform()->SetLocalPosition({100, 0, 0});
    SceneObject* o = SceneObject::Create("Word", parent);

    // The last argument selects world space, and it has to take effect before the start is read.
    // The child sits at local 0 under a parent at 100, so the start is 100.
    TweenPosition* t = TweenPosition::Begin(o, 1.0f, Vector3(5, 5, 0), true);
    EXPECT_TRUE(t->worldSpace);
    ExpectVec(t->from, {100, 0, 0});  // read in world space
    t->Stop();

    // This form places the object at the begin point in local space and then reads the start.
    // World space is still set from the call before, so local -3 under the parent at 100 reads as
    // 97.
    t = TweenPosition::Begin(o, 1.0f, Vector3(-3, 0, 0), Vector3(7, 0, 0));
    ExpectVec(o->GetTransform()->LocalPosition(), {-3, 0, 0});  // placed at the begin point (local)
    ExpectVec(t->from, {97, 0, 0});                              // still world space from the last Begin
    t->Stop();

    // A float as the last argument is the delay, where the bool form above chose the space.
    t = TweenPosition::Begin(o, 1.0f, Vector3(9, 9, 9), 0.75f);
    EXPECT_EQ(t->delay, 0.75f);
    // 40 frames are about 0.67 s, short of the 0.75 s delay, so the object has not moved from
    // where the previous call put it.
    Step(40);
    ExpectVec(o->GetTransform()->LocalPosition(), {-3, 0, 0});  // the delay is still running
}

TEST_F(TweenKindsTest, BeginWithNoDurationJumpsAtOnceWithoutCallbacks) {
    SceneObject* o = SceneObject::Create("Word");
    TweenPosition* t = TweenPosition::Begin(o, 1.0f, Vector3(1, 0, 0));
    int finished = 0;
    t->AddOnFinished(VeskTweener::Callback([&] { ++finished; }));
    // A duration of 0 writes the target within the call and leaves the tween disabled at factor 0.
    // The later frames show that no finish callback follows.
    t = TweenPosition::Begin(o, 0.0f, Vector3(4, 5, 6));
    EXPECT_EQ(o->GetTransform()->LocalPosition(), Vector3(4, 5, 6));
    EXPECT_FALSE(t->IsEnabled());
    EXPECT_EQ(t->tweenFactor(), 0.0f);
    Step(5);
    EXPECT_EQ(finished, 0);

    // A negative duration is treated like 0: the end is written at once.
    TweenScale::Begin(o, -1.0f, Vector3(2));
    EXPECT_EQ(o->GetTransform()->LocalScale(), Vector3(2));
    TweenRotation::Begin(o, 0.0f, Vector3(0), Vector3(0, 0, 90));
    EXPECT_NEAR(o->GetTransform()->LocalEulerAngles().z, 90.0f, 1e-3f);
}

TEST_F(TweenKindsTest, OvershootingCurvesOvershootPlainKindsOnly) {
    SceneObject* o = SceneObject::Create("Item");
    o->AddComponent<FakeCanvasGroup>();
    // The ends not set here keep their defaults, which the expected results imply: position starts
    // at 0 and scale ends at 1.
    auto* pos = o->AddComponent<TweenPosition>();
    auto* scale = o->AddComponent<TweenScale>();
    auto* alpha = o->AddComponent<TweenAlpha>();
    pos->to = {10, 0, 0};
    scale->from = Vector3(0);
    alpha->from = 0;
    alpha->to = 1;
    // The element type is spelled out because the three pointers have different types and the list
    // could not be deduced from them.
    for (VeskTweener* t : std::initializer_list<VeskTweener*>{pos, scale, alpha}) {
        t->animationCurve = Overshoot();
        t->Sample(0.75f, false);  // the curve gives 1.5
    }
    // Position gives 0 + 1.5 * 10 = 15 and scale gives 1.5, both past their ends. The alpha is
    // limited and stays at 1.
    ExpectVec(o->GetTransform()->LocalPosition(), {15, 0, 0});
    ExpectVec(o->GetTransform()->LocalScale(), Vector3(1.5f));
    EXPECT_EQ(o->GetComponent<FakeCanvasGroup>()->alpha, 1.0f);
}

// Copies values both ways without playing: the object's position into the start and the end, then
// each of them back onto the object.
TEST_F(TweenKindsTest, StartAndEndCopyTheCurrentValue) {
    SceneObject* o = SceneObject::Create("Item");
    o->GetTransform()->SetLocalPosition({1, 2, 3});
    auto* pos = o->AddComponent<TweenPosition>();
    pos->SetStartToCurrentValue();
    o->GetTransform()->SetLocalPosition({4, 5, 6});
    pos->SetEndToCurrentValue();
    pos->SetCurrentValueToStart();
    ExpectVec(o->GetTransform()->LocalPosition(), {1, 2, 3});
    pos->SetCurrentValueToEnd();
    ExpectVec(o->GetTransform()->LocalPosition(), {4, 5, 6});
}

// ---- scale and rotation ----

TEST_F(TweenKindsTest, ScaleBeginReachesItsEndAfterTheDelay) {
    SceneObject* o = SceneObject::Create("Icon");
    TweenScale* t = TweenScale::Begin(o, 0.25f, Vector3(2, 3, 1), 0.5f);
    // 30 frames just use up the 0.5 s delay, so the scale must still be untouched. The 20 frames
    // after that cover the 0.25 s run, which needs about 15.
    Step(30);
    EXPECT_EQ(o->GetTransform()->LocalScale(), Vector3(1));
    Step(20);
    EXPECT_EQ(o->GetTransform()->LocalScale(), Vector3(2, 3, 1));
    EXPECT_FALSE(t->IsEnabled());
}

TEST_F(TweenKindsTest, RotationTurnsByTheAnglesOrTheShortWay) {
    SceneObject* o = SceneObject::Create("Dial");
    auto* t = o->AddComponent<TweenRotation>();
    t->from = {0, 0, 350};
    t->to = {0, 0, 10};
    // The angles are blended as plain numbers, so halfway from 350 to 10 is 180, the long way
    // round.
    t->Sample(0.5f, false);
    EXPECT_NEAR(o->GetTransform()->LocalEulerAngles().z, 180.0f, 1e-3f);  // through 340 degrees
    t->quaternionLerp = true;
    t->Sample(0.5f, false);
    const float z = o->GetTransform()->LocalEulerAngles().z;
    // The short way passes through 0, which may be read back as a tiny angle or as one just under
    // 360. Taking the smaller distance accepts both.
    EXPECT_NEAR(std::min(z, 360.0f - z), 0.0f, 1e-3f);  // through 20 degrees
    t->Sample(1.0f, true);
    EXPECT_NEAR(o->GetTransform()->LocalEulerAngles().z, 10.0f, 1e-3f);
    t->quaternionLerp = false;
    t->animationCurve = Overshoot();
    // Unlimited, the curve's 1.5 would give 350 - 1.5 * 340 = -160, which is 200 degrees. The
    // result must stay at the end of 10.
    t->Sample(0.75f, false);  // clamped: stops at the end
    EXPECT_NEAR(o->GetTransform()->LocalEulerAngles().z, 10.0f, 1e-3f);
}

TEST_F(TweenKindsTest, RotationBeginFormsReadTheAngles) {
    SceneObject* o = SceneObject::Create("Dial");
    o->GetTransform()->SetLocalEulerAngles({0, 0, 30});
    // The rotation form with one quaternion reads the start from the object and stores both ends
    // as angles.
    TweenRotation* t = TweenRotation::Begin(o, 1.0f, VecMath::Euler(0, 0, 120));
    ExpectVec(t->from, {0, 0, 30}, 1e-3f);
    ExpectVec(t->to, {0, 0, 120}, 1e-3f);
    t = TweenRotation::Begin(o, 1.0f, VecMath::Euler(0, 0, 45), VecMath::Euler(0, 0, 300));
    ExpectVec(t->from, {0, 0, 45}, 1e-3f);
    ExpectVec(t->to, {0, 0, 300}, 1e-3f);
    // The vector form keeps the angles as given: -90 is not turned into 270, nor 720 into 0, so a
    // tween can make several full turns.
    t = TweenRotation::Begin(o, 1.0f, Vector3(0, 0, -90), Vector3(0, 0, 720));
    ExpectVec(t->from, {0, 0, -90});
    ExpectVec(t->to, {0, 0, 720});
    Step(70);
    EXPECT_NEAR(o->GetTransform()->LocalEulerAngles().z, 0.0f, 1e-2f);
}

// ---- alpha and colour ----

TEST_F(TweenKindsTest, AlphaDrivesOnlyTheLowestRankedTarget) {
    SceneObject* o = SceneObject::Create("Window");
    auto* image = o->AddComponent<FakeImage>();  // added first, ranked below the canvas group
    auto* group = o->AddComponent<FakeCanvasGroup>();
    // Begin must pick its target by rank and not by the order of adding. The start of 1 is the
    // group's alpha, and after 20 frames, more than the 0.2 s needed, the image is still opaque.
    TweenAlpha* t = TweenAlpha::Begin(o, 0.2f, 0.0f);
    EXPECT_EQ(t->from, 1.0f);
    Step(20);
    EXPECT_EQ(group->alpha, 0.0f);
    EXPECT_EQ(image->color.a, 1.0f);
}

// Without a target, alpha reads as 1 and colour as black. The duration of 0 makes both tweens
// write at once, and reading the defaults afterwards shows that the writes went nowhere.
TEST_F(TweenKindsTest, AlphaAndColourWithoutATargetReadDefaultsAndWriteNothing) {
    SceneObject* o = SceneObject::Create("Bare");
    TweenAlpha* a = TweenAlpha::Begin(o, 0.0f, 0.25f);
    EXPECT_EQ(a->from, 1.0f);
    EXPECT_EQ(a->value(), 1.0f);
    TweenColor* c = TweenColor::Begin(o, 0.0f, Color::Red());
    EXPECT_EQ(c->from, Color::Black());
    EXPECT_EQ(c->value(), Color::Black());
}

TEST_F(TweenKindsTest, AlphaFindsANewTargetOnlyAfterTheOldOneWasDestroyed) {
    SceneObject* o = SceneObject::Create("Window");
    auto* group = o->AddComponent<FakeCanvasGroup>();
    auto* t = o->AddComponent<TweenAlpha>();
    t->SetValue(0.5f);
    EXPECT_EQ(group->alpha, 0.5f);
    auto* image = o->AddComponent<FakeImage>();
    // The group is still alive, so it goes on receiving the alpha and the new image stays opaque.
    t->SetValue(0.25f);
    EXPECT_EQ(image->color.a, 1.0f);
    // Destroys the group at once, so the next SetValue meets a target that is gone and has to
    // search again, which leads it to the image.
    DestroyImmediate(group);
    t->SetValue(0.75f);
    EXPECT_EQ(image->color.a, 0.75f);
}

TEST_F(TweenKindsTest, ColourBeginFormsReachTheirEnd) {
    SceneObject* o = SceneObject::Create("Label");
    auto* image = o->AddComponent<FakeImage>();
    TweenColor* t = TweenColor::Begin(o, 0.1f, Color(1, 0, 0, 0.5f));
    EXPECT_EQ(t->from, Color::White());
    Step(10);
    EXPECT_EQ(image->color, Color(1, 0, 0, 0.5f));

    // With two colours the first is the start and the second the end. Halfway from blue to green
    // leaves 0.5 in each of those channels.
    t = TweenColor::Begin(o, 0.1f, Color::Blue(), Color::Green());
    EXPECT_EQ(t->from, Color::Blue());
    t->Sample(0.5f, false);
    EXPECT_NEAR(image->color.b, 0.5f, 1e-6f);
    EXPECT_NEAR(image->color.g, 0.5f, 1e-6f);

    t = TweenColor::Begin(o, 0.1f, Color::Black(), 0.5f);
    EXPECT_EQ(t->delay, 0.5f);
    // The delay of 0.5 s and the run of 0.1 s take about 36 frames together; 45 are enough for
    // both.
    Step(45);
    EXPECT_EQ(image->color, Color::Black());
}

// ---- transform, Bezier and curve text ----

TEST_F(TweenKindsTest, TransformTweenMovesBetweenTwoTransforms) {
    SceneObject* a = SceneObject::Create("A");
    SceneObject* b = SceneObject::Create("B");
    a->GetTransform()->SetPosition({0, 0, 0});
    b->GetTransform()->SetPosition({10, 20, 0});
    b->GetTransform()->SetLocalScale(Vector3(3));
    b->GetTransform()->SetEulerAngles({0, 0, 90});
    SceneObject* o = SceneObject::Create("Mover");
    o->GetTransform()->SetPosition({-10, 0, 0});

    // With both transforms given, the object's own place at -10 plays no part. Halfway, the
    // position is (5, 10), the scale between 1 and 3 is 2, and the angle between 0 and 90 is 45.
    TweenTransform* t = TweenTransform::Begin(o, 1.0f, a->GetTransform(), b->GetTransform());
    t->Sample(0.5f, false);
    ExpectVec(o->GetTransform()->Position(), {5, 10, 0});
    ExpectVec(o->GetTransform()->LocalScale(), Vector3(2));
    EXPECT_NEAR(o->GetTransform()->EulerAngles().z, 45.0f, 1e-3f);

    // without from it starts where the object stands at its first sample
    t = TweenTransform::Begin(o, 1.0f, b->GetTransform());
    // The first sample records the object's present place, (5, 10) from the checks above, as the
    // start. Halfway to (10, 20) is then (7.5, 15); without this sample the start would be taken
    // later.
    t->Sample(0.0f, false);
    t->Sample(0.5f, false);
    ExpectVec(o->GetTransform()->Position(), {7.5f, 15, 0});
    t->parentWhenFinished = true;
    // The second argument marks the finish, and that is when the object is attached to the target.
    // Its world position must survive the change of parent.
    t->Sample(1.0f, true);
    EXPECT_EQ(o->GetParent(), b);
    ExpectVec(o->GetTransform()->Position(), {10, 20, 0});
}

// A null destination must not stop the tween from running its time and calling back once. The 10
// frames cover the 0.1 s, which is about 6.
TEST_F(TweenKindsTest, TransformTweenWithoutATargetLeavesTheObjectAndStillFinishes) {
    SceneObject* o = SceneObject::Create("Mover");
    o->GetTransform()->SetPosition({1, 1, 1});
    TweenTransform* t = TweenTransform::Begin(o, 0.1f, nullptr);
    int finished = 0;
    t->AddOnFinished(VeskTweener::Callback([&] { ++finished; }));
    Step(10);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(o->GetTransform()->Position(), Vector3(1, 1, 1));
}

TEST_F(TweenKindsTest, BezierTweenFollowsTheCurveOfItsPoints) {
    SceneObject* o = SceneObject::Create("Leaf");
    auto* t = o->AddComponent<TweenBezier>();
    SceneObject* s = SceneObject::Create("S");
    SceneObject* e = SceneObject::Create("E");
    SceneObject* h = SceneObject::Create("H");
    e->GetTransform()->SetLocalPosition({8, 0, 0});
    h->GetTransform()->SetLocalPosition({0, 4, 0});
    t->start = s->GetTransform();
    t->end = e->GetTransform();
    t->middle1 = h->GetTransform();
    t->middle2 = h->GetTransform();  // both handles 4 up
    // The handles are offsets from the start and the end, so they lie at (0, 4) and (8, 4). The
    // midpoint is x = (0 + 0 + 24 + 8) / 8 = 4 and y = (0 + 12 + 12 + 0) / 8 = 3.
    t->Sample(0.5f, false);
    ExpectVec(o->GetTransform()->LocalPosition(), {4, 3, 0});
    t->Sample(1.0f, true);
    ExpectVec(o->GetTransform()->LocalPosition(), {8, 0, 0});

    SceneObject* other = SceneObject::Create("Other");
    // Once a target is set, the tween moves that transform and leaves its own object where the
    // last sample put it.
    t->target = other->GetTransform();
    t->Sample(0.0f, false);
    ExpectVec(other->GetTransform()->LocalPosition(), {0, 0, 0});
    ExpectVec(o->GetTransform()->LocalPosition(), {8, 0, 0});
}

TEST_F(TweenKindsTest, CurveTextWritesTheStrengthOfTheEffect) {
    SceneObject* label = SceneObject::Create("Label");
    auto* effect = label->AddComponent<FakeCurveEffect>();
    auto* t = label->AddComponent<TweenCurveText>();
    t->curveEffect = label->GetTransform();  // the object, not the effect: its effect is found
    t->from = 0;
    t->to = 2;
    // A quarter of the way from 0 to 2 is 0.5. The second, identical sample must not bring another
    // rebuild.
    t->Sample(0.25f, false);
    EXPECT_EQ(effect->value, 0.5f);
    t->Sample(0.25f, false);
    EXPECT_EQ(effect->rebuilds, 1);
    // With no effect assigned, a sample changes nothing and value() reads 0, while the old effect
    // keeps its last strength.
    t->curveEffect = nullptr;
    t->Sample(1.0f, true);
    EXPECT_EQ(effect->value, 0.5f);
    EXPECT_EQ(t->value(), 0.0f);
}

// ---- adapters ----

TEST_F(TweenKindsTest, AdaptersRewriteTheEndsOfTheirGroupsOnly) {
    // The expected positions depend on the screen height, so the size is fixed before the adapters
    // run.
    Screen::SetSize(1080, 1920);
    SceneObject* o = SceneObject::Create("Tip");
    // Several tweens of one type share the object, and the group number is what tells them apart.
    // Group 3 belongs to no adapter and must keep its end.
    auto* up = o->AddComponent<TweenPosition>();
    auto* down = o->AddComponent<TweenPosition>();
    auto* other = o->AddComponent<TweenPosition>();
    up->tweenGroup = 1;
    down->tweenGroup = 2;
    other->tweenGroup = 3;
    other->to = {1, 1, 1};
    auto* big = o->AddComponent<TweenScale>();
    auto* small = o->AddComponent<TweenScale>();
    big->tweenGroup = 4;
    small->tweenGroup = 5;
    // Turns the tweens off so that the Step below runs the adapters without the tweens moving or
    // scaling the object.
    for (VeskTweener* t : o->GetComponents<VeskTweener>()) t->SetEnabled(false);
    auto* pa = o->AddComponent<TweenPosAdapter>();
    pa->moveUpID = 1;
    pa->moveDownID = 2;
    auto* sa = o->AddComponent<TweenScaleAdapter>();
    sa->scaleBigID = 4;
    sa->scaleSmallID = 5;
    Step();
    // For a height of 1920 this is 288 - 1920 = -1632. The upward tween runs from there to -1382,
    // 250 higher, and the downward one runs the same way back.
    const float low = 0.15f * 1920 - 1920;
    ExpectVec(up->from, {0, low, 0});
    ExpectVec(up->to, {0, low + 250, 0});
    ExpectVec(down->from, {0, low + 250, 0});
    ExpectVec(down->to, {0, low, 0});
    ExpectVec(other->to, {1, 1, 1});
    ExpectVec(big->from, Vector3(0));
    ExpectVec(big->to, Vector3(0.8f));
    ExpectVec(small->from, Vector3(0.8f));
    ExpectVec(small->to, Vector3(0));
}

// ---- scene data ----

TEST_F(TweenKindsTest, SceneDataConfiguresAndPlaysATweenByName) {
    LoadScene(R"({"objects": [{"id": 1, "name": "Button", "components": [
        {"type": "TweenScale", "enabled": false, "from": [1, 1, 1], "to": [2, 2, 2], "duration": 0.5,
         "method": "EaseOut", "style": "Once", "tweenGroup": 7, "ignoreTimeScale": false,
         "animationCurve": [[0, 0, 0, 0], [1, 1, 0, 0]]}]}]})");
    SceneObject* o = SceneObject::Find("Button");
    ASSERT_NE(o, nullptr);
    auto* t = o->GetComponent<TweenScale>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->method, VeskTweener::Method::EaseOut);
    EXPECT_EQ(t->tweenGroup, 7);
    EXPECT_FALSE(t->ignoreTimeScale);
    ASSERT_NE(t->animationCurve, nullptr);
    EXPECT_EQ(t->animationCurve->Length(), 2);
    EXPECT_EQ(o->SendMessage("PlayForward"), 1);
    // The tween takes 0.5 s, about 30 frames, so 40 bring it to its exact end.
    Step(40);
    EXPECT_EQ(o->GetTransform()->LocalScale(), Vector3(2));
    EXPECT_FALSE(log.Contains("unknown"));
}

// The first key is well formed and the second is a string. The report names key 1, counting from
// 0, and the curve is rejected as a whole: the tween keeps the identity curve and not one built
// from the good key.
TEST_F(TweenKindsTest, ABrokenCurveInSceneDataIsReportedAndTheDefaultKept) {
    LoadScene(R"({"objects": [{"name": "Button", "components": [
        {"type": "TweenScale", "animationCurve": [[0, 0], "steep"]}]}]})");
    auto* t = SceneObject::Find("Button")->GetComponent<TweenScale>();
    EXPECT_TRUE(log.Contains("curve key 1"));
    EXPECT_EQ(t->animationCurve, IdentityTweenCurve());
}

} // namespace
