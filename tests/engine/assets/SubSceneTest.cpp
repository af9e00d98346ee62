/*
 * Tests scenes loaded through the asset store as counted, additive content beside the active
 * scene. A load takes two frames, one to read the file and one to build the objects, and the last
 * release unloads the scene at the end of a frame. The tests step between these stages to release,
 * unload or destroy the requester at a chosen moment, then check the handle, the scene count and
 * whether PanelRoot can be found.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/SceneManager.h"
#include "tests/support/EngineFixture.h"

using namespace eng;

namespace {

class SubSceneTest : public gktest::EngineTest {
protected:
    // The base SetUp comes first, so that the engine fixture is in place before the scene file is
    // written for each test.
    void SetUp() override {
        EngineTest::SetUp();
        WriteContent("scenes/Panels.scene.json", R"({"objects": [{"name": "PanelRoot", "children": [{"name": "Panel1"}]}]})");
    }
    AssetStore& Store() { return *AssetStore::Current(); }
};

// Owns a scene handle, so destroying the component gives the handle up as well.
class Keeper : public Behaviour {
public:
    std::shared_ptr<SceneHandle> scene;
};

} // namespace

TEST_F(SubSceneTest, TwoLoadsShareOneAdditiveSceneUntilTheLastRelease) {
    // Kept to compare after the load, since an additive scene must not take over as the active
    // one.
    Scene* before = SceneManager::GetActiveScene();
    auto a = Assets::LoadScene("Panels");
    auto b = Assets::LoadScene("Panels");
    EXPECT_EQ(Store().SceneReferenceCount("Panels"), 2);
    Step();
    EXPECT_EQ(a->Status(), AssetStatus::Loading);  // read in this frame, built in the next
    Step();
    ASSERT_TRUE(a->Succeeded()) << a->Error();
    ASSERT_TRUE(b->Succeeded());
    ASSERT_NE(a->Result(), nullptr);
    EXPECT_EQ(a->Result(), b->Result());
    EXPECT_EQ(a->Result()->Name(), "Panels");
    // The scene that was active before and one Panels: two loads do not build it twice.
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_EQ(SceneManager::GetActiveScene(), before);  // additive: the active scene stays
    EXPECT_NE(SceneObject::Find("PanelRoot/Panel1"), nullptr);

    a->Release();
    Step();
    // One reference is left, so a full frame after the first release the scene still stands.
    EXPECT_EQ(SceneManager::SceneCount(), 2);
    EXPECT_NE(SceneObject::Find("PanelRoot"), nullptr);
    b->Release();
    EXPECT_NE(SceneObject::Find("PanelRoot"), nullptr);  // unloaded at the end of the frame
    Step();
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneObject::Find("PanelRoot"), nullptr);
    EXPECT_EQ(b->Result(), nullptr);
    EXPECT_EQ(Store().EntryCount(), 0u);
}

TEST_F(SubSceneTest, AMissingSceneFailsAndAReleaseDuringTheLoadUnloadsIt) {
    auto missing = Assets::LoadScene("NoSuchScene");
    Step();
    EXPECT_EQ(missing->Status(), AssetStatus::Failed);
    EXPECT_EQ(missing->Error(), "scene \"NoSuchScene\" does not exist");
    // A scene is asked for by name, so a path is refused even where it would lead to the existing
    // file.
    for (const char* bad : {"../scenes/Panels", "scenes/Panels"}) {
        auto h = Assets::LoadScene(bad);
        Step();
        EXPECT_EQ(h->Status(), AssetStatus::Failed) << bad;
    }

    auto early = Assets::LoadScene("Panels");
    Step();
    // Falls between the two stages: the file has been read, but no object is built yet.
    early->Release();
    // More frames than a load needs, so a scene built in spite of the release would be found.
    Step(3);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
    EXPECT_EQ(SceneObject::Find("PanelRoot"), nullptr);
    EXPECT_EQ(Store().EntryCount(), 0u);
}

TEST_F(SubSceneTest, ASceneUnloadedBehindTheStoresBackIsLoadedAnew) {
    auto a = Assets::LoadScene("Panels");
    Step(2);
    ASSERT_TRUE(a->Succeeded());
    // Goes past the store, whose handle still counts a reference. The handle must notice and
    // return null instead of a dangling scene.
    ASSERT_TRUE(SceneManager::UnloadScene("Panels"));
    EXPECT_EQ(a->Result(), nullptr);
    auto b = Assets::LoadScene("Panels");
    Step(2);
    ASSERT_TRUE(b->Succeeded());
    EXPECT_NE(b->Result(), nullptr);
    // Releasing the stale handle must not touch the new scene of the same name, which b holds.
    a->Release();  // the old instance is gone already: the new one stays
    Step();
    EXPECT_NE(SceneObject::Find("PanelRoot"), nullptr);
}

TEST_F(SubSceneTest, ARequesterDestroyedDuringTheLoadLeavesNoScene) {
    SceneObject* o = SceneObject::Create("Streamer");
    auto h = Assets::LoadScene("Panels", o->AddComponent<Keeper>());
    int calls = 0;
    h->OnCompleted([&](AssetRequest&) { calls++; });
    Step();
    // One step has passed, so the requester goes after the file is read and before the scene is
    // built.
    Destroy(o);
    Step(2);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(h->Status(), AssetStatus::None);
    EXPECT_EQ(SceneObject::Find("PanelRoot"), nullptr);
    EXPECT_EQ(SceneManager::SceneCount(), 1);
}

TEST_F(SubSceneTest, AHandleHeldByAComponentSurvivesTheWorldGoing) {
    SceneObject* o = SceneObject::Create("Streamer");
    o->AddComponent<Keeper>()->scene = Assets::LoadScene("Panels");
    Step(2);
    ASSERT_TRUE(o->GetComponent<Keeper>()->scene->Succeeded());
    // The test passes if the teardown runs through. The handle is released while the world is
    // being taken apart, when unloading a scene would be too late.
    world.reset();  // the component releases during teardown; nothing is unloaded then
    SUCCEED();
}
