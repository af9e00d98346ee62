/*
 * Checks the VeskMath calls that need cameras, by working out pixel positions by hand and
 * comparing. The fixture resizes the shared screen first, because the pixel scale of both cameras
 * depends on it, then builds the two cameras the tests pass in. A world point goes to a pixel
 * through the first camera and from that pixel into the second camera's world.
 */
#include "game/core/VeskMath.h"

#include "tests/support/EngineFixture.h"

#include "engine/device/Device.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <limits>

using namespace eng;

namespace {

// A world camera (ten pixels a unit) and an interface camera (one pixel a unit)
// over a 100 x 100 screen.
class VeskMathCameraTest : public gktest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetSize(100, 100);
        worldCam = MakeCamera("World", Vector3(0, 0, -10), 5);
        uiCam = MakeCamera("UI", Vector3(100, 0, -10), 50);
    }
    // The screen size is global, so it is put back before the base fixture goes down.
    void TearDown() override {
        Screen::SetSize(1080, 1920);
        EngineTest::TearDown();
    }
    Camera* MakeCamera(const std::string& name, Vector3 at, float size) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->SetPosition(at);
        auto* c = o->AddComponent<Camera>();
        c->orthographicSize = size;
        return c;
    }
    static void ExpectNear(Vector3 got, Vector3 expected) {
        EXPECT_NEAR(got.x, expected.x, 1e-3f);
        EXPECT_NEAR(got.y, expected.y, 1e-3f);
        EXPECT_NEAR(got.z, expected.z, 1e-3f);
    }
    Camera* worldCam = nullptr;
    Camera* uiCam = nullptr;
};

TEST_F(VeskMathCameraTest, APointKeepsItsPlaceOnScreenFromOneCameraToTheOther) {
    SceneObject* panel = SceneObject::Create("Panel");
    panel->GetTransform()->SetPosition(Vector3(100, 0, 0));
    panel->GetTransform()->SetLocalScale(Vector3(2));
    SceneObject* marker = SceneObject::Create("Marker", panel);

    // (2, 3) lies 20 and 30 pixels from the middle, so pixel (70, 80). The interface camera stands
    // at x = 100 with one unit a pixel, which gives (120, 30).
    ExpectNear(VeskMath::WorldToLocalPoint(Vector3(2, 3, 0), worldCam, uiCam, nullptr), Vector3(120, 30, 0));
    // The answer is in the space of the given transform's parent: ((120 - 100) / 2, 30 / 2) under
    // the panel. The panel itself has no parent, so it gets the world value.
    ExpectNear(VeskMath::WorldToLocalPoint(Vector3(2, 3, 0), worldCam, uiCam, marker->GetTransform()), Vector3(10, 15, 0));
    ExpectNear(VeskMath::WorldToLocalPoint(Vector3(2, 3, 0), worldCam, uiCam, panel->GetTransform()), Vector3(120, 30, 0));
    EXPECT_EQ(VeskMath::WorldToLocalPoint(Vector3(2, 3, 0), nullptr, uiCam, nullptr), Vector3(2, 3, 0));

    VeskMath::OverlayPosition(marker->GetTransform(), Vector3(2, 3, 0), worldCam, uiCam);
    ExpectNear(marker->GetTransform()->LocalPosition(), Vector3(10, 15, 0));
    ExpectNear(marker->GetTransform()->Position(), Vector3(120, 30, 0));
    // Without a second camera the marker keeps its place.
    VeskMath::OverlayPosition(marker->GetTransform(), Vector3(0, 0, 0), worldCam, nullptr);
    ExpectNear(marker->GetTransform()->LocalPosition(), Vector3(10, 15, 0));
}

TEST_F(VeskMathCameraTest, DistanceToAWorldRectangleIsMeasuredInScreenPixels) {
    const std::array<Vector3, 4> square{Vector3(-1, -1, 0), Vector3(-1, 1, 0), Vector3(1, 1, 0), Vector3(1, -1, 0)};
    EXPECT_FLOAT_EQ(VeskMath::DistanceToRectangle(square, Vector2(50, 50), worldCam), 0.0f);
    // The square covers pixels 40 to 60, so x = 70 is 10 away.
    EXPECT_NEAR(VeskMath::DistanceToRectangle(square, Vector2(70, 50), worldCam), 10.0f, 1e-3f);
    EXPECT_EQ(VeskMath::DistanceToRectangle(square, Vector2(70, 50), nullptr), std::numeric_limits<float>::max());
}

} // namespace
