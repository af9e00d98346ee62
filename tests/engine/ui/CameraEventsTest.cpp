/*
 * Checks that pointer input and drawing agree on what a camera shows: colliders, sprites, canvases
 * and world text. Each test places objects in world units, works out where they fall in screen
 * pixels, then taps there or reads the rendered picture. Recorders on the targets append to one
 * shared calls list, so its first entry tells which object won the pointer. A Tap ends with an
 * Exit, so once calls is cleared the next tap starts again with an Enter.
 */
#include "engine/physics/BoxCollider.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/PhysicsPicking.h"
#include "engine/ui/PhysicsRaycaster.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/WorldRichText.h"
#include "engine/ui/WorldTextMesh.h"

#include "UiTestSupport.h"

#include <gmock/gmock.h>

using namespace eng;
using ::testing::ElementsAre;
using uitest::Recorder;

namespace {

// A 200 x 100 screen seen by a camera at z = -10 whose view is 20 x 10 world units
// around the origin: one world unit is 10 pixels, screen (100, 50) is the world origin.
class CameraEvents : public uitest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        SceneObject* c = SceneObject::Create("Main Camera");
        c->SetTag("MainCamera");
        c->GetTransform()->SetPosition({0, 0, -10});
        camera = c->AddComponent<Camera>();
        // This is half the view height: 5 gives 10 units over 100 pixels, and the 2:1 screen makes
        // the view 20 units wide.
        camera->orthographicSize = 5;
        Step();
    }
    // Places a 2 x 2 box, 20 x 20 pixels on screen, whose recorder writes to the shared calls list
    // besides keeping its own event data. The logged entries begin with the object's name, so
    // several boxes can share the list.
    Recorder* Collider2D(const std::string& name, Vector3 at, int layer = 0) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->SetPosition(at);
        o->SetLayer(layer);
        o->AddComponent<BoxCollider2D>()->size = {2, 2};
        Recorder* r = o->AddComponent<Recorder>();
        r->log = &calls;
        return r;
    }
    Camera* camera = nullptr;
};

} // namespace

TEST_F(CameraEvents, AWorldColliderGetsPointerEventsThroughTheCamera) {
    camera->GetObject()->AddComponent<Physics2DRaycaster>();
    Recorder* box = Collider2D("Box", {3, 1, 0});  // screen (130, 60)
    Collider2D("Behind", {3, 1, 5});
    Tap({130, 60});
    EXPECT_THAT(calls, ElementsAre("Box:Enter", "Box:Down", "Box:InitDrag", "Box:Up", "Box:Click", "Box:Exit"));
    // Index 1 is the Down event, which follows Enter in the sequence above.
    const PointerEventData& down = box->data[1];
    EXPECT_EQ(down.pressEventCamera.Get(), camera);
    // Both boxes lie under the pointer and are listed as hits, yet only the nearer one receives
    // events.
    EXPECT_EQ(down.raycastResults.size(), 2u);
    // The box plane is 10 units from the camera, and the near plane takes off 0.3.
    EXPECT_NEAR(down.pointerPressRaycast.distance, 9.7f, 1e-4f);  // from the near plane
    EXPECT_NEAR(down.pointerPressRaycast.worldPosition.x, 3, 1e-4f);
    calls.clear();
    // Pixel x 60 is world x -4, while the box covers 2 to 4.
    Tap({60, 60});  // beside it
    EXPECT_TRUE(calls.empty());

    // a drag in screen pixels, as the world drag inputs read it
    Down({130, 60});
    Move({150, 60});
    EXPECT_TRUE(box->data.back().dragging);
    // The delta is in pixels, 150 - 130 = 20; in world units the same move would be 2.
    EXPECT_EQ(box->data.back().delta, Vector2(20, 0));
    Up({150, 60});
}

TEST_F(CameraEvents, CullingAndEventMasksHideLayersFromThePointer) {
    auto* raycaster = camera->GetObject()->AddComponent<Physics2DRaycaster>();
    Collider2D("Front", {0, 0, 0}, 8);
    Collider2D("Back", {0, 0, 4});
    // Front is nearer, but the camera no longer draws layer 8, so the pointer must pass through it
    // to Back.
    camera->cullingMask = ~(1u << 8);
    Tap({100, 50});
    EXPECT_EQ(calls.front(), "Back:Enter");
    calls.clear();
    camera->cullingMask = Layers::Everything;
    // The camera now shows every layer again, and the raycaster's own mask still admits layer 8,
    // where Front sits.
    raycaster->eventMask = 1u << 8;
    Tap({100, 50});
    EXPECT_EQ(calls.front(), "Front:Enter");
    calls.clear();
    // With its camera disabled the raycaster finds nothing, although both boxes are still in
    // place.
    camera->SetEnabled(false);
    Tap({100, 50});
    EXPECT_TRUE(calls.empty());
}

// All three boxes share one position, so distance cannot choose between them and sortingOrder has
// to. High is created between Low and Plain, so plain creation order, read from either end, would
// not put it first. Plain has no sprite at all and must not win either.
TEST_F(CameraEvents, AmongFlatSpritesTheOneDrawnOnTopIsHitFirst) {
    camera->GetObject()->AddComponent<Physics2DRaycaster>();
    Collider2D("Low", {0, 0, 0});
    Collider2D("High", {0, 0, 0});
    Collider2D("Plain", {0, 0, 0});
    auto sprite = [](const char* name, int order) {
        auto* r = SceneObject::Find(name)->AddComponent<SpriteRenderer>();
        r->sortingOrder = order;
    };
    sprite("Low", 1);
    sprite("High", 5);
    Tap({100, 50});
    EXPECT_EQ(calls.front(), "High:Enter");
}

TEST_F(CameraEvents, ThreeDimensionalBoxesAreHitNearestFirst) {
    camera->GetObject()->AddComponent<PhysicsRaycaster>();
    // Far is created first, so a result in creation order would fail the check. The first pair
    // spells out its type because the braces of the second cannot supply one.
    for (auto [name, z] : {std::pair<const char*, float>{"Far", 6}, {"Near", 2}}) {
        SceneObject* o = SceneObject::Create(name);
        o->GetTransform()->SetPosition({0, 0, z});
        o->AddComponent<BoxCollider>()->size = {4, 4, 1};
        o->AddComponent<Recorder>()->log = &calls;
    }
    Tap({100, 50});
    EXPECT_EQ(calls.front(), "Near:Enter");
}

TEST_F(CameraEvents, OverlayCanvasesAreInFrontOfTheWorld) {
    camera->GetObject()->AddComponent<Physics2DRaycaster>();
    Collider2D("World", {0, 0, 0});  // screen 90..110 x 40..60
    // The overlay element covers 95..105 x 45..55, inside the box's area, so the first tap lands
    // on both.
    Target("Hud", {95, 45, 10, 10});
    Tap({100, 50});
    EXPECT_EQ(calls.front(), "Hud:Enter");
    calls.clear();
    Tap({92, 42});  // off the overlay, still on the box
    EXPECT_EQ(calls.front(), "World:Enter");
}

TEST_F(CameraEvents, CameraCanvasCoversTheViewAndIsHitThroughItsCamera) {
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = camera;
    // The camera stands at z = -10, so a distance of 10 puts the canvas plane at z = 0.
    canvas->planeDistance = 10;
    Step();
    RectTransform* root = CanvasRect();
    // The rect keeps its size in pixels while the corners below are in world units, so one canvas
    // unit is 0.1 world units here.
    EXPECT_EQ(root->GetRect().size(), Vector2(200, 100));
    std::array<Vector3, 4> c = root->GetWorldCorners();
    // Corner 0 is the bottom left and corner 2 the top right, the edges of the 20 x 10 view.
    EXPECT_NEAR(c[0].x, -10, 1e-4f);
    EXPECT_NEAR(c[2].y, 5, 1e-4f);
    EXPECT_NEAR(c[0].z, 0, 1e-4f);
    Recorder* b = Target("B", {20, 20, 40, 40});
    Tap({30, 30});
    // Stops the test here if nothing was hit, since front() on an empty list is undefined.
    ASSERT_FALSE(calls.empty());
    EXPECT_EQ(calls.front(), "B:Enter");
    EXPECT_EQ(b->data[1].pressEventCamera.Get(), camera);
    // the camera moves: the canvas goes with it
    camera->GetTransform()->SetPosition({50, 0, -10});
    // The canvas corners are read only after a frame has run. The left edge is then 50 - 10 = 40,
    // and B stays at the same screen pixels, so the same tap still hits it.
    Step();
    EXPECT_NEAR(CanvasRect()->GetWorldCorners()[0].x, 40, 1e-4f);
    calls.clear();
    Tap({30, 30});
    EXPECT_EQ(calls.front(), "B:Enter");
}

TEST_F(CameraEvents, WorldCanvasUsesItsCamera) {
    canvas->renderMode = RenderMode::WorldSpace;
    canvas->worldCamera = camera;
    RectTransform* root = CanvasRect();
    // In world space the canvas size is in world units: 4 x 2 centred on x = 5 spans 3..7, which
    // is 130..170 in pixels.
    root->SetSizeDelta({4, 2});
    root->SetPosition({5, 0, 0});  // screen x 130..170, y 40..60
    SceneObject* panel = RectTransform::CreateObject("Panel", canvasObject);
    auto* prt = static_cast<RectTransform*>(panel->GetTransform());
    // Anchors on opposite corners with a zero size delta stretch the panel over the whole canvas,
    // so the canvas edges are also the hit edges.
    prt->SetAnchors({0, 0}, {1, 1});
    prt->SetSizeDelta({0, 0});
    panel->AddComponent<Image>();
    panel->AddComponent<Recorder>()->log = &calls;
    Tap({160, 55});
    EXPECT_EQ(calls.front(), "Panel:Enter");
    calls.clear();
    Tap({120, 55});
    EXPECT_TRUE(calls.empty());
}

TEST_F(CameraEvents, WorldRichTextLinkUnderTheFingerThroughTheCamera) {
    SceneObject* o = SceneObject::Create("Note");
    auto* t = o->AddComponent<WorldRichText>();
    t->text = "say <link=id_03>hello</link>";
    t->fontSize = 10;  // one unit
    t->size = {10, 2};
    const TextLayout& l = t->GetLayout();
    ASSERT_EQ(l.links.size(), 1u);
    // Goes from the layout's link rectangle to world and then to screen, the reverse of what
    // FindLinkId has to do with the finger position.
    Vector3 world = o->GetTransform()->TransformPoint(Vector3(l.links[0].rects[0].center(), 0));
    Vector2 screen = Vector2(camera->WorldToScreenPoint(world));
    EXPECT_EQ(t->FindLinkId(screen, camera), "id_03");
    // Forty pixels is four world units to the left, far enough to leave the five letters of the
    // link.
    EXPECT_EQ(t->FindLinkId(screen - Vector2(40, 0), camera), "");
}

TEST_F(CameraEvents, WorldTextDrawsThroughItsMeshRendererTintedByTheMaterial) {
    SceneObject* o = SceneObject::Create("Sign");
    auto* t = o->AddComponent<WorldTextMesh>();
    t->text = "II";
    t->fontSize = 40;  // four units: 40 pixels tall on screen
    t->anchor = TextAlignment::MiddleCenter;
    MeshRenderer* r = o->GetComponent<MeshRenderer>();
    ASSERT_NE(r, nullptr);  // added by the text
    auto m = Material::Create("Sprites/Default");
    m->SetColor(Color::Red());
    r->SetSharedMaterial(m);
    camera->backgroundColor = Color::Black();
    Step();
    // Two glyphs with four vertices each.
    EXPECT_EQ(r->Mesh().vertices.size(), 8u);
    const Bitmap& screen = RenderSystem::Current()->ScreenPicture();
    int red = 0, other = 0;
    for (int y = 0; y < screen.Height(); ++y)
        for (int x = 0; x < screen.Width(); ++x) {
            Color32 p = screen.Pixel(x, y);
            // Black background pixels, 40 or less in each channel, count as neither. A dim red
            // pixel with r from 41 to 128 falls into other, so the check below also fails on soft
            // glyph edges, not just on a wrong tint.
            if (p.r > 128 && p.g < 40 && p.b < 40) red++;
            else if (p.r > 40 || p.g > 40 || p.b > 40) other++;
        }
    EXPECT_GT(red, 30);
    EXPECT_EQ(other, 0);  // white glyphs times a red material: only red
    // disabled, it draws nothing
    t->SetEnabled(false);
    // The renderer's mesh is emptied by the next frame, so the check needs this Step.
    Step();
    EXPECT_TRUE(r->Mesh().vertices.empty());
}

TEST_F(CameraEvents, TheRenderSystemDrawsCameraCanvasesInTheirPassAndOverlaysOnTop) {
    camera->backgroundColor = Color::Black();
    // an overlay image over the left half
    Image* hud = Element("Hud", {0, 0, 100, 100})->AddComponent<Image>();
    hud->color = Color::Red();
    // a camera canvas across the whole view, under the overlay
    SceneObject* co = SceneObject::Create("CamCanvas");
    Canvas* cc = co->AddComponent<Canvas>();
    cc->renderMode = RenderMode::ScreenSpaceCamera;
    cc->worldCamera = camera;
    cc->planeDistance = 5;
    SceneObject* fill = RectTransform::CreateObject("Fill", co);
    auto* frt = static_cast<RectTransform*>(fill->GetTransform());
    frt->SetAnchors({0, 0}, {1, 1});
    frt->SetSizeDelta({0, 0});
    Image* back = fill->AddComponent<Image>();
    back->color = Color::Blue();
    // a masked child: only its lower half shows
    SceneObject* box = RectTransform::CreateObject("Box", co);
    auto* brt = static_cast<RectTransform*>(box->GetTransform());
    brt->SetAnchors({0, 0}, {0, 0});
    brt->SetPivot({0, 0});
    brt->SetSizeDelta({40, 20});
    // From the bottom the box covers y 10..30, which on a 100-pixel screen is rows 70..89 from the
    // top.
    brt->SetAnchoredPosition({140, 10});
    box->AddComponent<RectMask2D>();
    SceneObject* tall = RectTransform::CreateObject("Tall", box);
    auto* trt = static_cast<RectTransform*>(tall->GetTransform());
    // At 80 units high against the box's 20, the image would spill out without the mask.
    trt->SetSizeDelta({20, 80});
    tall->AddComponent<Image>()->color = Color::White();
    Step();
    const Bitmap& s = RenderSystem::Current()->ScreenPicture();
    EXPECT_EQ(s.Pixel(50, 50), (Color32{255, 0, 0, 255}));   // overlay
    // x = 120 is right of the overlay, which ends at 100, so the camera canvas shows.
    EXPECT_EQ(s.Pixel(120, 20), (Color32{0, 0, 255, 255}));  // camera canvas
    // the tall image shows only inside its RectMask2D parent (rows 70..89 from the top)
    EXPECT_EQ(s.Pixel(160, 80), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(s.Pixel(160, 60), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(s.Pixel(160, 95), (Color32{0, 0, 255, 255}));
    // Rows 69 and 70 lie on either side of the mask's top edge, so a shift of one pixel fails
    // here.
    EXPECT_EQ(s.Pixel(160, 69), (Color32{0, 0, 255, 255}));
    EXPECT_EQ(s.Pixel(160, 70), (Color32{255, 255, 255, 255}));
}
