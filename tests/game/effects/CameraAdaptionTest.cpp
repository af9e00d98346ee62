/*
 * Checks how CameraAdaption picks an orthographic size from the design size and the screen, and
 * when it applies it. The static formulas are tested alone; the fixture tests build a camera
 * object, advance frames with Step and read the size, the IsInit state and the number of
 * OnCameraSizeChanged events. Screen size and the event are shared beyond one test, so SetUp sets
 * them up and TearDown puts them back.
 */
#include "game/effects/CameraAdaption.h"

#include "tests/support/EngineFixture.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"

using namespace eng;

namespace {

class CameraAdaptionTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(1080, 1920);
        CameraAdaption::OnCameraSizeChanged += changed;
    }
    void TearDown() override {
        // The event belongs to the class and outlives the fixture, while the handler captures
        // this; left subscribed, it would write to the counter of a destroyed fixture.
        CameraAdaption::OnCameraSizeChanged -= changed;
        Screen::SetSize(1080, 1920);
        EngineTest::TearDown();
    }
    // The game camera with its adaption, created with these settings.
    CameraAdaption* MakeCamera(float devWidth, float devHeight, bool byPortrait, bool withCamera = true) {
        SceneObject* o = SceneObject::Create("Main Camera");
        o->SetTag("MainCamera");
        o->SetActive(false);
        if (withCamera) camera = o->AddComponent<Camera>();
        auto* a = o->AddComponent<CameraAdaption>();
        a->devWidth = devWidth;
        a->devHeight = devHeight;
        a->adaptByPortrait = byPortrait;
        o->SetActive(true);
        return a;
    }
    int changes = 0;
    Event<>::Handler changed{[this] { ++changes; }, this};
    Camera* camera = nullptr;
};

TEST(CameraAdaptionSizes, PortraitKeepsTheWidthLandscapeTheHeight) {
    // The design width is divided by twice the ratio of short to long side and scaled by 0.01:
    // 1080 / 1920 * 2 = 1.125, and 1920 / 1.125 * 0.01 = 17.0667.
    EXPECT_NEAR(CameraAdaption::PortraitSize(1920, 1080, 1920), 17.0667f, 1e-3f);
    EXPECT_NEAR(CameraAdaption::PortraitSize(1080, 1080, 2340), 11.7f, 1e-4f);
    EXPECT_NEAR(CameraAdaption::PortraitSize(1080, 2340, 1080), 11.7f, 1e-4f);  // sides by length, not by name
    EXPECT_FLOAT_EQ(CameraAdaption::LandscapeSize(1080), 5.4f);
    EXPECT_EQ(CameraAdaption::PortraitSize(1920, 0, 0), 0.0f);
    EXPECT_EQ(CameraAdaption::PortraitSize(1920, 1080, 0), 0.0f);
    EXPECT_EQ(CameraAdaption::PortraitSize(0, 1080, 1920), 0.0f);
    EXPECT_EQ(CameraAdaption::LandscapeSize(0), 0.0f);
}

TEST_F(CameraAdaptionTest, FitsThePortraitScreenBeforeTheFirstFrame) {
    CameraAdaption* a = MakeCamera(1920, 1080, true);
    EXPECT_FALSE(a->IsInit());
    EXPECT_EQ(a->CameraSize(), 0.0f);
    EXPECT_EQ(a->thisCamera.Get(), camera);  // its own camera when left empty
    Step();
    EXPECT_TRUE(a->IsInit());
    EXPECT_NEAR(camera->orthographicSize, 17.0667f, 1e-3f);
    EXPECT_FLOAT_EQ(a->CameraSize(), camera->orthographicSize);
    EXPECT_EQ(changes, 1);
}

TEST_F(CameraAdaptionTest, TheReferenceScreenGetsTheReferenceSize) {
    Screen::SetSize(1080, 2340);
    CameraAdaption* a = MakeCamera(1080, 1080, true);
    Step();
    EXPECT_NEAR(a->CameraSize(), 11.7f, 1e-4f);
}

TEST_F(CameraAdaptionTest, AScreenWiderThanFullDisplayFlipsWhichFitApplies) {
    Screen::SetSize(2340, 1080);  // 2.17:1
    CameraAdaption* byPortrait = MakeCamera(1920, 1080, true);
    Step();
    EXPECT_FLOAT_EQ(byPortrait->CameraSize(), 5.4f);  // landscape fit: devHeight / 200
    byPortrait->adaptByPortrait = false;
    byPortrait->RefreshPos();
    // 1080 / 2340 * 2 is about 0.923, so the portrait fit gives 1920 / 0.923 * 0.01 = 20.8.
    // RefreshPos applies it at once, without a Step.
    EXPECT_NEAR(byPortrait->CameraSize(), 1920.0f / (1080.0f / 2340.0f * 2.0f) * 0.01f, 1e-3f);
}

TEST_F(CameraAdaptionTest, RefreshesOnTheFrameAfterTheFlagAndOnTheOrientationSetUp) {
    CameraAdaption* a = MakeCamera(1920, 1080, true);
    Step();
    EXPECT_EQ(changes, 1);
    a->devWidth = 1080;
    a->refreshRightNow = true;
    Step();
    EXPECT_FALSE(a->refreshRightNow);
    // The new design width gives 1080 / 1.125 * 0.01 = 9.6. The flag is cleared by the refresh it
    // asks for, so the three further frames raise no event.
    EXPECT_NEAR(a->CameraSize(), 9.6f, 1e-4f);
    EXPECT_EQ(changes, 2);
    Step(3);
    EXPECT_EQ(changes, 2);

    Screen::SetOrientation(ScreenOrientation::LandscapeLeft);
    Screen::autorotateToLandscapeLeft = Screen::autorotateToPortrait = true;
    a->AutoRotationSetting();
    EXPECT_EQ(Screen::Orientation(), ScreenOrientation::Portrait);
    EXPECT_FALSE(Screen::autorotateToLandscapeLeft);
    EXPECT_FALSE(Screen::autorotateToPortrait);
    EXPECT_EQ(changes, 3);
}

TEST_F(CameraAdaptionTest, AScreenOfNoSizeIsWaitedForInsteadOfDividedBy) {
    Screen::SetSize(0, 0);
    CameraAdaption* a = MakeCamera(1080, 1080, true);
    a->AutoRotationSetting();
    // Each frame tries again while the screen has no size; neither the camera nor the event is
    // touched until there is something to fit.
    Step(3);
    EXPECT_FALSE(a->IsInit());
    EXPECT_EQ(a->CameraSize(), 0.0f);
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);  // untouched
    EXPECT_EQ(changes, 0);

    Screen::SetSize(1080, 2340);
    Step();
    EXPECT_TRUE(a->IsInit());
    EXPECT_NEAR(camera->orthographicSize, 11.7f, 1e-4f);
    EXPECT_EQ(changes, 1);
    Step(2);
    EXPECT_EQ(changes, 1);  // no more retries once fitted
}

TEST_F(CameraAdaptionTest, ADesignSizeOfZeroIsNotASize) {
    CameraAdaption* a = MakeCamera(1920, 0, false);  // landscape fit on a portrait screen
    Step();
    EXPECT_FALSE(a->IsInit());
    EXPECT_FLOAT_EQ(camera->orthographicSize, 5.0f);
    // No refresh flag is set: the retries are still running, so the next frame picks up 1080 / 200
    // = 5.4.
    a->devHeight = 1080;
    Step();
    EXPECT_FLOAT_EQ(a->CameraSize(), 5.4f);
}

// The size and the event don't depend on a camera: CameraSize can still be read, and the missing
// camera is reported in the log.
TEST_F(CameraAdaptionTest, WithoutACameraTheSizeIsStillKeptForTheLayout) {
    CameraAdaption* a = MakeCamera(1920, 1080, true, false);
    Step();
    EXPECT_NEAR(a->CameraSize(), 17.0667f, 1e-3f);
    EXPECT_EQ(changes, 1);
    EXPECT_TRUE(log.Contains("no camera to size"));
}

} // namespace
