/*
 * Runs CameraFade on a cover object and checks the alpha its tween writes, whether the cover is
 * shown, and how often the completion callback runs. The fixture registers CoverAlpha as a
 * TweenAlpha target before a test and removes it afterwards, because that list is reached
 * statically and would outlive the test. MakeCover then builds the object, and the tests advance
 * time by frames. At 60 frames a second a 0.5 s fade lasts 30 frames, so Step(15) lands half way.
 */
#include "game/effects/CameraFade.h"

#include "game/tween/TweenAlpha.h"

#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

// Stands for the cover's picture: the alpha the tween drives.
class CoverAlpha : public Component {
public:
    // Outside the 0 to 1 range, so an alpha that no fade has written cannot pass for a start or
    // end value.
    float a = -1;
};

class CameraFadeTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        TweenAlpha::Targets().Add<CoverAlpha>(TweenAlpha::CanvasGroupRank, "CameraFadeTestAlpha",
                                              [](const CoverAlpha& c) { return c.a; },
                                              [](CoverAlpha& c, float v) { c.a = v; });
    }
    void TearDown() override {
        TweenAlpha::Targets().Remove("CameraFadeTestAlpha");
        EngineTest::TearDown();
    }
    // The cover as the start-up template builds it: picture, alpha tween, fade.
    CameraFade* MakeCover(bool withTween = true) {
        cover = SceneObject::Create("CameraFade");
        // Inactive while the parts are added, so the fade is created at SetActive(true), when the
        // alpha and the tween are already beside it.
        cover->SetActive(false);
        alpha = cover->AddComponent<CoverAlpha>();
        if (withTween) tween = cover->AddComponent<TweenAlpha>();
        CameraFade* fade = cover->AddComponent<CameraFade>();
        cover->SetActive(true);  // created now; the fade hides its object
        return fade;
    }
    // The counter is captured by reference, so it must outlive the steps in which the fade can
    // still complete.
    CameraFade::Callback Count(int& n) {
        return CameraFade::Callback([&n] { ++n; });
    }
    SceneObject* cover = nullptr;
    CoverAlpha* alpha = nullptr;
    TweenAlpha* tween = nullptr;
};

TEST_F(CameraFadeTest, StartsHiddenAndDarkToLightFadesOutThenHides) {
    CameraFade* fade = MakeCover();
    EXPECT_FALSE(cover->ActiveSelf());
    int done = 0;
    fade->DarkToLight(0.5f, Count(done));
    EXPECT_TRUE(cover->ActiveSelf());
    // IsDark tells where the fade is heading, not what is on screen: it is already false while the
    // alpha is still 1.
    EXPECT_FALSE(fade->IsDark());
    EXPECT_FLOAT_EQ(alpha->a, 1.0f);
    Step(15);
    EXPECT_NEAR(alpha->a, 0.5f, 0.05f);
    EXPECT_EQ(done, 0);
    Step(20);
    EXPECT_FLOAT_EQ(alpha->a, 0.0f);
    EXPECT_FALSE(cover->ActiveSelf());
    EXPECT_EQ(done, 1);
    Step(10);
    EXPECT_EQ(done, 1);
}

TEST_F(CameraFadeTest, LightToDarkStaysShownAndOpaque) {
    CameraFade* fade = MakeCover();
    int done = 0;
    fade->LightToDark(0.25f, Count(done));
    EXPECT_FLOAT_EQ(alpha->a, 0.0f);
    EXPECT_TRUE(fade->IsDark());
    Step(20);
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(alpha->a, 1.0f);
    EXPECT_TRUE(cover->ActiveSelf());
}

TEST_F(CameraFadeTest, ANewFadeRestartsFromItsOwnStartAndTheFirstCallbackNeverRuns) {
    CameraFade* fade = MakeCover();
    int first = 0, second = 0;
    fade->DarkToLight(0.5f, Count(first));
    Step(29);  // one frame before the end: the replay must not finish the new fade
    fade->LightToDark(0.5f, Count(second));
    EXPECT_FLOAT_EQ(alpha->a, 0.0f);
    EXPECT_EQ(second, 0);
    Step(15);
    EXPECT_NEAR(alpha->a, 0.5f, 0.05f);
    Step(20);
    EXPECT_FLOAT_EQ(alpha->a, 1.0f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_TRUE(cover->ActiveSelf());
}

TEST_F(CameraFadeTest, StopEffectFreezesTheCoverWithoutCompletion) {
    CameraFade* fade = MakeCover();
    int done = 0;
    fade->DarkToLight(0.5f, Count(done));
    Step(15);
    fade->StopEffect();
    const float frozen = alpha->a;
    EXPECT_GT(frozen, 0.3f);
    EXPECT_LT(frozen, 0.7f);
    // Sixty frames are twice the fade's length, so a tween that was still running would have ended
    // by now.
    Step(60);
    EXPECT_FLOAT_EQ(alpha->a, frozen);
    EXPECT_TRUE(cover->ActiveSelf());
    EXPECT_EQ(done, 0);
}

TEST_F(CameraFadeTest, AZeroTimeFadeLandsAtItsEndAtOnce) {
    CameraFade* fade = MakeCover();
    int done = 0;
    fade->LightToDark(0, Count(done));
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(alpha->a, 1.0f);
    Step(5);
    EXPECT_FLOAT_EQ(alpha->a, 1.0f);  // not back at the start alpha
    // A negative time is treated like zero. The counter is shared with the first fade, so the
    // expected total is 2.
    fade->DarkToLight(-1, Count(done));
    EXPECT_EQ(done, 2);
    EXPECT_FLOAT_EQ(alpha->a, 0.0f);
    EXPECT_FALSE(cover->ActiveSelf());
}

TEST_F(CameraFadeTest, ACallbackMayStartTheNextFade) {
    CameraFade* fade = MakeCover();
    int back = 0;
    // Each 0.1 s fade takes about 6 frames: the first Step(10) ends the darkening and starts the
    // way back, the second completes it.
    fade->LightToDark(0.1f, CameraFade::Callback([&] { fade->DarkToLight(0.1f, Count(back)); }));
    Step(10);
    EXPECT_FALSE(fade->IsDark());
    Step(10);
    EXPECT_EQ(back, 1);
    EXPECT_FALSE(cover->ActiveSelf());
}

TEST_F(CameraFadeTest, ACoverWithoutAnAlphaTweenCompletesAtOnceWithAWarning) {
    CameraFade* fade = MakeCover(false);
    int done = 0;
    fade->LightToDark(1, Count(done));
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(fade->IsDark());
    EXPECT_TRUE(cover->ActiveSelf());
    fade->DarkToLight(1, Count(done));
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(cover->ActiveSelf());
    // One warning for each of the two fades, so the message is not limited to the first.
    EXPECT_EQ(log.CountContaining("the fade completes at once"), 2);
}

} // namespace
