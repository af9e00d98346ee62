/*
 * Checks motions, components that animate a target object by playing tweens on it. MakeMotion sets
 * a motion's target and fields on an inactive host and then activates it; on creation the motion
 * puts its tweens on the target, or takes up ones already there, and tells them apart by group
 * number. Play then runs them forward or backward, Step lets time pass, and Count adds up the
 * finish reports. The order matters: a motion created without a target animates nothing.
 */
#include "game/tween/FadeMotion.h"
#include "game/tween/MarchintoMotion.h"
#include "game/tween/PlayTweenMotion.h"
#include "game/tween/PopupMotion.h"
#include "game/tween/PullMotion.h"
#include "game/tween/ScaleMotion.h"
#include "game/tween/TweenAlpha.h"
#include "game/tween/TweenPosition.h"
#include "game/tween/TweenScale.h"
#include "game/tween/TweensMotion.h"

#include "tests/game/tween/ExpectVec.h"
#include "tests/support/EngineFixture.h"

#include "engine/device/Device.h"
#include "engine/scene/Transform.h"

using namespace eng;
using tweentest::ExpectVec;

namespace {

class MotionTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Off-screen places are worked out from the screen size, so the 1080 and 1920 in the tests
        // below depend on this line.
        Screen::SetSize(1080, 1920);
    }
    // A motion of kind T on its own object, aimed at target, created once its fields are set.
    template <class T>
    T* MakeMotion(SceneObject* target, const std::function<void(T&)>& configure = {}) {
        SceneObject* host = SceneObject::Create("Motion");
        // On an active object AddComponent would create the motion at once, before its target and
        // fields are set.
        host->SetActive(false);
        T* m = host->AddComponent<T>();
        m->tweenTarget = target;
        if (configure) configure(*m);
        host->SetActive(true);  // created now
        return m;
    }
    int finishes = 0;
    void Count(BaseMotion* m) {
        m->AddOnFinished(Action([this] { ++finishes; }));
    }
};

TEST_F(MotionTest, EachMotionTakesTheNextGroupAndItsTweensNeverMix) {
    SceneObject* target = SceneObject::Create("Panel");
    auto* a = MakeMotion<ScaleMotion>(target, [](ScaleMotion& m) { m.toScale = Vector3(2); });
    auto* b = MakeMotion<FadeMotion>(target);
    // The static BaseTweenMotion::tweenGroup holds the last number given out. The test compares
    // the two numbers with each other and not with fixed ones, since motions made earlier move the
    // counter on.
    EXPECT_EQ(b->TweenGroup(), a->TweenGroup() + 1);
    EXPECT_EQ(BaseTweenMotion::tweenGroup, b->TweenGroup());
    auto* scale = target->GetComponent<TweenScale>();
    auto* alpha = target->GetComponent<TweenAlpha>();
    ASSERT_NE(scale, nullptr);
    ASSERT_NE(alpha, nullptr);
    EXPECT_EQ(scale->tweenGroup, a->TweenGroup());
    EXPECT_EQ(alpha->tweenGroup, b->TweenGroup());
    EXPECT_FALSE(scale->IsEnabled());
    EXPECT_FALSE(alpha->IsEnabled());

    Count(a);
    a->Play(true);
    EXPECT_TRUE(scale->IsEnabled());
    // Both tweens sit on the same object, so the group number is what keeps the fade still while
    // the scale plays.
    EXPECT_FALSE(alpha->IsEnabled());
    Step(70);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(2));
}

TEST_F(MotionTest, MarchInFromAboveRunsFromTheTopOfTheScreenToTheOwnPlace) {
    SceneObject* target = SceneObject::Create("Button");
    target->GetTransform()->SetLocalPosition({10, 20, 5});
    auto* m = MakeMotion<MarchintoMotion>(target, [](MarchintoMotion& mm) {
        mm.fromDirection = VeskDirection::up;
        mm.motionType = BaseTweenMotion::MotionType::MoveIn;
        mm.duration = 0.5f;
    });
    auto* t = target->GetComponent<TweenPosition>();
    ASSERT_NE(t, nullptr);
    // Moving in from above starts at the screen height, 1920, and keeps the target's own x of 10.
    // The target's z of 5 is not kept: both ends have z 0, and so does the final place.
    EXPECT_EQ(t->from, Vector3(10, 1920, 0));
    EXPECT_EQ(t->to, Vector3(10, 20, 0));
    EXPECT_EQ(t->duration, 0.5f);
    EXPECT_FALSE(t->worldSpace);

    Count(m);
    m->Play(true);
    // Play puts the target at the start at once, before a step has run, so it is not seen in its
    // own place first.
    ExpectVec(target->GetTransform()->LocalPosition(), {10, 1920, 0});
    Step(40);
    EXPECT_EQ(target->GetTransform()->LocalPosition(), Vector3(10, 20, 0));
    EXPECT_EQ(finishes, 1);
}

TEST_F(MotionTest, OffScreenPointsByDirection) {
    const Vector3 home(10, 20, 0);
    // The screen size replaces the coordinate and is not added to it: left gives x = -1080, not 10
    // - 1080 = -1070. The other axis keeps its value, and none gives the place back unchanged.
    EXPECT_EQ(MarchintoMotion::OffScreenPoint(VeskDirection::left, home), Vector3(-1080, 20, 0));
    EXPECT_EQ(MarchintoMotion::OffScreenPoint(VeskDirection::right, home), Vector3(1080, 20, 0));
    EXPECT_EQ(MarchintoMotion::OffScreenPoint(VeskDirection::up, home), Vector3(10, 1920, 0));
    EXPECT_EQ(MarchintoMotion::OffScreenPoint(VeskDirection::down, home), Vector3(10, -1920, 0));
    EXPECT_EQ(MarchintoMotion::OffScreenPoint(VeskDirection::none, home), home);
}

TEST_F(MotionTest, AMissingTargetIsReportedAndTheMotionAnimatesNothing) {
    SceneObject* host = SceneObject::Create("Motion");
    auto* m = host->AddComponent<PopupMotion>();  // created at once, before a target could be set
    EXPECT_TRUE(log.Contains("请设置需要添加效果的target!"));
    EXPECT_EQ(log.Count(LogType::Error), 1);
    EXPECT_TRUE(host->GetComponents<VeskTweener>().empty());
    Count(m);
    Step();
    m->Play(true);
    Step(60);
    // No tween was made, so playing has nothing to run and the finish is not reported either.
    EXPECT_EQ(finishes, 0);
}

TEST_F(MotionTest, PopupGrowsAndFadesInThenBackOut) {
    class Alpha : public Component {
    public:
        float a = 1;
    };
    // Teaches TweenAlpha to read and write this test's own component, so the fade can be checked
    // without a real UI object.
    TweenAlpha::Targets().Add<Alpha>(TweenAlpha::CanvasGroupRank, "MotionTestAlpha", [](const Alpha& x) { return x.a; },
                                     [](Alpha& x, float v) { x.a = v; });
    SceneObject* target = SceneObject::Create("Window");
    Alpha* alpha = target->AddComponent<Alpha>();
    auto* m = MakeMotion<PopupMotion>(target, [](PopupMotion& p) { p.duration = 1.0f; });
    Count(m);
    m->Play(true);
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(0));
    EXPECT_EQ(alpha->a, 0.0f);
    Step(30);  // the alpha has had its 0.4 s, the scale not yet its 1 s
    EXPECT_EQ(alpha->a, 1.0f);
    EXPECT_LT(target->GetTransform()->LocalScale().x, 0.6f);
    // The finish waits for the longest tween, so the alpha being done is not enough.
    EXPECT_EQ(finishes, 0);
    Step(40);
    // The end scale has z 0, not 1. The same holds for the PullMotion test below.
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(1, 1, 0));
    EXPECT_EQ(finishes, 1);

    m->Play(false);
    Step(70);
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(0));
    EXPECT_EQ(alpha->a, 0.0f);
    EXPECT_EQ(finishes, 2);
    // The registry is reached through a static function and would keep the entry for later tests.
    // The checks above are EXPECTs, so this line is reached even when one fails.
    TweenAlpha::Targets().Remove("MotionTestAlpha");
}

TEST_F(MotionTest, AMoveOutPlayedForwardThenBackwardReturnsHome) {
    SceneObject* target = SceneObject::Create("Card");
    target->GetTransform()->SetPosition({3, 4, 0});
    auto* m = MakeMotion<PullMotion>(target, [](PullMotion& p) {
        p.motionType = BaseTweenMotion::MotionType::MoveOut;
        p.fromDirection = VeskDirection::right;
        p.duration = 0.25f;
    });
    m->Play(true);
    Step(20);
    // A move out ends one screen width to the right with the target's own y, stretched to 1.5 in
    // x. Playing backward runs the same tweens to their start, which undoes both the place and the
    // stretch.
    EXPECT_EQ(target->GetTransform()->LocalPosition(), Vector3(1080, 4, 0));
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(1.5f, 1, 0));
    m->Play(false);
    Step(20);
    EXPECT_EQ(target->GetTransform()->LocalPosition(), Vector3(3, 4, 0));
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(1, 1, 0));
}

TEST_F(MotionTest, PlayingAgainAfterTheEndStartsFromTheBeginning) {
    SceneObject* target = SceneObject::Create("Button");
    auto* m = MakeMotion<MarchintoMotion>(target, [](MarchintoMotion& mm) { mm.duration = 0.25f; });
    m->Play(true);
    Step(20);
    ASSERT_EQ(target->GetTransform()->LocalPosition(), Vector3(0));
    m->Play(true);
    // The first run ended with the tween at its end, so a plain resume would have nothing left to
    // play. Play goes back to the start, here x = -1080, before any step.
    EXPECT_EQ(target->GetTransform()->LocalPosition(), Vector3(-1080, 0, 0));
    m->Stop();
    Step(20);
    // Stop leaves the target where it is and does not send it home.
    EXPECT_EQ(target->GetTransform()->LocalPosition(), Vector3(-1080, 0, 0));
}

TEST_F(MotionTest, LoopingTweensNeverFinishTheMotion) {
    SceneObject* target = SceneObject::Create("Glow");
    auto* m = MakeMotion<ScaleMotion>(target, [](ScaleMotion& s) {
        s.duration = 0.1f;
        s.toScale = Vector3(2);
    });
    // Set on the tween that the motion has already added to the target, since the motion made it
    // on activation.
    target->GetComponent<TweenScale>()->style = VeskTweener::Style::Loop;
    Count(m);
    bool codeEvent = false;
    m->On_FinishedHandle += Action([&] { codeEvent = true; });
    m->Play(true);
    // Long enough for several rounds of 0.1 s, so a report at the end of a round would show up
    // here.
    Step(60);
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(codeEvent);
}

TEST_F(MotionTest, FinishEventsRunCodeEventThenDesignerListThenListeners) {
    SceneObject* target = SceneObject::Create("Panel");
    auto* m = MakeMotion<FadeMotion>(target, [](FadeMotion& f) { f.duration = 0.1f; });
    std::vector<int> order;
    m->On_FinishedHandle += Action([&] { order.push_back(1); });
    EventDelegate::Add(m->onFinished, EventDelegate::Callback([&] { order.push_back(2); }));
    // Kept in a variable because removal goes by equality: the same Action has to be handed to
    // RemoveOnFinished.
    const Action listener([&] { order.push_back(3); });
    m->AddOnFinished(listener);
    m->AddOnFinished(listener);  // no duplicate check
    m->Play(true);
    Step(10);
    // The 3 comes twice because the listener was added twice. The later run shows that one removal
    // takes out both and that the other two kinds stay for the next play.
    EXPECT_EQ(order, (std::vector<int>{1, 2, 3, 3}));
    m->RemoveOnFinished(listener);  // every equal one
    order.clear();
    m->Play(true);
    Step(10);
    EXPECT_EQ(order, (std::vector<int>{1, 2}));
}

TEST_F(MotionTest, TweensMotionPlaysTheDesignersGroup) {
    SceneObject* target = SceneObject::Create("Bubble");
    auto* placed = target->AddComponent<TweenScale>();
    placed->tweenGroup = 12;
    placed->from = Vector3(0);
    placed->duration = 0.1f;
    // Disabled so that it waits for the motion and does not start on its own.
    placed->SetEnabled(false);
    auto* m = MakeMotion<TweensMotion>(target, [](TweensMotion& t) { t.tweenGroup = 12; });
    EXPECT_EQ(m->TweenGroup(), 12);
    // TweensMotion takes up the placed tween by its number 12 and adds none of its own.
    EXPECT_EQ(target->GetComponents<VeskTweener>().size(), 1u);
    Count(m);
    m->Play(true);
    Step(10);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(1));
}

TEST_F(MotionTest, PlayTweenMotionFinishesWithItsGroupOncePerPlay) {
    SceneObject* target = SceneObject::Create("Tip");
    auto* placed = target->AddComponent<TweenPosition>();
    placed->to = {0, 9, 0};
    placed->duration = 0.1f;
    placed->SetEnabled(false);
    auto* group = SceneObject::Create("Group")->AddComponent<VeskPlayTween>();
    group->tweenTarget = target;
    auto* m = SceneObject::Create("Motion")->AddComponent<PlayTweenMotion>();
    m->playTween = group;
    Count(m);
    m->Play(true);
    Step(10);
    EXPECT_EQ(finishes, 1);
    m->Play(false);
    Step(10);
    EXPECT_EQ(finishes, 2);
    // After two plays the group still has one callback, so the motion does not hook itself in
    // again on each play. A second hook would report the finish twice.
    EXPECT_EQ(group->onFinished.size(), 1u);
    m->Stop();  // does nothing
}

TEST_F(MotionTest, MotionsInSceneDataGetTheirTargetBeforeTheyAreCreated) {
    LoadScene(R"({"objects": [
        {"id": 1, "name": "Logo", "transform": {"position": [5, 6, 0]}},
        {"name": "Show", "components": [
            {"type": "MarchintoMotion", "tweenTarget": {"ref": 1}, "fromDirection": "down", "duration": 0.2,
             "animationCurve": [[0, 0, 1, 1], [1, 1, 1, 1]]}]}]})");
    // The reference to the target is resolved before the motion is created, so the missing-target
    // error does not appear.
    EXPECT_FALSE(log.Contains("请设置"));
    SceneObject* logo = SceneObject::Find("Logo");
    auto* t = logo->GetComponent<TweenPosition>();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->from, Vector3(5, -1920, 0));
    auto* m = SceneObject::Find("Show")->GetComponent<MarchintoMotion>();
    EXPECT_EQ(t->animationCurve, m->animationCurve);  // shared, not copied
    EventDelegate play(m, "Play");  // as a designer's callback list would call it
    ASSERT_EQ(play.parameters().size(), 1u);
    // Play takes one argument, and a delegate bound by name must have it set before Execute.
    play.parameters()[0].SetValue(Value(true));
    EXPECT_TRUE(play.Execute());
    Step(20);
    EXPECT_EQ(logo->GetTransform()->LocalPosition(), Vector3(5, 6, 0));
}

} // namespace
