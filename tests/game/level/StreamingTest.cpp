// Streamed panel assets: the camera box, loads and releases around it, the
// failure, a destroyed area; the layer matrix that lets only the camera box
// meet the areas; one unused-asset sweep per frame; the loading screen.

#include "StripFixture.h"

#include "game/level/AddressableArea.h"
#include "game/level/AddressableAsset.h"
#include "game/level/AddressableTarget.h"
#include "game/level/LoadingStreamer.h"

#include "engine/assets/AssetStore.h"
#include "engine/assets/WorldStreamer.h"
#include "engine/physics/Physics2DSystem.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

#include <fstream>

using namespace striptest;

namespace {

// Puts a streamed picture in a scene and watches it load and release as a camera box meets or
// leaves its area. Asset only sets up the component; the child that carries the area exists after
// the next Step, so a test must step before it calls AreaOf. Tests then either move a CameraBox
// and let physics report the contact, or call the area's enter and exit handlers directly to fix
// their order within a frame. Shown tells what the renderer displays and Refs how many references
// the store still counts, which together separate a hidden picture from a released one.
class StreamTest : public StripTest {
protected:
    void SetUp() override {
        StripTest::SetUp();
        eng::Layers::SetName(9, "AddressableAsset");
        std::filesystem::create_directories(contentDir / "resources" / "pic");
        std::filesystem::copy_file(gktest::SourceDir() / "content/resources/ui/button.png",
                                   contentDir / "resources" / "pic" / "a.png");
    }
    // A streamed sprite at y with its area made by the asset's start.
    AddressableAsset* Asset(float y, const std::string& key = "resources/pic/a.png") {
        eng::SceneObject* o = eng::SceneObject::Create("Picture");
        o->GetTransform()->SetPosition({0, y, 0});
        // Disabled at first, so that an enabled renderer later is the work of the load.
        o->AddComponent<eng::SpriteRenderer>()->SetEnabled(false);
        auto* a = o->AddComponent<AddressableAsset>();
        a->assetPath = key;
        a->assetType = AddressableAssetType::SpriteRender;
        // As large as the camera box, so the two overlap while their centres are less than 23.4
        // apart in y.
        a->assetBounds.size = {13.1625f, 23.4f, 0};
        a->isEnable = true;
        return a;
    }
    eng::SceneObject* CameraBox(float y) {
        eng::SceneObject* c = eng::SceneObject::Create("CamBox");
        c->GetTransform()->SetPosition({0, y, 0});
        auto* rb = c->AddComponent<eng::Rigidbody2D>();
        // Kinematic, so gravity does not carry the box away from the y the test gave it.
        rb->bodyType = eng::RigidbodyType2D::Kinematic;
        auto* box = c->AddComponent<eng::BoxCollider2D>();
        box->isTrigger = true;
        box->size = {13.1625f, 23.4f};
        return c;
    }
    AddressableArea* AreaOf(AddressableAsset* a) {
        eng::SceneObject* o = a->GetObject()->FindChild("AddressableArea");
        return o ? o->GetComponent<AddressableArea>() : nullptr;
    }
    // Both parts are needed: after a failed load the renderer is enabled but has no sprite.
    bool Shown(AddressableAsset* a) {
        auto* r = a->GetObject()->GetComponent<eng::SpriteRenderer>();
        return r->IsEnabled() && r->sprite != nullptr;
    }
    int Refs() { return eng::AssetStore::Current()->ReferenceCount<eng::Sprite>("resources/pic/a.png"); }
};

} // namespace

TEST_F(StreamTest, TheCameraBoxIsTheVisibleRectangle) {
    eng::Vector2 size;
    // The height is twice the half height, 2 x 11.7 = 23.4, and the width follows the screen's
    // shape, 23.4 x 1080 / 1920 = 13.1625.
    ASSERT_TRUE(AddressableTarget::BoxSize(11.7f, 1080, 1920, size));
    EXPECT_NEAR(size.x, 13.1625f, 1e-3);
    EXPECT_NEAR(size.y, 23.4f, 1e-4);
    EXPECT_FALSE(AddressableTarget::BoxSize(11.7f, 1080, 0, size));  // no division by a zero height
    eng::Screen::SetSize(1080, 0);
    MakeCamera(11.7f);
    auto* box = camera->GetObject()->AddComponent<eng::BoxCollider2D>();
    // A size that no screen calculation here would give, so finding it unchanged shows that Resize
    // left the box alone.
    box->size = {3, 3};
    auto* target = camera->GetObject()->AddComponent<AddressableTarget>();
    target->bindColl = box;
    target->Resize();
    EXPECT_EQ(box->size, eng::Vector2(3, 3));
    EXPECT_EQ(log.CountContaining("the screen has no height"), 1);
    eng::Screen::SetSize(1080, 1920);
}

TEST_F(StreamTest, EnterLoadsExitReleasesTheFrameAfter) {
    AddressableAsset* a = Asset(0);
    Step();
    ASSERT_NE(AreaOf(a), nullptr);
    eng::SceneObject* cam = CameraBox(0);
    Step(4);
    EXPECT_TRUE(Shown(a));
    EXPECT_EQ(Refs(), 1);
    // 60 units away leaves a gap of 36.6 between the two boxes, which physics reports as an exit.
    cam->GetTransform()->SetPosition({0, 60, 0});
    Step(3);
    EXPECT_FALSE(Shown(a));
    EXPECT_EQ(Refs(), 0);
}

TEST_F(StreamTest, EnterExitEnterInOneFrameLoadsOnceAndKeepsIt) {
    AddressableAsset* a = Asset(0);
    Step();
    eng::SceneObject* cam = CameraBox(0);
    Step(4);
    AddressableArea* area = AreaOf(a);
    // The exit only schedules a release, and the enter in the same frame takes it back, so the
    // count stays at 1 instead of dropping to 0 or rising to 2. The handlers get a null collider
    // here and must not read it.
    area->OnTriggerExit2D(nullptr);
    area->OnTriggerEnter2D(nullptr);
    Step(3);
    EXPECT_TRUE(Shown(a));
    EXPECT_EQ(Refs(), 1);
    (void)cam;
}

TEST_F(StreamTest, AnExitWhileLoadingShowsThenReleasesOnTheNextFrame) {
    AddressableAsset* a = Asset(0);
    Step();
    AddressableArea* area = AreaOf(a);
    area->OnTriggerEnter2D(nullptr);
    // An exit during a load does not abort it; the wish to release is kept in unloadPending,
    // beside loading, until the load has completed.
    area->OnTriggerExit2D(nullptr);
    EXPECT_TRUE(area->loading);
    EXPECT_TRUE(area->unloadPending);
    Step();  // the load completes at this frame's end: shown, release scheduled
    EXPECT_TRUE(Shown(a));
    Step();
    EXPECT_FALSE(Shown(a));
    EXPECT_EQ(Refs(), 0);
}

TEST_F(StreamTest, DestroyedAreasReleaseAndAreNeverCalledBackDead) {
    AddressableAsset* loaded = Asset(0);
    Step();
    AreaOf(loaded)->OnTriggerEnter2D(nullptr);
    Step(2);
    EXPECT_EQ(Refs(), 1);
    eng::Destroy(loaded->GetObject());  // destroyed while loaded: released
    Step(2);
    EXPECT_EQ(Refs(), 0);
    AddressableAsset* loading = Asset(0);
    Step();
    AddressableArea* area = AreaOf(loading);
    area->OnTriggerEnter2D(nullptr);
    // Only the area goes, not the asset's object, so the renderer is still there to be asked
    // whether a late completion touched it.
    eng::Destroy(area->GetObject());  // destroyed while loading: the completion is dropped
    Step(3);
    EXPECT_FALSE(Shown(loading));
    EXPECT_EQ(Refs(), 0);
}

TEST_F(StreamTest, AMissingPictureStillCompletesAndSaysSo) {
    AddressableAsset* a = Asset(0, "resources/pic/none.png");
    int completions = 0;
    // Added before the load starts; it counts calls, so a failure that reported twice would show
    // as well as one that never reported.
    a->loadComplete.Add(eng::Delegate<void(AddressableAsset*)>([&](AddressableAsset*) { ++completions; }));
    Step();
    AreaOf(a)->OnTriggerEnter2D(nullptr);
    Step(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(a->GetObject()->GetComponent<eng::SpriteRenderer>()->IsEnabled());
    EXPECT_EQ(a->GetObject()->GetComponent<eng::SpriteRenderer>()->sprite, nullptr);
    EXPECT_EQ(log.CountContaining("Addressable Load Fail:"), 1);
    EXPECT_TRUE(log.Contains("==resources/pic/none.png"));
}

TEST_F(StreamTest, OnlyTheCameraBoxMeetsTheAreas) {
    eng::Layers::SetName(10, "AddressableTarget");
    auto& matrix = eng::Physics2DSystem::Current()->CollisionMatrix();
    // The rule goes by layer name, so layer 10 must be named before the text is loaded. It lets
    // the areas' layer meet the AddressableTarget layer and no other.
    matrix.LoadText(R"({"only": {"AddressableAsset": ["AddressableTarget"]}})", "test");
    AddressableAsset* a = Asset(0);
    Step();
    eng::SceneObject* other = CameraBox(0);  // a kinematic box on the default layer
    Step(4);
    EXPECT_FALSE(Shown(a));
    other->SetLayer(10);
    eng::SceneObject* cam = CameraBox(0);
    cam->SetLayer(10);
    Step(4);
    EXPECT_TRUE(Shown(a));
    // Drops the rule again: the other tests keep their camera box on the default layer and need it
    // to meet the areas.
    matrix.Reset();
}

TEST_F(StreamTest, ManyPanelRootsAskForOneSweepPerFrame) {
    eng::AssetStore* store = eng::AssetStore::Current();
    // Sweeps may have run before this point, so the checks count from here: one more after 118
    // roots start together, and a second after all of them are destroyed.
    const int64_t before = store->UnusedSweepCount();
    for (int i = 0; i < 118; ++i) eng::SceneObject::Create("root")->AddComponent<StreamerParent>();
    Step();
    EXPECT_EQ(store->UnusedSweepCount(), before + 1);
    for (StreamerParent* p : eng::FindObjectsOfType<StreamerParent>()) eng::Destroy(p->GetObject());
    Step(2);
    EXPECT_EQ(store->UnusedSweepCount(), before + 2);
}

TEST_F(StreamTest, TheLoadingScreenShowsTheMeanAndCompletesOncePerShowing) {
    WriteContent("scenes/TileA.scene.json", R"({"objects": [{"name": "a"}]})");
    WriteContent("scenes/TileB.scene.json", R"({"objects": [{"name": "b"}]})");
    eng::SceneObject* s = eng::SceneObject::Create("Streamers");
    auto* one = s->AddComponent<eng::WorldStreamer>();
    one->tiles = {"TileA", "TileB"};
    auto* empty = s->AddComponent<eng::WorldStreamer>();
    eng::SceneObject* screen = eng::SceneObject::Create("Loading");
    // Inactive while it is built, so the streamers, the bar and the handler are in place before
    // the screen is first shown.
    screen->SetActive(false);
    auto* bar = eng::SceneObject::Create("Bar")->AddComponent<eng::Image>();
    auto* loading = screen->AddComponent<LoadingStreamer>();
    loading->streamers = {one, empty};
    loading->progressImg = bar;
    int done = 0;
    loading->loadFinishHandle = [&] { ++done; };
    screen->SetActive(true);
    Step();
    // The mean of 0 for the streamer with two tiles and 1 for the one without any: (0 + 1) / 2 =
    // 0.5.
    EXPECT_FLOAT_EQ(loading->FillAmount(), 0.5f);  // one streamer at 0 (set up yet?), one with nothing to load
    for (int i = 0; i < 6 && done == 0; ++i) Step();
    EXPECT_EQ(done, 1);
    EXPECT_FLOAT_EQ(bar->fillAmount, 1);
    // Further frames after completion: the handler must not run again, and the screen has switched
    // itself off.
    Step(3);
    EXPECT_FALSE(screen->ActiveSelf());
    EXPECT_EQ(done, 1);
    EXPECT_EQ(one->LoadedTileCount(), 2);
}
