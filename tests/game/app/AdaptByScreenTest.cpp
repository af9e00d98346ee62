/*
 * Checks that a scenery object is fitted once to the camera size, scaled by size / 11.7 and raised
 * by 11.7 - size, and stays as laid out while there is no usable size. The tests build the main
 * scene through the shared fixture, or leave it out on purpose, then add the scenery and let
 * frames run before reading its transform.
 */
#include "game/ui/AdaptByScreen.h"

#include "tests/game/app/ScreenAdaptationFixture.h"

#include <gtest/gtest.h>

using namespace eng;

namespace {

class AdaptByScreenTest : public gktest::ScreenAdaptationTest {
protected:
    // A scenery object laid out at (2, 3) for the camera size 11.7.
    AdaptByScreen* MakeScenery() {
        SceneObject* o = SceneObject::Create("Scenery");
        o->GetTransform()->SetLocalPosition(Vector3(2, 3, 0));
        return o->AddComponent<AdaptByScreen>();
    }
    static Vector3 Scale(AdaptByScreen* a) { return a->GetTransform()->LocalScale(); }
    static Vector3 Pos(AdaptByScreen* a) { return a->GetTransform()->LocalPosition(); }
};

} // namespace

TEST_F(AdaptByScreenTest, TheLayoutCameraSizeLeavesTheObjectAsItIs) {
    MakeMainScene(1080, 2340);  // the reference screen: camera size 11.7
    ASSERT_NEAR(adaption->CameraSize(), 11.7f, 1e-4f);
    AdaptByScreen* a = MakeScenery();
    Step();
    EXPECT_TRUE(a->IsAdapted());
    EXPECT_NEAR(Scale(a).x, 1, 1e-5f);
    EXPECT_NEAR(Pos(a).y, 3, 1e-4f);
}

TEST_F(AdaptByScreenTest, ScalesAndRaisesForAnotherCameraSize) {
    MakeMainScene(1080, 1920);
    const float c = adaption->CameraSize();
    ASSERT_GT(c, 0);
    ASSERT_LT(c, 11.7f);
    AdaptByScreen* a = MakeScenery();
    Step();
    EXPECT_NEAR(Scale(a).x, c / 11.7f, 1e-5f);
    EXPECT_NEAR(Scale(a).z, c / 11.7f, 1e-5f);
    EXPECT_NEAR(Pos(a).x, 2, 1e-5f);
    // Only y is raised, x keeps its 2: a camera size of 10.7 would give a scale of about 0.915 and
    // y = 3 + 1 = 4.
    EXPECT_NEAR(Pos(a).y, 3 + (11.7f - c), 1e-4f);

    Step(3);  // once only
    EXPECT_NEAR(Pos(a).y, 3 + (11.7f - c), 1e-4f);
}

TEST_F(AdaptByScreenTest, WaitsForACameraSizeInsteadOfScalingToNothing) {
    MakeMainScene(0, 0);
    AdaptByScreen* a = MakeScenery();
    Step(3);
    EXPECT_FALSE(a->IsAdapted());
    // Fitting to a size of 0 would give scale 0 and y = 14.7, so the unchanged layout shows that
    // nothing was applied.
    EXPECT_EQ(Scale(a), Vector3(1));
    EXPECT_EQ(Pos(a), Vector3(2, 3, 0));

    SetScreen(1080, 1920);
    Step(2);  // the adaption fits the camera, then the object follows
    ASSERT_GT(adaption->CameraSize(), 0);
    EXPECT_TRUE(a->IsAdapted());
    EXPECT_NEAR(Scale(a).x, adaption->CameraSize() / 11.7f, 1e-5f);
}

TEST_F(AdaptByScreenTest, WaitsWithoutAManager) {
    AdaptByScreen* a = MakeScenery();
    Step(2);
    EXPECT_FALSE(a->IsAdapted());
    EXPECT_EQ(Scale(a), Vector3(1));
}
