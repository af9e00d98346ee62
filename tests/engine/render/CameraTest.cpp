// Cameras: screen, viewport and world conversions, the main camera, viewports
// and culling masks, clip planes and render texture targets.

#include "engine/render/Graphics.h"
#include "tests/engine/render/RenderSceneFixture.h"

#include <cmath>

using namespace eng;
using rtest::kBlack;
using rtest::kBlue;
using rtest::kGreen;
using rtest::kRed;

namespace {

class CameraTest : public rtest::RenderSceneTest {};

// Compares each axis with a tolerance of 0.001, enough to absorb float rounding in the matrix
// round trips.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-3f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-3f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-3f) << what;
}

TEST_F(CameraTest, ScreenAndWorldPointsRoundTrip) {
    Screen::SetSize(100, 200);
    struct Case {
        Vector3 position;
        float size;
        Rect rect;
        float turn;  // degrees about z
    };
    // The third case puts the view in part of the screen: on 100 x 200 pixels its rect covers 50 x
    // 100 pixels starting at (50, 50). The last one rolls the camera, which must not change the
    // distance along the view.
    const Case cases[] = {
        {{0, 0, -10}, 5, {0, 0, 1, 1}, 0},
        {{3, -2, -10}, 2.5f, {0, 0, 1, 1}, 0},
        {{0, 0, -5}, 1, {0.5f, 0.25f, 0.5f, 0.5f}, 0},
        {{1, 1, -10}, 4, {-0.005f, 0.01f, 1, 1}, 0},  // a shaking viewport
        {{0, 0, -10}, 3, {0, 0, 1, 1}, 30},
    };
    for (const Case& c : cases) {
        Camera* cam = MakeCamera(c.size, c.position);
        cam->rect = c.rect;
        cam->GetTransform()->SetEulerAngles({0, 0, c.turn});
        // The last point lies off the z = 0 plane, so the round trip holds only if depth is
        // carried along in z.
        for (Vector3 world : {Vector3(0, 0, 0), Vector3(1.5f, -0.75f, 0), Vector3(-2, 3, 4)}) {
            const Vector3 s = cam->WorldToScreenPoint(world);
            ExpectNear(cam->ScreenToWorldPoint(s), world, "screen round trip");
            ExpectNear(cam->ViewportToWorldPoint(cam->WorldToViewportPoint(world)), world, "viewport round trip");
            // For a camera at z -10 the point at z 4 gives 14.
            EXPECT_NEAR(s.z, world.z - c.position.z, 1e-4f) << "z is the distance along the view";
        }
        // Removes the camera at once, so that cameras do not pile up from case to case.
        DestroyImmediate(cam->GetObject());
    }
}

TEST_F(CameraTest, TheViewCentreIsTheMiddleOfThePixelRect) {
    Screen::SetSize(100, 200);
    // Size 5 is half the view's height: 10 units on 200 pixels make 20 pixels a unit. The width of
    // 100 pixels is then 5 units, which is why the left edge lies 2.5 units from the centre.
    Camera* cam = MakeCamera(5, {2, 3, -10});
    EXPECT_EQ(cam->PixelRect(), (Rect{0, 0, 100, 200}));
    ExpectNear(cam->WorldToScreenPoint({2, 3, 0}), {50, 100, 10}, "centre");
    ExpectNear(cam->WorldToScreenPoint({2, 8, 0}), {50, 200, 10}, "top edge: orthographicSize units up");
    ExpectNear(cam->ScreenToWorldPoint({0, 0, 10}), {2 - 2.5f, -2, 0}, "bottom-left corner");
    EXPECT_FLOAT_EQ(cam->Aspect(), 0.5f);

    cam->rect = {0.25f, 0.5f, 0.5f, 0.5f};
    // The rect is in fractions of the screen: x 0.25 * 100 = 25, y 0.5 * 200 = 100.
    EXPECT_EQ(cam->PixelRect(), (Rect{25, 100, 50, 100}));
    // Measured within the pixel rect: (50 - 25) / 50 and (150 - 100) / 100 are both 0.5.
    ExpectNear(cam->ScreenToViewportPoint({50, 150, 0}), {0.5f, 0.5f, 0}, "viewport middle");
    ExpectNear(cam->ViewportToScreenPoint({1, 1, 0}), {75, 200, 0}, "viewport corner");
    ExpectNear(cam->WorldToScreenPoint({2, 3, 0}), {50, 150, 10}, "the view centre follows the rect");

    const Ray ray = cam->ScreenPointToRay(Vector2(50, 150));
    // The ray starts on the near plane, not at the camera's position.
    ExpectNear(ray.origin, {2, 3, -10 + cam->nearClipPlane}, "ray from the near plane");
    ExpectNear(ray.direction, {0, 0, 1}, "along the view");

    // a shaking rect hangs over the screen's edge: not clipped
    cam->rect = {-0.05f, 0.01f, 1, 1};
    // -0.05 * 100 = -5 and 0.01 * 200 = 2, while the size stays that of the full screen.
    EXPECT_EQ(cam->PixelRect(), (Rect{-5, 2, 100, 200}));
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraTaggedMainCamera) {
    EXPECT_EQ(Camera::Main(), nullptr);
    // Created first but left untagged, so simply taking the first camera would give the wrong
    // answer.
    Camera* other = MakeCamera(1, {0, 0, -10}, Color::Black(), "Other");
    Camera* first = MakeCamera(1, {0, 0, -10}, Color::Black(), "First");
    Camera* second = MakeCamera(1, {0, 0, -10}, Color::Black(), "Second");
    first->GetObject()->SetTag("MainCamera");
    second->GetObject()->SetTag("MainCamera");
    EXPECT_EQ(Camera::Main(), first);
    EXPECT_EQ(Camera::AllCamerasCount(), 3);
    first->SetEnabled(false);
    EXPECT_EQ(Camera::Main(), second);
    // A disabled camera drops out of the list, and the others keep their order.
    EXPECT_EQ(Camera::AllCameras(), (std::vector<Camera*>{other, second}));
    // Deactivating the object takes its camera out just as disabling the component does.
    second->GetObject()->SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    // The second camera is still inactive here, so this does not show which of the two would win
    // after being enabled again.
    first->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), first);
    DestroyImmediate(first->GetObject());
    EXPECT_EQ(Camera::Main(), nullptr);
}

TEST_F(CameraTest, ViewportsAndCullingMasksSplitTheScreen) {
    // left half: layer 0 only, on red; right half: layer 8 only, on blue
    Camera* left = MakeCamera(1, {0, 0, -10}, Color::Red());
    left->rect = {0, 0, 0.5f, 1};
    // One bit per layer: bit 0 lets layer 0 through, bit 8 below lets layer 8 through.
    left->cullingMask = 1u << 0;
    Camera* right = MakeCamera(1, {0, 0, -10}, Color::Blue());
    right->rect = {0.5f, 0, 0.5f, 1};
    right->cullingMask = 1u << 8;
    // each view is 10 x 20 pixels showing y -1..1 and x -0.5..0.5
    SpriteRenderer* a = MakeSprite(Solid(2, 2, kGreen), {0, 0, 0}, 10.0f);  // 0.2 units: 2 x 2 pixels
    // At 10 pixels a unit, y 0.5 lies 5 pixels above the middle row 10, which is why the checks
    // look for it at row 15.
    SpriteRenderer* b = MakeSprite(Solid(2, 2, {255, 255, 0, 255}), {0, 0.5f, 0}, 10.0f);
    b->GetObject()->SetLayer(8);
    Step();
    EXPECT_EQ(At(0, 0), kRed);
    EXPECT_EQ(At(19, 19), kBlue);
    EXPECT_EQ(At(5, 10), kGreen) << "layer 0 in the left camera";
    EXPECT_EQ(At(15, 10), kBlue) << "not in the right one";
    EXPECT_EQ(At(15, 15), (Color32{255, 255, 0, 255})) << "layer 8 in the right camera";
    EXPECT_EQ(At(5, 15), kRed);
    (void)a;

    // depth orders the passes: a full-screen camera of higher depth covers both
    Camera* over = MakeCamera(1, {0, 0, -10}, Color::Black());
    // Passes run from the lowest depth up, so at -1 this camera comes before the two halves.
    over->depth = -1;
    Step();
    EXPECT_EQ(At(5, 10), kGreen) << "drawn first, then covered where the halves clear";
    over->depth = 1;
    Step();
    EXPECT_EQ(At(0, 0), kBlack);
    // The full-width view has its centre at x 10 instead of x 15, so the same sprite now shows up
    // there.
    EXPECT_EQ(At(10, 15), (Color32{255, 255, 0, 255})) << "its mask holds every layer";
}

TEST_F(CameraTest, ClearFlagsKeepOrReplaceWhatIsThere) {
    Camera* under = MakeCamera(1, {0, 0, -10}, Color::Red());
    Camera* over = MakeCamera(1, {0, 0, -10}, Color::Blue());
    over->depth = 1;
    // Covers only the left 10 columns: (2, 2) lies inside it and (15, 2) outside, where the lower
    // camera's red must stay.
    over->rect = {0, 0, 0.5f, 1};
    over->clearFlags = CameraClearFlags::Depth;
    Step();
    EXPECT_EQ(At(2, 2), kRed) << "Depth keeps the colour below";
    over->clearFlags = CameraClearFlags::SolidColor;
    Step();
    EXPECT_EQ(At(2, 2), kBlue);
    EXPECT_EQ(At(15, 2), kRed);
    under->SetEnabled(false);
    over->SetEnabled(false);
    Step();
    EXPECT_EQ(At(2, 2), kBlack) << "no camera: black";
}

TEST_F(CameraTest, OnlyWhatLiesBetweenTheClipPlanesIsDrawn) {
    MakeCamera(1, {0, 0, -10});
    SpriteRenderer* s = MakeSprite(Solid(2, 2, kGreen), {0, 0, 0}, 2.0f);
    struct Case {
        float z;
        bool drawn;
    };
    // Distances count from the camera at z -10. Near plane: -9.8 is 0.2 away and cut, -9.7 is 0.3
    // away and drawn. Far plane: 989 is 999 away and drawn, 991 is 1001 away and cut.
    for (Case c : {Case{0, true}, Case{-9.8f, false}, Case{-9.7f, true}, Case{989, true}, Case{991, false}}) {
        s->GetTransform()->SetPosition({0, 0, c.z});
        Step();
        // Compares two truth values, so a sprite drawn where it should be cut fails just like a
        // missing one.
        EXPECT_EQ(At(10, 10) == kGreen, c.drawn) << "z " << c.z;
    }
}

TEST_F(CameraTest, ATargetTextureTakesThePictureInsteadOfTheScreen) {
    auto target = std::make_shared<RenderTexture>(8, 4);
    Camera* shot = MakeCamera(1, {0, 0, -10}, Color::Blue());
    shot->targetTexture = target;
    // Limits this camera to layer 9. The sprite added later to show the texture stays on layer 0,
    // so the target never draws a picture of itself.
    shot->cullingMask = 1u << 9;
    SpriteRenderer* s = MakeSprite(Solid(2, 2, kGreen), {0, 0, 0}, 2.0f);  // 1 x 1 unit
    s->GetObject()->SetLayer(9);
    Step();
    EXPECT_EQ(At(10, 10), kBlack) << "the screen has no camera";
    // 8 x 4 target, size 1: 2 pixels a unit, the sprite covers the middle 2 x 2
    EXPECT_EQ(rtest::Coverage(target->Image(), kBlue), "........\n...##...\n...##...\n........\n");
    // With a target set, the size and the pixel rect come from the texture, not from the screen.
    EXPECT_EQ(shot->TargetSize(), (Vector2Int{8, 4}));
    EXPECT_EQ(shot->PixelRect(), (Rect{0, 0, 8, 4}));

    // the render texture shown by a sprite on the screen
    MakeCamera(1, {0, 0, -10});
    // At 10 pixels a unit the sprite covers 20 x 10 pixels around the centre, rows 5 to 14. So (0,
    // 10) shows the target's blue background, and row 16 lies above the sprite.
    MakeSprite(target->GetTexture(), {0, 0, 0}, 4.0f);  // 8 x 4 texels: 2 x 1 units on screen
    Step();
    EXPECT_EQ(At(0, 10), kBlue);
    EXPECT_EQ(At(10, 10), kGreen);
    EXPECT_EQ(At(10, 16), kBlack);
}

} // namespace
