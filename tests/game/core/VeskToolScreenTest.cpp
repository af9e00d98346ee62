/*
 * Checks the parts of VeskTool that depend on a screen, a camera or a listener: point conversion,
 * picking, finding cameras, screenshots and sound. The screen fixture fixes the pixel scale and
 * offers helpers that build cameras and boxes; each test makes its own camera, so that it can also
 * try calls before one exists. The sound fixture builds on it and adds a short clip made in
 * memory. Calls without a camera argument go to the camera tagged as the main one.
 */
#include "game/core/VeskTool.h"

#include "tests/support/EngineFixture.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/device/Device.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"

using namespace eng;

namespace {

// A 100 x 100 screen seen by a main camera at (0, 0, -10) of size 5: one world
// unit is ten pixels and the screen's middle is the world's origin.
class VeskToolScreenTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(100, 100);
    }
    // Some tests change the size again, so the usual one is set here whatever they left behind.
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        EngineTest::TearDown();
    }
    // The tag makes the camera the main one. Size 5 is half the height seen, so 10 units span the
    // 100 pixels.
    Camera* MakeCamera(const std::string& name, bool main, Vector3 at = Vector3(0, 0, -10)) {
        SceneObject* o = SceneObject::Create(name);
        if (main) o->SetTag("MainCamera");
        o->GetTransform()->SetPosition(at);
        auto* c = o->AddComponent<Camera>();
        c->orthographicSize = 5;
        return c;
    }
    SceneObject* Box2D(const std::string& name, Vector2 at, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->SetLayer(layer);
        o->GetTransform()->SetPosition(Vector3(at, 0.0f));
        o->AddComponent<BoxCollider2D>();
        return o;
    }
    SceneObject* Box3D(const std::string& name, Vector2 at) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->SetPosition(Vector3(at, 0.0f));
        o->AddComponent<BoxCollider>();
        return o;
    }
    static void ExpectNear(Vector3 got, Vector3 expected) {
        EXPECT_NEAR(got.x, expected.x, 1e-3f);
        EXPECT_NEAR(got.y, expected.y, 1e-3f);
        EXPECT_NEAR(got.z, expected.z, 1e-3f);
    }
};

TEST_F(VeskToolScreenTest, ScreenPointsMeetThePlaneZeroAndComeBack) {
    EXPECT_EQ(VeskTool::GetWorldPos({50, 50}), Vector3(0.0f));  // no camera yet
    Camera* cam = MakeCamera("Main Camera", true, Vector3(3, 4, -10));
    ExpectNear(VeskTool::GetWorldPos({50, 50}), Vector3(3, 4, 0));
    // The corner is 50 pixels right of the middle and 50 below it, which is 5 units each way from
    // (3, 4).
    ExpectNear(VeskTool::ScreenToWorldPos({100, 0}), Vector3(8, -1, 0));
    ExpectNear(VeskTool::GetWorldPos({0, 100}, cam), Vector3(-2, 9, 0));
    const Vector3 screen = VeskTool::WorldToScreenPos(Vector3(8, -1, 0));
    EXPECT_NEAR(screen.x, 100, 1e-3f);
    EXPECT_NEAR(screen.y, 0, 1e-3f);
    // Counted before the null cameras below: a missing main camera gave zero above without an
    // error.
    EXPECT_EQ(log.Count(LogType::Error), 0);

    // A camera passed as null is reported in the log, and the result is the zero vector.
    EXPECT_EQ(VeskTool::GetWorldPos({50, 50}, nullptr), Vector3(0.0f));
    EXPECT_EQ(VeskTool::WorldToScreenPos(Vector3(1), nullptr), Vector3(0.0f));
    EXPECT_TRUE(log.Contains("Camera can not be null"));
}

TEST_F(VeskToolScreenTest, PicksFindWhatLiesUnderTheFinger) {
    Camera* cam = MakeCamera("Main Camera", true);
    SceneObject* low = Box2D("Low", {2, 2});
    SceneObject* high = Box2D("High", {2.3f, 2}, 5);
    SceneObject* cube = Box3D("Cube", {-2, -2});
    // In world units the three points are (2.2, 2), where both flat boxes overlap, (-2, -2), the
    // middle of the cube, and (0, 4.5), where nothing lies.
    const Vector2 overBoxes{72, 70}, overCube{30, 30}, overNothing{50, 95};

    // The mask leaves only layer 5, so the choice between the overlapping boxes is certain.
    // Without a mask the test asks only for the count.
    EXPECT_EQ(VeskTool::PickObject2D(overBoxes, cam, 1 << 5), high);
    EXPECT_EQ(VeskTool::PickObjects2D(overBoxes).size(), 2u);
    // Flat and solid colliders are looked up separately: the 2D pick doesn't see the cube, and the
    // 3D pick below doesn't see the boxes.
    EXPECT_EQ(VeskTool::PickObject2D(overCube), nullptr);
    EXPECT_EQ(VeskTool::PickObject(overCube), cube);
    EXPECT_EQ(VeskTool::PickObjects(overCube, cam), std::vector<SceneObject*>{cube});
    EXPECT_EQ(VeskTool::PickObject(overBoxes), nullptr);
    EXPECT_EQ(VeskTool::PickObject(overCube, nullptr), nullptr);
    EXPECT_TRUE(VeskTool::PickObjects2D(overBoxes, nullptr).empty());

    // by finger: the 2D pick first, then the 3D one
    EXPECT_EQ(VeskTool::GetPickByFinger(overCube, -1), cube);
    // A layer name narrows the pick to that layer. UI is layer 5, where High lies, and Low is on
    // Default.
    EXPECT_EQ(VeskTool::GetPickByFinger(overBoxes, "UI"), high);
    EXPECT_EQ(VeskTool::GetPickByFinger(overBoxes, "Default"), low);
    EXPECT_NE(VeskTool::GetPickByFinger(overBoxes, ""), nullptr);
    // An unknown layer name matches nothing rather than dropping the filter.
    EXPECT_EQ(VeskTool::GetPickByFinger(overBoxes, "NoSuchLayer"), nullptr);
    EXPECT_EQ(VeskTool::GetPickByFinger(overNothing, -1), nullptr);

    // This cube lies under the same point, so two flat hits and one solid hit make three.
    Box3D("CubeUnderBoxes", {2, 2});
    const auto all = VeskTool::GetPicksByFinger(overBoxes, -1);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[2]->GetName(), "CubeUnderBoxes");  // 3D hits after the 2D ones
}

TEST_F(VeskToolScreenTest, CamerasForLayersAndTheirSizeInPixels) {
    EXPECT_EQ(VeskTool::FindCameraForLayer(5), nullptr);
    Camera* main = MakeCamera("Main Camera", true);
    // Each camera draws one layer, so the search by mask has one possible answer per layer.
    main->cullingMask = 1u << 0;
    Camera* ui = MakeCamera("UI Camera", false);
    ui->cullingMask = 1u << 5;
    EXPECT_EQ(VeskTool::FindCameraForLayer(0), main);
    EXPECT_EQ(VeskTool::FindCameraForLayer(5), ui);
    EXPECT_EQ(VeskTool::FindCameraForLayer(7), nullptr);
    // A mask has 32 bits, so layer 40 must be turned away before any shift.
    EXPECT_EQ(VeskTool::FindCameraForLayer(40), nullptr);
    // A disabled camera no longer counts, even though its mask still fits.
    ui->SetEnabled(false);
    EXPECT_EQ(VeskTool::FindCameraForLayer(5), nullptr);

    Screen::SetSize(1080, 1920);
    // One unit counts as 100 pixels: the height is 5 * 2 * 100 = 1000, and the width 1000 * 1080 /
    // 1920 = 562.5.
    EXPECT_EQ(VeskTool::GetCameraSizeInPixel(5.0f), Vector2(562.5f, 1000.0f));
    EXPECT_EQ(VeskTool::GetCameraSizeInPixel(main), Vector2(562.5f, 1000.0f));
    EXPECT_EQ(VeskTool::GetCameraSizeInPixel(nullptr), Vector2(0.0f));
    Screen::SetSize(0, 0);
    // With no screen height there is no aspect to divide by, so the width is 0 and the height
    // stays.
    EXPECT_EQ(VeskTool::GetCameraSizeInPixel(5.0f), Vector2(0.0f, 1000.0f));
}

TEST_F(VeskToolScreenTest, ACaptureCopiesTheScreenRectBottomUpAndOpaque) {
    Screen::SetSize(8, 8);
    EXPECT_EQ(VeskTool::CaptureScreenshot(Rect(0, 0, 2, 2)), nullptr);  // nothing rendered yet
    // The two cameras paint the lower and upper half of the 8 x 8 screen in different colours, so
    // a picture that is upside down shows at once. The red one is half transparent to test the
    // alpha.
    Camera* bottom = MakeCamera("Bottom", true);
    bottom->rect = Rect(0, 0, 1, 0.5f);
    bottom->backgroundColor = Color(1, 0, 0, 0.5f);
    Camera* top = MakeCamera("Top", false);
    top->rect = Rect(0, 0.5f, 1, 0.5f);
    top->backgroundColor = Color(0, 0, 1, 1);
    // A frame has to run before there is anything to copy.
    Step();

    const Color32 red{255, 0, 0, 255}, blue{0, 0, 255, 255}, black{0, 0, 0, 255};
    auto shot = VeskTool::CaptureScreenshot(Rect(1, 2, 3, 4));
    ASSERT_NE(shot, nullptr);
    ASSERT_EQ(shot->Width(), 3);
    ASSERT_EQ(shot->Height(), 4);
    EXPECT_EQ(shot->image.Pixel(0, 0), blue);  // rows from the top: screen rows 5 and 4 are blue
    EXPECT_EQ(shot->image.Pixel(2, 1), blue);
    EXPECT_EQ(shot->image.Pixel(0, 2), red);   // 3 and 2 red, made opaque
    EXPECT_EQ(shot->image.Pixel(2, 3), red);

    // a rect hanging past the corner keeps its size; what lies outside is black
    auto corner = VeskTool::CaptureScreenshot(Rect(6, 6, 4, 4));
    ASSERT_NE(corner, nullptr);
    EXPECT_EQ(corner->Width(), 4);
    // The rect covers screen rows 6 to 9 and only 6 and 7 exist. Counted from the top, picture
    // rows 0 and 1 are outside and row 2 is screen row 7.
    EXPECT_EQ(corner->image.Pixel(0, 2), blue);
    EXPECT_EQ(corner->image.Pixel(0, 0), black);
    EXPECT_EQ(corner->image.Pixel(3, 3), black);

    // A rect without area and one far too large to hold give null, while one wholly outside the
    // screen still gives a picture, all black.
    EXPECT_EQ(VeskTool::CaptureScreenshot(Rect(0, 0, 0, 4)), nullptr);
    EXPECT_EQ(VeskTool::CaptureScreenshot(Rect(0, 0, 1e9f, 1e9f)), nullptr);
    auto outside = VeskTool::CaptureScreenshot(Rect(100, 100, 2, 2));
    ASSERT_NE(outside, nullptr);
    EXPECT_EQ(outside->image.Pixel(1, 1), black);
}

class VeskToolAudioTest : public VeskToolScreenTest {
protected:
    void SetUp() override {
        VeskToolScreenTest::SetUp();
        auto made = AudioClip::FromSamples("beep", 1, 8000, std::vector<float>(8000, 0.25f));
        // A fatal failure in SetUp makes the test framework skip the test body, so no test runs
        // with an empty clip.
        ASSERT_TRUE(made.Ok());
        clip = made.Value();
    }
    std::shared_ptr<const AudioClip> clip;
};

// With no listener in the scene one is added to the main camera's object, and the source sits
// beside it. Later calls return that same source, so repeated sounds don't pile up components.
// Without a camera there is nowhere to put a listener and the call gives null.
TEST_F(VeskToolAudioTest, PlaysAtTheMainCameraWhenThereIsNoListenerAndReusesItsSource) {
    EXPECT_EQ(VeskTool::PlayAudio(clip), nullptr);  // no listener, no camera
    Camera* cam = MakeCamera("Main Camera", true);
    AudioSource* source = VeskTool::PlayAudio(clip, 1, 1.5f);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetObject(), cam->GetObject());
    EXPECT_NE(cam->GetObject()->GetComponent<AudioListener>(), nullptr);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->Priority(), 50);
    EXPECT_FLOAT_EQ(source->Pitch(), 1.5f);
    EXPECT_EQ(VeskTool::PlayAudio(clip), source);
    EXPECT_EQ(cam->GetObject()->GetComponents<AudioSource>().size(), 1u);
    EXPECT_EQ(VeskTool::PlayAudio(nullptr), nullptr);
}

// The first enabled listener is used where it stands. Once it is disabled the next call moves on
// to the other one, so the choice has to be checked again on each call and not simply remembered.
TEST_F(VeskToolAudioTest, APlacedListenerIsUsedAndADisabledOneIsReplaced) {
    SceneObject* ears = SceneObject::Create("Ears");
    AudioListener* first = ears->AddComponent<AudioListener>();
    SceneObject* other = SceneObject::Create("Other");
    AudioListener* second = other->AddComponent<AudioListener>();
    AudioSource* s1 = VeskTool::PlayAudio(clip);
    ASSERT_NE(s1, nullptr);
    EXPECT_EQ(s1->GetObject(), ears);
    first->SetEnabled(false);
    AudioSource* s2 = VeskTool::PlayAudio(clip);
    ASSERT_NE(s2, nullptr);
    EXPECT_EQ(s2->GetObject(), second->GetObject());
    second->SetEnabled(false);
    EXPECT_EQ(VeskTool::PlayAudio(clip), nullptr);  // no camera to add one to
}

} // namespace
