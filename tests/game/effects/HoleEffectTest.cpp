/*
 * Checks that HoleEffect shows its object, plays a VeskPlayTween group and finishes when the group
 * does, both on its own and through VeskEffectManager. MakeHole wires the parts, and Scale()
 * serves as the progress gauge, running from 0 to 4 over 30 frames. Tests that go through the
 * manager also see it turn idle, while those that call PlayEffect directly look at stopping and
 * cleaning alone. The last test uses a small subclass to pin the order of hooks and callback in
 * BaseVeskEffect.
 */
#include "game/effects/HoleEffect.h"

#include "game/effects/VeskEffectManager.h"
#include "game/tween/TweenScale.h"
#include "game/tween/VeskPlayTween.h"

#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// A hole as the main scene holds it: hidden, its tween group (one scale tween
// of half a second, group 1) on its own object.
class HoleEffectTest : public gktest::EngineTest {
protected:
    HoleEffect* MakeHole(bool withGroup = true) {
        hole = SceneObject::Create("Hole");
        hole->SetActive(false);
        scale = hole->AddComponent<TweenScale>();
        scale->from = Vector3(0.0f);
        scale->to = Vector3(4.0f);
        scale->duration = 0.5f;
        scale->tweenGroup = 1;
        // Switched off so that the group starts the tween, not the showing of the hole.
        scale->SetEnabled(false);
        HoleEffect* effect = hole->AddComponent<HoleEffect>();
        // Without the group playTween stays unset, which is the case the warning test needs.
        if (withGroup) {
            group = hole->AddComponent<VeskPlayTween>();
            group->tweenGroup = 1;
            effect->playTween = group;
        }
        effect->isForward = true;
        return effect;
    }
    float Scale() const { return hole->GetTransform()->LocalScale().x; }
    BaseVeskEffect::Callback Count(int& n) {
        return BaseVeskEffect::Callback([&n] { ++n; });
    }
    SceneObject* hole = nullptr;
    TweenScale* scale = nullptr;
    VeskPlayTween* group = nullptr;
};

TEST_F(HoleEffectTest, ShowsItselfPlaysItsGroupAndFinishesWithIt) {
    HoleEffect* effect = MakeHole();
    int done = 0;
    VeskEffectManager::Play(effect, Count(done));
    EXPECT_TRUE(hole->ActiveSelf());
    EXPECT_TRUE(VeskEffectManager::IsRunning());
    Step(15);
    EXPECT_NEAR(Scale(), 2.0f, 0.2f);
    EXPECT_EQ(done, 0);
    Step(20);
    EXPECT_FLOAT_EQ(Scale(), 4.0f);
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(VeskEffectManager::IsRunning());
    EXPECT_TRUE(hole->ActiveSelf());  // the hole stays shown
}

TEST_F(HoleEffectTest, PlayingTwiceRegistersTheFinishCallbackOnceAndPlaysBackward) {
    HoleEffect* effect = MakeHole();
    int opened = 0, closed = 0;
    VeskEffectManager::Play(effect, Count(opened));
    // Forty frames outlast the 30 of the tween. The first play has to be over, or the manager
    // would drop the second request.
    Step(40);
    effect->isForward = false;
    VeskEffectManager::Play(effect, Count(closed));
    // One entry after two plays: a second registration would report a single group finish to the
    // effect twice.
    EXPECT_EQ(group->onFinished.size(), 1u);
    EXPECT_TRUE(effect->addListenered);
    Step(15);
    // Backward from 4 to 0, frame 15 of 30 is again at 2.
    EXPECT_NEAR(Scale(), 2.0f, 0.2f);
    Step(20);
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(closed, 1);
}

TEST_F(HoleEffectTest, StopEffectKeepsTheCallbackForALaterFinish) {
    HoleEffect* effect = MakeHole();
    int done = 0;
    effect->PlayEffect(Count(done));
    Step(10);
    effect->StopEffect();
    EXPECT_FLOAT_EQ(Scale(), 0.0f);  // the group is back at its beginning
    Step(40);
    // Forty frames without a finish show that the group really stopped and did not just jump back.
    EXPECT_EQ(done, 0);
    group->Play(true);  // restarted by someone else: its finish ends the effect
    Step(40);
    EXPECT_EQ(done, 1);
}

TEST_F(HoleEffectTest, CleanEffectStopsTheGroupAndDropsTheCallback) {
    HoleEffect* effect = MakeHole();
    int done = 0;
    effect->PlayEffect(Count(done));
    Step(10);
    // Unlike StopEffect this also forgets the callback, so the group's later finish has nothing
    // left to call.
    effect->CleanEffect();
    EXPECT_FLOAT_EQ(Scale(), 0.0f);
    EXPECT_FALSE(scale->IsEnabled());
    group->Play(true);
    Step(40);
    EXPECT_EQ(done, 0);
}

TEST_F(HoleEffectTest, WithoutATweenGroupItFinishesAtOnceWithAWarning) {
    HoleEffect* effect = MakeHole(false);
    int done = 0;
    VeskEffectManager::Play(effect, Count(done));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(hole->ActiveSelf());
    EXPECT_FALSE(VeskEffectManager::IsRunning());
    EXPECT_TRUE(log.Contains("no tween group"));
}

// The base class's order: the kind's finish hook first, then the kept callback.
class HookedEffect : public BaseVeskEffect {
public:
    // Points at the test's own list and must be set before PlayEffect, since the hooks use it
    // unchecked.
    std::vector<std::string>* calls = nullptr;

protected:
    void OnPlayHandle() override { calls->push_back("play"); }
    void OnStopHandle() override { calls->push_back("stop"); }
    void OnFinishHandle() override { calls->push_back("finish hook"); }
};

TEST_F(HoleEffectTest, BaseRunsTheFinishHookBeforeTheCallback) {
    std::vector<std::string> calls;
    auto* effect = SceneObject::Create("E")->AddComponent<HookedEffect>();
    effect->calls = &calls;
    effect->PlayEffect(BaseVeskEffect::Callback([&] { calls.push_back("callback"); }));
    effect->Finished();
    effect->CleanEffect();
    // The hook runs again but the callback does not: finishing and cleaning leave no callback to
    // call.
    effect->Finished();
    EXPECT_EQ(calls, (std::vector<std::string>{"play", "finish hook", "callback", "stop", "finish hook"}));
}

} // namespace
