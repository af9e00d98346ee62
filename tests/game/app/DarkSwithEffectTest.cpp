/*
 * Checks the switch effect that fades a full cover to dark or to light and reports its end through
 * a callback. The effect reaches the cover through the application manager's camera fade, so a
 * test that wants a real fade calls MakeManager first. TweenAlpha writes the opacity into a
 * stand-alone component, where the tests read it after a number of frames. Most requests go
 * through VeskEffectManager, which decides whether a second one is dropped or takes over.
 */
#include "game/effects/DarkSwithEffect.h"

#include "game/effects/VeskEffectManager.h"
#include "game/app/VeskManager.h"
#include "game/effects/CameraFade.h"
#include "game/tween/TweenAlpha.h"

#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class CoverAlpha : public Component {
public:
    // Starts outside the 0 to 1 range, so a 0 or 1 read later must have been written by the fade.
    float a = -1;
};

// A bare application manager whose camera fade is a cover made here.
class DarkSwithEffectTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        VeskManager::ResetForTests();
        // Teaches TweenAlpha to read and write CoverAlpha. The target list is static and outlives
        // the test, so TearDown must remove the entry under this same name.
        TweenAlpha::Targets().Add<CoverAlpha>(TweenAlpha::CanvasGroupRank, "DarkSwithEffectTestAlpha",
                                              [](const CoverAlpha& c) { return c.a; },
                                              [](CoverAlpha& c, float v) { c.a = v; });
        cover = SceneObject::Create("CameraFade");
        // The cover is switched on only once all its components are there, so whatever runs on
        // activation finds the others.
        cover->SetActive(false);
        alpha = cover->AddComponent<CoverAlpha>();
        cover->AddComponent<TweenAlpha>();
        fade = cover->AddComponent<CameraFade>();
        cover->SetActive(true);
        effect = SceneObject::Create("DarkEffect")->AddComponent<DarkSwithEffect>();
    }
    void TearDown() override {
        TweenAlpha::Targets().Remove("DarkSwithEffectTestAlpha");
        VeskManager::ResetForTests();
        EngineTest::TearDown();
    }
    VeskManager* MakeManager() {
        SceneObject* o = SceneObject::Create("VeskManager");
        o->SetActive(false);
        auto* m = o->AddComponent<VeskManager>();
        o->SetActive(true);
        m->camreaFade = fade;
        return m;
    }
    // The callback holds the counter by reference, so the counter must live as long as the effect
    // may still call back.
    BaseVeskEffect::Callback Count(int& n) {
        return BaseVeskEffect::Callback([&n] { ++n; });
    }
    SceneObject* cover = nullptr;
    CoverAlpha* alpha = nullptr;
    CameraFade* fade = nullptr;
    DarkSwithEffect* effect = nullptr;
};

TEST_F(DarkSwithEffectTest, DefaultsAreAQuickFadeToDark) {
    EXPECT_FLOAT_EQ(effect->effectDuration, 0.2f);
    EXPECT_TRUE(effect->toDark);
}

TEST_F(DarkSwithEffectTest, ToDarkFadesTheCoverInAndFinishesWithIt) {
    MakeManager();
    int done = 0;
    VeskEffectManager::Play(effect, Count(done));
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_FLOAT_EQ(alpha->a, 0.0f);
    // At 60 frames a second, 6 frames are 0.1 s of the 0.2 s fade; the 10 that follow bring it to
    // about 0.27 s, past the end.
    Step(6);
    EXPECT_EQ(done, 0);
    Step(10);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(alpha->a, 1.0f);
    EXPECT_TRUE(fade->IsDark());
    EXPECT_FALSE(VeskEffectManager::IsRunning());
}

TEST_F(DarkSwithEffectTest, ToLightFadesFromOpaqueToClearHidesTheCoverThenCallsBack) {
    MakeManager();
    effect->toDark = false;
    effect->effectDuration = 0.5f;
    bool hiddenWhenCalled = false;
    int done = 0;
    VeskEffectManager::Play(effect, BaseVeskEffect::Callback([&] {
        ++done;
        hiddenWhenCalled = !cover->ActiveSelf();
    }));
    EXPECT_FLOAT_EQ(alpha->a, 1.0f);
    Step(15);
    // 15 frames are 0.25 s, half of the 0.5 s fade, with a tolerance for a few frames' offset.
    EXPECT_NEAR(alpha->a, 0.5f, 0.05f);
    Step(20);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(hiddenWhenCalled);
    EXPECT_FLOAT_EQ(alpha->a, 0.0f);
}

TEST_F(DarkSwithEffectTest, AStrongRequestFreezesTheRunningSwitchWithoutItsCallback) {
    MakeManager();
    auto* other = SceneObject::Create("Other")->AddComponent<DarkSwithEffect>();
    other->toDark = false;
    int first = 0, second = 0, dropped = 0;
    VeskEffectManager::Play(effect, Count(first));
    Step(5);
    VeskEffectManager::Play(other, Count(dropped));  // not strong: dropped
    // The strong request takes over from the running fade to dark, whose callback is lost; the
    // cover ends hidden because the new effect fades to light.
    VeskEffectManager::Play(other, true, Count(second));
    Step(20);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(dropped, 0);
    EXPECT_EQ(second, 1);
    EXPECT_FALSE(cover->ActiveSelf());
}

TEST_F(DarkSwithEffectTest, StopFreezesTheCover) {
    MakeManager();
    effect->effectDuration = 1;
    int done = 0;
    effect->PlayEffect(Count(done));
    Step(20);
    // Stopped after about a third of the 1 s fade. The 60 frames after it would have finished a
    // fade that was still running.
    effect->StopEffect();
    const float frozen = alpha->a;
    Step(60);
    EXPECT_FLOAT_EQ(alpha->a, frozen);
    EXPECT_EQ(done, 0);
}

TEST_F(DarkSwithEffectTest, WithoutAManagerItFinishesAtOnceWithAWarning) {
    int done = 0;
    VeskEffectManager::Play(effect, Count(done));
    // No frame has run yet: the callback comes from within Play, so a caller waiting for it is not
    // left hanging.
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(VeskEffectManager::IsRunning());
    EXPECT_TRUE(log.Contains("no VeskManager"));
}

} // namespace
