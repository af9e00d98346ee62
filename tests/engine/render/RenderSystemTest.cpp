// The frame's rendering as a whole: contributors, overlays, the screen's size,
// and callbacks that destroy what is being drawn.

#include "engine/reflect/Reg.h"
#include "engine/render/PixelSpace.h"
#include "engine/render/RenderCallbacks.h"
#include "engine/render/RenderContributor.h"
#include "engine/render/SortingLayer.h"
#include "tests/engine/render/RenderSceneFixture.h"

using namespace eng;
using rtest::kBlack;
using rtest::kBlue;
using rtest::kGreen;
using rtest::kRed;

namespace {

// Adds a quad to each camera's list at a given sort key, and paints a corner
// pixel of the finished screen.
class FakeContributor : public RenderContributor {
public:
    // Sorts the overlays only. The place of the quad among the sprites comes from sortingOrder, so
    // the two can be set against each other in one test.
    int order = 0;
    Color32 overlay = kBlue;
    int sortingOrder = 0;
    // Shared by several contributors, so that one list shows the order of calls across all of
    // them. Null means no recording.
    std::vector<std::string>* calls = nullptr;
    std::string name;

    void CollectForCamera(const Camera&, DrawList& list) override {
        if (calls) calls->push_back(name + " collect");
        const Color32 c{255, 255, 0, 255};
        // A yellow unit square around the origin, left in place by the identity matrix. It covers
        // screen pixels 5 to 14 both ways under a camera of half-height 1, so (10, 10) tests it
        // while the overlay's corner pixel stays clear of it.
        const Vertex v[4] = {{{-0.5f, -0.5f}, {0, 0}, c}, {{-0.5f, 0.5f}, {0, 1}, c}, {{0.5f, 0.5f}, {1, 1}, c}, {{0.5f, -0.5f}, {1, 0}, c}};
        const uint32_t idx[6] = {0, 1, 2, 2, 3, 0};
        DrawKey key;
        key.sortingOrder = sortingOrder;
        list.Add(key, v, idx, Matrix4x4(1.0f), nullptr, nullptr);
    }
    int OverlayOrder() const override { return order; }
    void DrawOverlay(Bitmap& screen, Rasterizer&) override {
        if (calls) calls->push_back(name + " overlay");
        screen.Pixel(0, 0) = overlay;
    }
};

// Destroys things in the middle of a frame, after the camera's turn has begun but before its pass
// is drawn. It sits on the camera's object and removes only the Camera component, so the hook
// itself lives on and can still go on to the victim. The victim is held by Ref because it is gone
// by the second frame, when a raw pointer would dangle.
class SelfDestroyingHook : public Behaviour, public ICameraRenderHooks {
public:
    bool destroyCamera = false;
    Ref<Object> victim;
    void OnPreRender() override {
        if (destroyCamera) DestroyImmediate(GetObject()->GetComponent<Camera>());
        if (Object* v = victim.Get()) DestroyImmediate(v);
    }
};

class RenderSystemTest : public rtest::RenderSceneTest {};

TEST_F(RenderSystemTest, ContributorItemsSortWithRenderersAndOverlaysComeLast) {
    MakeCamera(1);
    SpriteRenderer* s = MakeSprite(Solid(2, 2, kRed), {0, 0, 0}, 2.0f);  // 1 x 1 unit, like the contributor's quad
    std::vector<std::string> calls;
    FakeContributor a, b;
    a.name = "a";
    b.name = "b";
    a.calls = b.calls = &calls;
    a.order = 5;
    a.overlay = kGreen;
    b.order = -1;
    RenderSystem* rs = RenderSystem::Current();
    rs->AddContributor(&a);
    rs->AddContributor(&b);
    rs->AddContributor(&a);  // once only
    s->sortingOrder = 1;
    a.sortingOrder = b.sortingOrder = 0;
    Step();
    // Collecting follows the order of adding, while overlays go by rising OverlayOrder: b at -1,
    // then a at 5. The second adding of a leaves no extra entry.
    EXPECT_EQ(calls, (std::vector<std::string>{"a collect", "b collect", "b overlay", "a overlay"}));
    EXPECT_EQ(At(10, 10), kRed) << "the sprite's higher order is on top";
    EXPECT_EQ(Picture().Pixel(0, 0), kGreen) << "the highest overlay order last";

    // Now below the contributors' 0, so their yellow quad hides the sprite at the same pixel.
    s->sortingOrder = -1;
    Step();
    EXPECT_EQ(At(10, 10), (Color32{255, 255, 0, 255}));

    // The system was given pointers to locals, so both must be taken out before they leave scope.
    // One removal is enough for a, although it was added twice.
    rs->RemoveContributor(&a);
    rs->RemoveContributor(&b);
    calls.clear();
    Step();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(At(10, 10), kRed);
}

TEST_F(RenderSystemTest, TheScreenPictureFollowsTheScreenSize) {
    MakeCamera(1, {0, 0, -10}, Color::Blue());
    Step();
    EXPECT_EQ(Picture().Width(), 20);
    Screen::SetSize(6, 10);
    Step();
    EXPECT_EQ(Picture().Width(), 6);
    EXPECT_EQ(Picture().Height(), 10);
    // The last pixel of the 6 x 10 picture, which shows that the clear reaches the new far corner.
    EXPECT_EQ(Picture().Pixel(5, 9), kBlue);
    EXPECT_EQ(RenderSystem::Current()->LastFrame().cameras, 1);
}

TEST_F(RenderSystemTest, HooksThatDestroyTheCameraOrARendererAreSurvived) {
    Camera* cam = MakeCamera(1, {0, 0, -10}, Color::Blue());
    auto* hook = cam->GetObject()->AddComponent<SelfDestroyingHook>();
    SpriteRenderer* s = MakeSprite(Solid(2, 2, kRed), {0, 0, 0}, 2.0f);
    hook->victim = s->GetObject();
    Step();
    EXPECT_EQ(At(10, 10), kBlue) << "the sprite went before the pass";
    // Taken while cam is still valid: the next Step destroys the Camera, but its object stays and
    // can be asked.
    SceneObject* camObject = cam->GetObject();
    hook->destroyCamera = true;
    Step();
    EXPECT_EQ(camObject->GetComponent<Camera>(), nullptr);
    EXPECT_EQ(At(10, 10), kBlack) << "the camera went: no pass";
    // A further frame with no camera left must run without touching the destroyed one.
    Step();
}

TEST_F(RenderSystemTest, RenderDrawsACameraOnDemand) {
    auto target = std::make_shared<RenderTexture>(4, 4);
    Camera* cam = MakeCamera(1, {0, 0, -10}, Color::Green());
    cam->targetTexture = target;
    cam->SetEnabled(true);
    cam->Render();
    // There are no sprites here, so the target shows the clear colour alone, and it got there
    // without a Step.
    EXPECT_EQ(target->Image().Pixel(1, 1), kGreen) << "before any frame";
    cam->backgroundColor = Color::Red();
    cam->Render();
    EXPECT_EQ(target->Image().Pixel(1, 1), kRed);
    cam->SetEnabled(false);
    // A new colour makes a wrongly drawn frame visible: the target would turn blue instead of
    // staying red.
    cam->backgroundColor = Color::Blue();
    cam->Render();
    EXPECT_EQ(target->Image().Pixel(1, 1), kRed) << "a disabled camera does not render";
}

} // namespace

// The hook is added as a component, so it is registered with its base class. FakeContributor is a
// plain object handed over by pointer and has no entry.
ENG_REGISTER(RenderSystemTestTypes) { eng::Reg<SelfDestroyingHook, eng::Behaviour>("RenderSystemTest.SelfDestroyingHook"); }

namespace {

// The same frame with the rasteriser's fast paths on and off.
Bitmap FrameWithFastPaths(bool on, const std::function<void()>& step) {
    // The rasteriser is shared by later frames, so the setting goes back to on before returning.
    // The picture is held in a local Bitmap, as the next frame draws over the screen's own.
    RenderSystem::Current()->GetRasterizer().SetFastPaths(on);
    step();
    Bitmap out = RenderSystem::Current()->ScreenPicture();
    RenderSystem::Current()->GetRasterizer().SetFastPaths(true);
    return out;
}

} // namespace

TEST_F(RenderSystemTest, ClearsLeaveOutWhatOpaqueQuadsCoverAndGiveTheSamePicture) {
    // an opaque strip of panels with gaps, a translucent sprite over a gap and
    // a panel, and a panel under a viewport's edge
    Camera* cam = MakeCamera(1, {0, 0, -10}, Color(0.1f, 0.2f, 0.3f, 1));
    // At 10 pixels a unit this panel is 2 x 0.6 units around y 0.6, so it fills rows 13 to 18 from
    // the bottom. The green one below fills rows 3 to 8, which leaves rows 9 to 12 as the gap and
    // row 19 bare.
    MakeSprite(Solid(20, 6, kRed), {0, 0.6f, 0}, 10);
    MakeSprite(Solid(20, 6, kGreen), {0, -0.4f, 0}, 10);
    MakeSprite(Solid(4, 4, {0, 0, 255, 128}), {0.5f, 0.2f, 0}, 10)->sortingOrder = 1;
    const Bitmap fast = FrameWithFastPaths(true, [&] { Step(); });
    const Bitmap general = FrameWithFastPaths(false, [&] { Step(); });
    EXPECT_TRUE(fast == general);
    EXPECT_EQ(At(2, 19), (Color32{26, 51, 77, 255})) << "above the strip: the camera's clear";
    EXPECT_EQ(At(2, 13), kRed);
    EXPECT_EQ(At(2, 9), (Color32{26, 51, 77, 255})) << "a gap between panels is cleared";
    EXPECT_EQ(At(2, 5), kGreen);

    // a camera over part of the screen: the base outside it, its clear inside
    cam->rect = {0.25f, 0, 0.5f, 1};
    const Bitmap partFast = FrameWithFastPaths(true, [&] { Step(); });
    const Bitmap partGeneral = FrameWithFastPaths(false, [&] { Step(); });
    EXPECT_TRUE(partFast == partGeneral);
    // A quarter of 20 columns is 5 and half is 10, so the camera draws columns 5 to 14. Column 1
    // lies outside and keeps the black base.
    EXPECT_EQ(At(1, 9), kBlack);
    EXPECT_EQ(At(9, 9), (Color32{26, 51, 77, 255}));
}
