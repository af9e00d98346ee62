/*
 * Drives a tween component frame by frame through the engine fixture and checks its factor,
 * direction, enabled state and finish callbacks. A probe subclass records what reaches the update
 * hook, so a test can compare the raw running factor with the value left after clamping, easing
 * and the curve. Most tests take a tween already one frame into its run, change it, step a counted
 * number of frames and compare with the factor those frames should give. Later tests call the
 * easing functions directly, then cover how Begin reuses a component and how the callback lists
 * are kept.
 */
#include "game/tween/VeskTweener.h"

#include "tests/support/EngineFixture.h"

#include "engine/scene/Time.h"

#include <cmath>
#include <vector>

using namespace eng;

namespace {

// Records every sample it gets.
class ProbeTween : public VeskTweener {
public:
    // One call of the update hook: the factor after clamping, easing and curve, and whether that
    // call was the finishing one.
    struct Record {
        float factor;
        bool finished;
    };
    std::vector<Record> samples;
    // Returns -1 when nothing was sampled. Factors are clamped to 0..1 before easing, so with the
    // default curve no real sample can be mistaken for it.
    float Last() const { return samples.empty() ? -1.0f : samples.back().factor; }

protected:
    void OnUpdate(float factor, bool isFinished) override { samples.push_back({factor, isFinished}); }
};

// Every expected factor is counted in these frames: with a duration of 1 second, one step adds
// 1/60 and 30 steps add 0.5.
constexpr float kFrame = 1.0f / 60.0f;

class TweenerTest : public gktest::EngineTest {
protected:
    // A running tween: added, started and stepped once (its first frame advances by
    // one frame; the step before the first frame only fixes the start time).
    ProbeTween* Running(float duration, VeskTweener::Style style = VeskTweener::Style::Once) {
        // Duration and style are set before the first Step, so that frame already advances at the
        // requested rate. With duration 1 the factor is 1/60 on return, and tests have to count
        // that frame.
        SceneObject* o = SceneObject::Create("Probe");
        auto* t = o->AddComponent<ProbeTween>();
        t->duration = duration;
        t->style = style;
        Step();
        return t;
    }
    // Shared by all callbacks of one test. The test framework builds a new fixture for each test,
    // so it starts at zero every time.
    int finishes = 0;
    VeskTweener::Callback CountFinish() {
        return VeskTweener::Callback([this] { ++finishes; });
    }
};

TEST_F(TweenerTest, OnceRunsOverItsDurationAndEndsExactlyAtOne) {
    ProbeTween* t = Running(1.0f);
    t->AddOnFinished(CountFinish());
    EXPECT_NEAR(t->tweenFactor(), kFrame, 1e-5f);
    // Running already used one frame, so 29 more make 30 frames, half of the one second duration.
    Step(29);
    EXPECT_NEAR(t->tweenFactor(), 0.5f, 1e-4f);
    EXPECT_TRUE(t->IsEnabled());
    // This makes 61 frames where 60 would do. The spare frame keeps float rounding from leaving
    // the factor just short of 1, and the overshoot is clamped, which allows the exact comparison.
    Step(31);
    EXPECT_EQ(t->tweenFactor(), 1.0f);
    EXPECT_EQ(t->samples.back().factor, 1.0f);
    EXPECT_TRUE(t->samples.back().finished);
    EXPECT_FALSE(t->IsEnabled());
    EXPECT_EQ(finishes, 1);
    // Finishing disabled the tween, so further frames must neither advance it nor run the
    // callbacks again.
    Step(10);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TweenerTest, DurationZeroFinishesOnItsFirstStep) {
    SceneObject* o = SceneObject::Create("Probe");
    auto* t = o->AddComponent<ProbeTween>();
    t->duration = 0;
    t->AddOnFinished(CountFinish());
    // A zero duration gives a rate of 1000 instead of a division by zero. One frame then adds
    // about 16.7, far past the end.
    EXPECT_EQ(t->amountPerDelta(), 1000.0f);
    Step();
    EXPECT_FALSE(t->IsEnabled());
    EXPECT_EQ(t->tweenFactor(), 1.0f);
    ASSERT_EQ(t->samples.size(), 1u);
    EXPECT_TRUE(t->samples[0].finished);
    EXPECT_EQ(finishes, 1);

    // in reverse it lands at the start
    t->PlayReverse();
    // No Step comes between PlayReverse and these checks: with duration zero the tween runs to its
    // end inside the call, callbacks included.
    EXPECT_FALSE(t->IsEnabled());
    EXPECT_EQ(t->tweenFactor(), 0.0f);
    EXPECT_EQ(t->Last(), 0.0f);
    EXPECT_EQ(finishes, 2);
}

// The rate is 1 / |duration| with the sign of the direction. It follows the duration field as soon
// as that changes, even in a running tween: 0.25 in reverse gives -4, and -0.5 gives -2 without
// turning the direction.
TEST_F(TweenerTest, AmountPerDeltaFollowsTheDurationAndKeepsTheDirection) {
    ProbeTween* t = Running(2.0f);
    EXPECT_FLOAT_EQ(t->amountPerDelta(), 0.5f);
    t->PlayReverse();
    EXPECT_FLOAT_EQ(t->amountPerDelta(), -0.5f);
    t->duration = 0.25f;
    EXPECT_FLOAT_EQ(t->amountPerDelta(), -4.0f);
    EXPECT_EQ(t->direction(), VeskTweener::Direction::Reverse);
    t->duration = -0.5f;  // a negative duration runs as its size
    EXPECT_FLOAT_EQ(t->amountPerDelta(), -2.0f);
}

// One frame moves the factor by 0.4 with this duration.
constexpr float kFastDuration = 1.0f / 24.0f;

// A single step from factorBefore in the given direction, and the factor, direction and enabled
// state it must leave.
struct WrapCase {
    const char* name;
    VeskTweener::Style style;
    bool forward;
    float factorBefore;
    float factorAfter;
    VeskTweener::Direction directionAfter;
    bool enabledAfter;
};

TEST_F(TweenerTest, StylesWrapTheFactorAtTheEnds) {
    using S = VeskTweener::Style;
    using D = VeskTweener::Direction;
    // Each step moves 0.4. Loop forward: 0.8 + 0.4 = 1.2, wrapped to 0.2. Ping-pong mirrors the
    // overshoot: 0.9 + 0.4 = 1.3 becomes 1 - 0.3 = 0.7, and 0.2 - 0.4 = -0.2 becomes 0.2. Once
    // clamps 1.3 to 1 and -0.3 to 0, then disables the tween. Loop in reverse keeps -0.3 as it is.
    const WrapCase cases[] = {
        {"loop over 1 wraps", S::Loop, true, 0.8f, 0.2f, D::Forward, true},
        {"loop under 0 does not wrap", S::Loop, false, 0.1f, -0.3f, D::Reverse, true},
        {"ping-pong over 1 turns back", S::PingPong, true, 0.9f, 0.7f, D::Reverse, true},
        {"ping-pong under 0 turns forward", S::PingPong, false, 0.2f, 0.2f, D::Forward, true},
        {"once over 1 finishes at 1", S::Once, true, 0.9f, 1.0f, D::Forward, false},
        {"once under 0 finishes at 0", S::Once, false, 0.1f, 0.0f, D::Reverse, false},
    };
    for (const WrapCase& c : cases) {
        SCOPED_TRACE(c.name);
        ProbeTween* t = Running(kFastDuration, c.style);
        t->Play(c.forward);
        // Set after Play, because a play call may itself update the tween. This way the single
        // Step below is all that moves the factor away from factorBefore.
        t->SetTweenFactor(c.factorBefore);
        Step();
        EXPECT_NEAR(t->tweenFactor(), c.factorAfter, 1e-5f);
        EXPECT_EQ(t->direction(), c.directionAfter);
        EXPECT_EQ(t->IsEnabled(), c.enabledAfter);
    }
}

TEST_F(TweenerTest, LoopPlayedInReverseClampsEverySampleToZero) {
    ProbeTween* t = Running(kFastDuration, VeskTweener::Style::Loop);
    t->PlayReverse();
    Step(5);
    // Five steps of -0.4 take 2 from a factor that was 0.4, so it is at -1.6 or lower. The raw
    // factor keeps falling while the sample is clamped to 0, and since a loop never finishes, the
    // tween stays enabled.
    EXPECT_LT(t->tweenFactor(), -1.0f);
    EXPECT_EQ(t->Last(), 0.0f);
    EXPECT_TRUE(t->IsEnabled());
}

TEST_F(TweenerTest, PlayReverseAtZeroFinishesAtZeroOnTheNextStep) {
    SceneObject* o = SceneObject::Create("Probe");
    auto* t = o->AddComponent<ProbeTween>();
    // Disabled before its first frame, so it is PlayReverse that enables and starts it. The factor
    // is still 0 then, and only the next step takes it below 0 and so to its end.
    t->SetEnabled(false);
    t->AddOnFinished(CountFinish());
    t->PlayReverse();  // fixes the start: no advance yet
    EXPECT_EQ(finishes, 0);
    EXPECT_TRUE(t->IsEnabled());
    Step();
    EXPECT_FALSE(t->IsEnabled());
    EXPECT_EQ(t->tweenFactor(), 0.0f);
    EXPECT_TRUE(t->samples.back().finished);
    EXPECT_EQ(finishes, 1);
}

TEST_F(TweenerTest, AFinishedTweenPlayedAgainSamplesItsEndAndFinishesAgain) {
    ProbeTween* t = Running(0.1f);
    t->AddOnFinished(CountFinish());
    Step(10);
    ASSERT_EQ(finishes, 1);
    t->samples.clear();
    t->PlayForward();
    ASSERT_EQ(t->samples.size(), 1u);
    EXPECT_EQ(t->samples[0].factor, 1.0f);
    // Restarting samples the current factor without advancing. Exactly 1 is not yet past the end,
    // so this sample is not a finishing one; the next step overshoots and finishes.
    EXPECT_FALSE(t->samples[0].finished);
    Step();
    EXPECT_EQ(finishes, 2);
    EXPECT_FALSE(t->IsEnabled());
}

TEST_F(TweenerTest, AFinishCallbackMayPlayTheTweenAgain) {
    ProbeTween* t = Running(0.1f);
    bool wasEnabled = true;
    t->AddOnFinished(VeskTweener::Callback([&] {
        // Must be read before PlayReverse enables the tween again. It shows that the tween
        // disables itself before it runs its callbacks; the other way round, it would undo a
        // restart made by a callback.
        wasEnabled = t->IsEnabled();
        if (++finishes == 1) t->PlayReverse();
    }));
    // The run needs about 6 frames, so it finishes within these 10 and the reverse run is still
    // under way. The next 10 bring that one to 0. The callback restarts only on the first finish,
    // otherwise the tween would swing back and forth without end.
    Step(10);
    EXPECT_FALSE(wasEnabled);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(t->IsEnabled());
    Step(10);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(t->tweenFactor(), 0.0f);
}

TEST_F(TweenerTest, ToggleGoesForwardFromZeroAndOtherwiseReverses) {
    ProbeTween* t = Running(1.0f);
    t->Stop();
    t->SetTweenFactor(0);
    // A stopped tween does not advance inside PlayReverse, so the factor is still 0 while the
    // direction is now Reverse. Toggle has to turn it forward from there.
    t->PlayReverse();
    t->Stop();
    t->Toggle();
    EXPECT_EQ(t->direction(), VeskTweener::Direction::Forward);
    EXPECT_TRUE(t->IsEnabled());

    // Away from 0, each Toggle flips the current direction. Half of a one second run is too far
    // from either end for the calls themselves to reach one.
    t->SetTweenFactor(0.5f);
    t->Toggle();
    EXPECT_EQ(t->direction(), VeskTweener::Direction::Reverse);
    t->Toggle();
    EXPECT_EQ(t->direction(), VeskTweener::Direction::Forward);
}

TEST_F(TweenerTest, ResetToBeginningSamplesTheStartOfTheDirection) {
    ProbeTween* t = Running(1.0f);
    // Neither 0 nor 1, so the value checked below can only come from the reset. In reverse the
    // start is 1, and the sample is not marked as finished.
    t->SetTweenFactor(0.4f);
    t->PlayReverse();
    t->ResetToBeginning();
    EXPECT_EQ(t->tweenFactor(), 1.0f);
    EXPECT_EQ(t->Last(), 1.0f);
    EXPECT_FALSE(t->samples.back().finished);

    // The tween was in reverse, whose start is 1. A factor of 0 therefore shows that the argument
    // selects forward, and that the call adds no frame of its own.
    t->Replay(true);
    EXPECT_EQ(t->tweenFactor(), 0.0f);
    EXPECT_EQ(t->Last(), 0.0f);
}

TEST_F(TweenerTest, DelayRunsOnTheUnscaledClockWhileTimeIsStopped) {
    Step();
    SceneObject* o = SceneObject::Create("Probe");
    auto* t = o->AddComponent<ProbeTween>();
    t->SetEnabled(false);
    t->delay = 2.0f;
    Time::SetTimeScale(0);
    // The start time is fixed here as now plus the delay, so the delay must be set first. Two
    // seconds are 120 frames: after 119 nothing is sampled, after 121 the tween is moving. With a
    // time scale of 0, only the unscaled clock can get it there.
    t->PlayForward();
    Step(119);
    EXPECT_TRUE(t->samples.empty());
    Step(2);
    EXPECT_FALSE(t->samples.empty());
    EXPECT_GT(t->tweenFactor(), 0.0f);
}

TEST_F(TweenerTest, ScaledTweensStandStillAtTimeScaleZero) {
    Step();
    SceneObject* o = SceneObject::Create("Probe");
    auto* t = o->AddComponent<ProbeTween>();
    // The test above relies on the default, which ignores the time scale. With it off, a scale of
    // 0 makes each frame add nothing, yet the tween stays enabled and goes on once the scale is
    // back.
    t->ignoreTimeScale = false;
    Step(3);
    const float before = t->tweenFactor();
    Time::SetTimeScale(0);
    Step(30);
    EXPECT_EQ(t->tweenFactor(), before);
    Time::SetTimeScale(1);
    Step(3);
    EXPECT_GT(t->tweenFactor(), before);
}

TEST_F(TweenerTest, FixedTimeAdvancesByTheFixedStepPerFrame) {
    ProbeTween* t = Running(1.0f);
    t->useFixedTime = true;
    const float before = t->tweenFactor();
    Step();
    // With a duration of 1 second the factor gained equals the seconds added, so the difference
    // can be compared directly with the fixed step.
    EXPECT_NEAR(t->tweenFactor() - before, Time::FixedDeltaTime(), 1e-6f);
}

TEST_F(TweenerTest, DisablingPausesAndTheDelayAppliesAgain) {
    ProbeTween* t = Running(1.0f);
    // The tween has already started, so this delay does not hold up the current run. Enabling it
    // again after Stop fixes a new start time 0.5 seconds, or 30 frames, ahead: 20 frames are
    // still inside it, 40 are past it. The factor survives the pause.
    t->delay = 0.5f;
    Step(10);
    const float paused = t->tweenFactor();
    t->Stop();
    Step(10);
    EXPECT_EQ(t->tweenFactor(), paused);
    t->SetEnabled(true);
    Step(20);  // within the new delay
    EXPECT_EQ(t->tweenFactor(), paused);
    Step(20);
    EXPECT_GT(t->tweenFactor(), paused);
}

TEST_F(TweenerTest, BounceLogicJoinsItsSegmentsAndEndsAtOne) {
    EXPECT_EQ(VeskTweener::BounceLogic(0), 0.0f);
    EXPECT_NEAR(VeskTweener::BounceLogic(0.363636f), 1.0f, 1e-5f);
    // nextafter gives the closest float below the border, so the borders are checked from both
    // sides. A gap between two segments would show as a difference above the tolerance.
    EXPECT_NEAR(VeskTweener::BounceLogic(std::nextafter(0.363636f, 0.0f)), 1.0f, 1e-5f);
    EXPECT_NEAR(VeskTweener::BounceLogic(0.727272f), VeskTweener::BounceLogic(std::nextafter(0.727272f, 0.0f)), 1e-5f);
    EXPECT_NEAR(VeskTweener::BounceLogic(0.90909f), VeskTweener::BounceLogic(std::nextafter(0.90909f, 0.0f)), 1e-5f);
    EXPECT_NEAR(VeskTweener::BounceLogic(1), 1.0f, 1e-5f);
    EXPECT_NEAR(VeskTweener::BounceLogic(0.545454f), 0.75f, 1e-6f);  // the bottom of the first bounce
}

// The factor handed to Sample, and the value that must come out at the update hook under that
// method.
struct EasingCase {
    VeskTweener::Method method;
    float in, out;
};

// Samples a probe tween at each case's factor with its method.
template <size_t N>
void CheckEasing(const EasingCase (&cases)[N], float tolerance) {
    SceneObject* o = SceneObject::Create("Probe");
    auto* t = o->AddComponent<ProbeTween>();
    for (const EasingCase& c : cases) {
        // All cases share the one check below, so a failure could not be told apart by its line.
        // The trace adds the method's number and the input.
        SCOPED_TRACE(testing::Message() << "method " << (int)c.method << " at " << c.in);
        t->method = c.method;
        // Sample is called directly, so no time passes and the running factor plays no part.
        t->Sample(c.in, false);
        EXPECT_NEAR(t->Last(), c.out, tolerance);
    }
}

TEST_F(TweenerTest, EasingMethodsShapeTheFactor) {
    using M = VeskTweener::Method;
    // For example, EaseIn at 0.5 is 1 - 0.7071 = 0.2929 and EaseOut is 0.7071. An input of 1.7
    // must give 1, not 1.7.
    const EasingCase cases[] = {
        {M::Linear, 0.25f, 0.25f},
        {M::EaseIn, 0.5f, 1.0f - std::sin(0.5f * 1.5707964f)},
        {M::EaseOut, 0.5f, std::sin(0.5f * 1.5707964f)},
        {M::EaseInOut, 0.25f, 0.25f - std::sin(0.25f * 6.2831855f) / 6.2831855f},
        {M::BounceIn, 0.5f, VeskTweener::BounceLogic(0.5f)},
        {M::BounceOut, 0.5f, 1.0f - VeskTweener::BounceLogic(0.5f)},
        {M::BounceOut, 1.0f, 1.0f},
        {M::EaseInOut, 1.0f, 1.0f},
        {M::Linear, 1.7f, 1.0f},  // clamped before easing
    };
    CheckEasing(cases, 1e-6f);
}

// The expectations above come from the same formulas as the code; these are the
// curves' values worked out by hand, so a wrong formula cannot pass with them.
TEST_F(TweenerTest, EasingCurvesMatchTheirValuesAtFixedPoints) {
    using M = VeskTweener::Method;
    // At 0.5 a curve cannot tell x from 1 - x, so the other points matter. BounceOut at 0.8 is 1 -
    // BounceLogic(0.2) = 1 - 0.3025 = 0.6975, while using 0.8 itself would give about 0.06.
    const EasingCase cases[] = {
        {M::EaseIn, 0.1f, 0.0123117f},     {M::EaseIn, 0.25f, 0.0761205f},    {M::EaseIn, 0.8f, 0.6909830f},
        {M::EaseOut, 0.1f, 0.1564345f},    {M::EaseOut, 0.25f, 0.3826834f},   {M::EaseOut, 0.8f, 0.9510565f},
        {M::EaseInOut, 0.1f, 0.0064511f},  {M::EaseInOut, 0.25f, 0.0908451f}, {M::EaseInOut, 0.5f, 0.5f},
        {M::EaseInOut, 0.8f, 0.9513653f},  {M::BounceIn, 0.1f, 0.075625f},    {M::BounceIn, 0.25f, 0.4726563f},
        {M::BounceIn, 0.5f, 0.7656246f},   {M::BounceIn, 0.8f, 0.9399998f},   {M::BounceOut, 0.1f, 0.0118740f},
        {M::BounceOut, 0.25f, 0.0273446f}, {M::BounceOut, 0.5f, 0.2343754f},  {M::BounceOut, 0.8f, 0.6975f},
        {M::Linear, 0.0f, 0.0f},           {M::EaseIn, 0.0f, 0.0f},           {M::EaseOut, 1.0f, 1.0f},
    };
    CheckEasing(cases, 2e-6f);
}

TEST_F(TweenerTest, TheCurveIsAppliedAfterTheEasingAndMayLeaveZeroToOne) {
    SceneObject* o = SceneObject::Create("Probe");
    auto* t = o->AddComponent<ProbeTween>();
    t->Sample(0.3f, false);
    EXPECT_NEAR(t->Last(), 0.3f, 1e-6f);  // the default curve is the identity
    // A straight line from (0, 0) to (1, 2) doubles its input: 0.75 becomes 1.5. Nothing clamps
    // the result after the curve. Without a curve the eased value passes through unchanged.
    t->animationCurve = std::make_shared<const AnimationCurve>(AnimationCurve::Linear(0, 0, 1, 2));
    t->Sample(0.75f, false);
    EXPECT_NEAR(t->Last(), 1.5f, 1e-5f);
    t->animationCurve = nullptr;
    t->Sample(0.75f, false);
    EXPECT_EQ(t->Last(), 0.75f);
}

// ---- Begin<T> ----

TEST_F(TweenerTest, BeginNeverTakesOverATweenOfAGroup) {
    SceneObject* o = SceneObject::Create("Probe");
    auto* grouped = o->AddComponent<ProbeTween>();
    // A nonzero group keeps this tween out of Begin's reach although its type matches and it is
    // idle. Begin has to add a second component and leave this one's duration and enabled state
    // alone.
    grouped->tweenGroup = 3;
    grouped->duration = 5;
    grouped->SetEnabled(false);

    ProbeTween* t = VeskTweener::Begin<ProbeTween>(o, 2.0f);
    ASSERT_NE(t, nullptr);
    EXPECT_NE(t, grouped);
    EXPECT_EQ(t->tweenGroup, 0);
    EXPECT_EQ(o->GetComponents<ProbeTween>().size(), 2u);
    EXPECT_EQ(grouped->duration, 5.0f);
    EXPECT_FALSE(grouped->IsEnabled());

    // the next Begin reuses the free one
    EXPECT_EQ(VeskTweener::Begin<ProbeTween>(o, 1.0f), t);
    EXPECT_EQ(o->GetComponents<ProbeTween>().size(), 2u);
}

TEST_F(TweenerTest, BeginPreparesAForwardRunAndKeepsTheRest) {
    ProbeTween* t = Running(1.0f, VeskTweener::Style::PingPong);
    t->method = VeskTweener::Method::EaseIn;
    t->delay = 0.25f;
    // Direction, factor, style and duration all differ here from what Begin must set, so each
    // check below proves a real reset. Method, delay and callbacks must survive.
    t->PlayReverse();
    t->SetTweenFactor(0.6f);
    t->AddOnFinished(CountFinish());

    ASSERT_EQ(VeskTweener::Begin<ProbeTween>(t->GetObject(), 0.5f), t);
    EXPECT_EQ(t->tweenFactor(), 0.0f);
    EXPECT_EQ(t->style, VeskTweener::Style::Once);
    EXPECT_EQ(t->direction(), VeskTweener::Direction::Forward);
    EXPECT_FLOAT_EQ(t->amountPerDelta(), 2.0f);
    EXPECT_EQ(t->method, VeskTweener::Method::EaseIn);
    EXPECT_EQ(t->delay, 0.25f);
    // The kept delay takes 15 frames and the run 30, so 60 frames are enough for exactly one
    // finish.
    Step(60);
    EXPECT_EQ(finishes, 1);  // the callbacks that were there run for the new run
}

TEST_F(TweenerTest, BeginWithDurationZeroThenAgainWithTheOldDurationRunsThatLong) {
    ProbeTween* t = VeskTweener::Begin<ProbeTween>(SceneObject::Create("Probe"), 0.5f);
    Step(40);
    ASSERT_FALSE(t->IsEnabled());
    VeskTweener::Begin<ProbeTween>(t->GetObject(), 0.0f);
    t->Stop();
    // The same duration as in the first run, with a zero in between. The rate must be worked out
    // again as 1 / 0.5 = 2; a leftover 1000 would end the run on its first advance.
    VeskTweener::Begin<ProbeTween>(t->GetObject(), 0.5f);
    EXPECT_FLOAT_EQ(t->amountPerDelta(), 2.0f);
    Step(15);  // the first step fixes the start time
    EXPECT_TRUE(t->IsEnabled());
    // Of the 15 steps, 14 advance: 14 / 60 * 2 is about 0.467.
    EXPECT_NEAR(t->tweenFactor(), 14 * kFrame * 2, 1e-4f);
}

TEST_F(TweenerTest, BeginOnAMissingObjectGivesNothing) { EXPECT_EQ(VeskTweener::Begin<ProbeTween>(nullptr, 1.0f), nullptr); }

// ---- finish callback lists ----

TEST_F(TweenerTest, FinishListsAddOnceSetReplaceAndRemove) {
    ProbeTween* t = Running(1.0f);
    int a = 0, b = 0;
    const VeskTweener::Callback ca([&] { ++a; }), cb([&] { ++b; });
    t->AddOnFinished(ca);
    // The same callback is ignored the second time, so two adds of ca and one of cb leave two
    // entries. Removal finds its entry by the same equality, which is why both callbacks are kept
    // in variables.
    t->AddOnFinished(ca);
    t->AddOnFinished(cb);
    EXPECT_EQ(t->onFinished.size(), 2u);
    t->RemoveOnFinished(cb);
    EXPECT_EQ(t->onFinished.size(), 1u);
    t->SetOnFinished(cb);
    ASSERT_EQ(t->onFinished.size(), 1u);
    // Running the list directly shows which entry is left: SetOnFinished dropped ca, so only b
    // counts.
    EventDelegate::Execute(t->onFinished);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    t->RemoveAllOnFinished();
    EXPECT_TRUE(t->onFinished.empty());
}

TEST_F(TweenerTest, OneShotEntriesRunOnce) {
    ProbeTween* t = Running(0.05f);
    // The last argument marks the entry as one-shot: it leaves the list when it runs. The replay
    // below finishes with an empty list, so the count stays at 1.
    EventDelegate::Add(t->onFinished, CountFinish(), true);
    Step(5);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(t->onFinished.empty());
    t->Replay(true);
    Step(5);
    EXPECT_EQ(finishes, 1);
}

} // namespace
