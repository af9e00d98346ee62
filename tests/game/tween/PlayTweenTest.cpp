/*
 * Checks VeskPlayTween, which plays the tweens of one group number on a target as a unit and
 * reports once when they have all finished. The fixture gives one window a short and a long tween
 * in group 1 and a tween in group 2 that must stay still. Tests set the group's options, call a
 * play method, step the engine and read the tweens' state and the finish count. Later tests cover
 * tweens that finish inside the play call, where reports could nest or repeat.
 */
#include "game/tween/TweenPosition.h"
#include "game/tween/TweenScale.h"
#include "game/tween/VeskPlayTween.h"

#include "tests/support/EngineFixture.h"

#include "engine/scene/Transform.h"

using namespace eng;

namespace {

using Dir = VeskTweener::Direction;

class PlayTweenTest : public gktest::EngineTest {
protected:
    // A window: a target holding two tweens of group 1 (0.2 s and 0.4 s) and one of
    // group 2, and a group component on an object of its own.
    void SetUp() override {
        EngineTest::SetUp();
        target = SceneObject::Create("Window");
        fast = AddScale(target, 1, 0.2f);
        slow = AddScale(target, 1, 0.4f);
        other = AddScale(target, 2, 0.2f);
        group = SceneObject::Create("Group")->AddComponent<VeskPlayTween>();
        group->tweenTarget = target;
        group->tweenGroup = 1;
        group->AddOnFinished(EventDelegate::Callback([this] { ++finishes; }));
        Step();  // everything started
    }
    // The tween is left disabled, so it moves only when a group plays it. It goes from 0 to 1, so
    // a scale of 0 means the beginning and 1 the end.
    static TweenScale* AddScale(SceneObject* o, int groupNumber, float duration) {
        auto* t = o->AddComponent<TweenScale>();
        t->tweenGroup = groupNumber;
        t->duration = duration;
        t->from = Vector3(0);
        t->to = Vector3(1);
        t->SetEnabled(false);
        return t;
    }

    SceneObject* target = nullptr;
    // All three scale the same object, so its scale shows only what was written last. Tests that
    // need to tell them apart read the direction or tweenFactor() of the tween itself.
    TweenScale *fast = nullptr, *slow = nullptr, *other = nullptr;
    VeskPlayTween* group = nullptr;
    int finishes = 0;
};

TEST_F(PlayTweenTest, ForwardPlaysTheGroupAndFinishesOnceWhenAllHaveFinished) {
    group->PlayForward();
    EXPECT_TRUE(fast->IsEnabled());
    EXPECT_TRUE(slow->IsEnabled());
    EXPECT_FALSE(other->IsEnabled());
    Step(15);
    EXPECT_FALSE(fast->IsEnabled());
    // The 0.2 s tween is done but the 0.4 s one still runs, so there is no report yet.
    EXPECT_EQ(finishes, 0);
    Step(15);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(fast->tweenFactor(), 1.0f);
    EXPECT_EQ(slow->tweenFactor(), 1.0f);
    // More time after the end must not bring a second report.
    Step(30);
    EXPECT_EQ(finishes, 1);
    EXPECT_TRUE(target->ActiveSelf());  // DoNotDisable
}

TEST_F(PlayTweenTest, ReverseWithDisableAfterReverseHidesTheTargetAndFinishesOnce) {
    group->disableWhenFinished = VeskPlayTween::DisableCondition::DisableAfterReverse;
    group->PlayForward();
    Step(30);
    ASSERT_EQ(finishes, 1);
    EXPECT_TRUE(target->ActiveSelf());  // finished forward: stays

    group->PlayReverse();
    Step(30);
    EXPECT_EQ(finishes, 2);
    // DisableAfterReverse looks at the direction that was played, so the same setting that left
    // the target on after the forward run now hides it.
    EXPECT_FALSE(target->ActiveSelf());
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(0));
    Step(10);
    EXPECT_EQ(finishes, 2);

    // shown again: EnableThenPlay activates it first
    group->PlayForward();
    // With the default ifDisabledOnPlay an inactive target is left alone, and the call plays
    // nothing.
    EXPECT_FALSE(target->ActiveSelf());
    group->ifDisabledOnPlay = VeskPlayTween::EnableCondition::EnableThenPlay;
    group->PlayForward();
    EXPECT_TRUE(target->ActiveSelf());
    Step(30);
    EXPECT_EQ(finishes, 3);
    EXPECT_TRUE(target->ActiveSelf());
}

TEST_F(PlayTweenTest, EnableThenPlayAlsoWakesChildrenWhenNoneIsActive) {
    SceneObject* child = SceneObject::Create("Content", target);
    SceneObject* grandChild = SceneObject::Create("Text", child);
    child->SetActive(false);
    grandChild->SetActive(false);
    target->SetActive(false);
    // The target's only child is off, so waking the target alone would show nothing. The waking
    // goes down the tree, as the grandchild shows.
    group->ifDisabledOnPlay = VeskPlayTween::EnableCondition::EnableThenPlay;
    group->PlayForward();
    EXPECT_TRUE(target->ActiveInHierarchy());
    EXPECT_TRUE(child->ActiveSelf());
    EXPECT_TRUE(grandChild->ActiveSelf());
}

TEST_F(PlayTweenTest, PlayDirectionReverseInvertsTheRequest) {
    // Put at the end first, because a reverse run from factor 0 would have no way to go.
    fast->SetTweenFactor(1);
    slow->SetTweenFactor(1);
    group->playDirection = Dir::Reverse;
    group->PlayForward();
    EXPECT_EQ(fast->direction(), Dir::Reverse);
    EXPECT_EQ(slow->direction(), Dir::Reverse);
    Step(30);
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(0));
}

TEST_F(PlayTweenTest, ToggleGoesForwardFromZeroAndReversesOtherwise) {
    // The first play finds the factor at 0 and goes forward. It ends at 1, so the same call then
    // runs in reverse, although its argument is true both times.
    group->playDirection = Dir::Toggle;
    group->Play(true);
    EXPECT_EQ(fast->direction(), Dir::Forward);
    Step(30);
    EXPECT_EQ(finishes, 1);
    group->Play(true);
    EXPECT_EQ(fast->direction(), Dir::Reverse);
    EXPECT_EQ(slow->direction(), Dir::Reverse);
    Step(30);
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(0));
}

TEST_F(PlayTweenTest, RestartIfNotPlayingRestartsOnlyStoppedTweens) {
    group->onActivation = VeskPlayTween::ResetOnPlay::RestartIfNotPlaying;
    fast->SetTweenFactor(0.8f);  // stopped part-way: starts again from 0
    slow->SetTweenFactor(0.5f);
    slow->SetEnabled(true);      // still running: goes on from its factor
    group->PlayForward();
    EXPECT_EQ(fast->tweenFactor(), 0.0f);
    EXPECT_NEAR(slow->tweenFactor(), 0.5f, 0.05f);

    group->onActivation = VeskPlayTween::ResetOnPlay::RestartTween;
    // Moves both tweens away from 0, so that the zeros below can only come from the restart.
    Step(3);
    group->PlayForward();
    EXPECT_EQ(fast->tweenFactor(), 0.0f);
    EXPECT_EQ(slow->tweenFactor(), 0.0f);
}

TEST_F(PlayTweenTest, PlayingAgainBeforeTheEndRecountsAndFinishesOnce) {
    group->PlayForward();
    Step(5);
    // The first play's tweens are still running here. The count of tweens to wait for starts
    // afresh, so the two plays end in one report and not two.
    group->PlayForward();
    Step(40);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PlayTweenTest, ACallbackSetAfterRemoveAllIsTheOnlyOneToRun) {
    int a = 0, b = 0, c = 0;
    group->AddOnFinished(EventDelegate::Callback([&] { ++a; }));
    group->AddOnFinished(EventDelegate::Callback([&] { ++b; }));
    // Removes the fixture's own callback as well, which is why finishes is expected to stay 0
    // below.
    group->RemoveAllOnFinished();
    EXPECT_TRUE(group->onFinished.empty());
    group->SetOnFinished(EventDelegate::Callback([&] { ++c; }));
    group->PlayForward();
    Step(30);
    EXPECT_EQ(a + b + finishes, 0);
    EXPECT_EQ(c, 1);
}

TEST_F(PlayTweenTest, StopWithResetSamplesTheBeginningWithoutCallbacks) {
    group->PlayForward();
    Step(5);
    // With true the tweens are stopped and put back to factor 0, and the broken-off run does not
    // count as finished. Without it, as below, they stop where they are.
    group->Stop(true);
    EXPECT_FALSE(fast->IsEnabled());
    EXPECT_FALSE(slow->IsEnabled());
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(0));
    Step(30);
    EXPECT_EQ(finishes, 0);

    group->PlayForward();
    Step(5);
    group->Stop();
    EXPECT_GT(fast->tweenFactor(), 0.0f);
}

TEST_F(PlayTweenTest, NothingToPlayRunsNoCallbacks) {
    // No tween has this number. A play that starts nothing is not a finish, so code that waits for
    // the callback is not called.
    group->tweenGroup = 9;
    group->PlayForward();
    Step(30);
    EXPECT_EQ(finishes, 0);

    target->SetActive(false);
    group->tweenGroup = 1;
    group->PlayForward();  // inactive, DoNothing
    Step(30);
    EXPECT_EQ(finishes, 0);
    EXPECT_FALSE(fast->IsEnabled());
}

TEST_F(PlayTweenTest, IncludeChildrenPlaysActiveDescendantsToo) {
    SceneObject* child = SceneObject::Create("Child", target);
    SceneObject* hidden = SceneObject::Create("Hidden", target);
    TweenScale* inChild = AddScale(child, 1, 0.2f);
    TweenScale* inHidden = AddScale(hidden, 1, 0.2f);
    hidden->SetActive(false);
    group->includeChildren = true;
    group->PlayForward();
    EXPECT_TRUE(inChild->IsEnabled());
    // A tween on an inactive child is neither started nor counted. If it were counted, the group
    // would wait for a tween that can't run.
    EXPECT_FALSE(inHidden->IsEnabled());
    Step(30);
    EXPECT_EQ(finishes, 1);
}

TEST_F(PlayTweenTest, AnEmptyTargetMeansTheGroupsOwnObject) {
    auto* own = target->AddComponent<VeskPlayTween>();
    // Group 2 holds just the third tween, so the fixture's two others stay out of this run.
    own->tweenGroup = 2;
    int n = 0;
    own->AddOnFinished(EventDelegate::Callback([&] { ++n; }));
    Step();
    // The empty target is filled in with the component's own object by the time the first step has
    // run.
    EXPECT_EQ(own->tweenTarget.Get(), target);
    own->PlayForward();
    Step(20);
    EXPECT_EQ(n, 1);

    // a target that was set and is gone is missing, not the own object
    SceneObject* gone = SceneObject::Create("Gone");
    group->tweenTarget = gone;
    // The reference was set once and its object is now destroyed. That is not the same as never
    // set, so the group must not fall back to another object.
    DestroyImmediate(gone);
    group->PlayForward();
    EXPECT_FALSE(fast->IsEnabled());
}

// ---- tweens that finish inside Play ----

TEST_F(PlayTweenTest, AGroupOfInstantTweensReportsOnce) {
    // With no duration each tween finishes inside PlayForward, before a step. The first is done
    // before the second has started, yet the group must report once and not once per tween.
    fast->duration = 0;
    slow->duration = 0;
    group->PlayForward();
    EXPECT_EQ(finishes, 1);
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(1));
    group->onActivation = VeskPlayTween::ResetOnPlay::RestartTween;
    group->PlayReverse();
    EXPECT_EQ(finishes, 2);
    EXPECT_EQ(target->GetTransform()->LocalScale(), Vector3(0));
}

TEST_F(PlayTweenTest, AGroupFinishingInsideAnothersCallbacksReportsRightAfter) {
    SceneObject* other = SceneObject::Create("Other");
    // Zero duration makes the second group finish within its own play call, while the first
    // group's callbacks are still running.
    TweenScale* instant = AddScale(other, 0, 0.0f);
    (void)instant;
    auto* second = SceneObject::Create("Second")->AddComponent<VeskPlayTween>();
    second->tweenTarget = other;
    std::vector<std::string> order;
    second->AddOnFinished(EventDelegate::Callback([&] { order.push_back("second"); }));
    group->AddOnFinished(EventDelegate::Callback([&] {
        order.push_back("first");
        second->PlayForward();  // finishes inside this call
        order.push_back("first done");
    }));
    group->PlayForward();
    Step(30);
    // The second report waits until the first group's callbacks are through, so callbacks of two
    // groups do not nest.
    EXPECT_EQ(order, (std::vector<std::string>{"first", "first done", "second"}));
    // Once the reports are done no group is marked as current any more.
    EXPECT_EQ(VeskPlayTween::current(), nullptr);
}

TEST_F(PlayTweenTest, GroupsThatReplayEachOtherAtOnceStopAfterOneReportEach) {
    fast->duration = 0;
    slow->duration = 0;
    SceneObject* other = SceneObject::Create("Other");
    AddScale(other, 0, 0.0f);
    auto* second = SceneObject::Create("Second")->AddComponent<VeskPlayTween>();
    second->tweenTarget = other;
    int a = 0, b = 0;
    group->AddOnFinished(EventDelegate::Callback([&] {
        ++a;
        second->PlayForward();
    }));
    second->AddOnFinished(EventDelegate::Callback([&] {
        ++b;
        group->PlayForward();
    }));
    // Both groups finish at once and play each other from their callbacks. Without a limit this
    // one call would never return, so each group reports once and the chain ends there.
    group->PlayForward();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(PlayTweenTest, SceneDataPlaysAGroupByName) {
    LoadScene(R"({"objects": [
        {"id": 1, "name": "Panel", "components": [
            {"type": "TweenPosition", "enabled": false, "to": [0, 5, 0], "duration": 0.1, "tweenGroup": 4}]},
        {"id": 2, "name": "Opener", "components": [
            {"id": 3, "type": "VeskPlayTween", "tweenTarget": {"ref": 1}, "tweenGroup": 4,
             "disableWhenFinished": "DisableAfterForward", "ifDisabledOnPlay": "EnableThenPlay"}]}]})");
    SceneObject* opener = SceneObject::Find("Opener");
    SceneObject* panel = SceneObject::Find("Panel");
    ASSERT_NE(opener, nullptr);
    auto* g = opener->GetComponent<VeskPlayTween>();
    EXPECT_EQ(g->disableWhenFinished, VeskPlayTween::DisableCondition::DisableAfterForward);
    // The result is the number of components that took the message: the one group on this object.
    EXPECT_EQ(opener->SendMessage("PlayForward"), 1);
    Step(20);
    // DisableAfterForward hides the panel after it has arrived, so its position is still the
    // tween's end.
    EXPECT_FALSE(panel->ActiveSelf());
    EXPECT_EQ(panel->GetTransform()->LocalPosition(), Vector3(0, 5, 0));
}

} // namespace
