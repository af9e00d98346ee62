/*
 * Tests how the asset store loads, shares and releases assets, in a small test world whose content
 * files are written by each test. A load returns a handle that is still loading, and a later Step
 * completes it, fires its callbacks and resumes coroutines that await it. Handles for one key and
 * type share an asset through a reference count, and the asset goes when the last reference is
 * given back. The tests therefore follow one order: write the file, load, step, then check status,
 * result and counts. Others cover refused keys, destroyed requesters, loader threads and the end
 * of the world.
 */
#include "engine/assets/AssetStore.h"
#include "engine/assets/Assets.h"
#include "engine/reflect/Reg.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Template.h"
#include "tests/support/EngineFixture.h"

#include <chrono>
#include <cstdint>
#include <thread>

using namespace eng;

namespace {

// Component that stands in for game code asking for assets. Coroutines and callbacks append to its
// trace, so one list shows what ran and in which frame, while a handle in held lives until the
// component is destroyed.
class Requester : public Behaviour {
public:
    std::vector<std::string> trace;
    std::shared_ptr<AssetHandle<std::string>> held;
};

// The key is taken by value because the coroutine goes on after the caller's argument is gone. The
// requester is a plain pointer, so the component must outlive the wait. A null result is traced as
// "-" instead of being dereferenced.
Routine AwaitText(Requester* r, std::string key) {
    auto h = Assets::Load<std::string>(key, r);
    r->trace.push_back("asked@" + std::to_string(Time::FrameCount()));
    co_await h;
    r->trace.push_back("resumed@" + std::to_string(Time::FrameCount()) + ":" + (h->Result() ? *h->Result() : "-"));
}

// Types with loaders of their own, to see where the store runs them.
struct MainThreadAsset { std::thread::id loadedOn; };
struct WorkerAsset { std::thread::id loadedOn; };
struct TypeWithoutLoader {};

// The initialiser runs the lambda for its side effects, so the loaders are registered once for the
// whole process during static initialisation, not per test. Only WorkerAsset is marked thread
// safe, which is the one difference between the two types.
const bool testLoaders = [] {
    auto record = [](auto tag) {
        using T = decltype(tag);
        // Ignores the file's path and text and returns the id of the thread it runs on. The tag
        // argument serves only to carry the asset type into the generic lambda.
        return [](const std::filesystem::path&, std::string_view) -> std::shared_ptr<const void> {
            return std::make_shared<const T>(T{std::this_thread::get_id()});
        };
    };
    Resources::RegisterLoader(typeid(MainThreadAsset), {".main"}, record(MainThreadAsset{}));
    Resources::RegisterLoader(typeid(WorkerAsset), {".work"}, record(WorkerAsset{}));
    AssetStore::SetThreadSafeLoader<WorkerAsset>();
    return true;
}();

// Store() dereferences the current store, so it may be called only while a world exists. A test
// that has reset its world must go through Assets or make a new world first.
class AssetStoreTest : public gktest::EngineTest {
protected:
    AssetStore& Store() { return *AssetStore::Current(); }
};

} // namespace

ENG_REGISTER(AssetStoreTestTypes) { Reg<Requester, Behaviour>("AssetStoreTestRequester"); }

TEST_F(AssetStoreTest, EveryWorldHasAStore) {
    ASSERT_NE(AssetStore::Current(), nullptr);
    EXPECT_EQ(AssetStore::Current(), world->GetSystem<AssetStore>());
}

TEST_F(AssetStoreTest, ALoadCompletesInTheFrameAfterTheRequestNeverInsideTheCall) {
    // Many files at once show that a single step delivers the whole batch, not one asset per
    // frame.
    for (int i = 0; i < 24; ++i) WriteContent("resources/Config/t" + std::to_string(i) + ".csv", "row " + std::to_string(i));
    std::vector<std::shared_ptr<AssetHandle<std::string>>> hs;
    for (int i = 0; i < 24; ++i) hs.push_back(Store().Load<std::string>("resources/Config/t" + std::to_string(i) + ".csv"));
    for (auto& h : hs) {
        // Checked before any step: even if the reading is already finished, the handle must not
        // show it yet.
        EXPECT_EQ(h->Status(), AssetStatus::Loading);
        EXPECT_FALSE(h->IsDone());
        EXPECT_EQ(h->Result(), nullptr);
    }
    Step();
    for (int i = 0; i < 24; ++i) {
        // Stops here on a failed load, because the next line dereferences the result.
        ASSERT_EQ(hs[i]->Status(), AssetStatus::Succeeded) << i;
        EXPECT_EQ(*hs[i]->Result(), "row " + std::to_string(i));
        EXPECT_FLOAT_EQ(hs[i]->Progress(), 1.0f);
    }
    // an asset already in the store is handed out no sooner
    auto again = Store().Load<std::string>("resources/Config/t3.csv");
    EXPECT_EQ(again->Status(), AssetStatus::Loading);
    Step();
    // Compares pointers, not text: the second load must hand out the very same object.
    EXPECT_EQ(again->Result(), hs[3]->Result());
}

TEST_F(AssetStoreTest, LoadsOfOneKeyShareOneAssetUntilTheLastReleaseDropsIt) {
    WriteContent("resources/Pic/a.txt", "A");
    auto h1 = Store().Load<std::string>("resources/Pic/a.txt");
    auto h2 = Store().Load<std::string>("resources/Pic/./a.txt");  // the same key, spelled otherwise
    // Two handles make two references but one entry, so the "./" in the second key was normalised
    // away.
    EXPECT_EQ(Store().ReferenceCount<std::string>("resources/Pic/a.txt"), 2);
    EXPECT_EQ(Store().EntryCount(), 1u);
    Step();
    ASSERT_TRUE(h1->Succeeded() && h2->Succeeded());
    EXPECT_EQ(h1->Result(), h2->Result());
    // the same key as another type is another asset
    auto bytes = Store().Load<std::vector<std::uint8_t>>("resources/Pic/a.txt");
    Step();
    EXPECT_EQ(*bytes->Result(), std::vector<std::uint8_t>{'A'});
    // The byte load has its own entry and leaves the count of the string asset alone.
    EXPECT_EQ(Store().ReferenceCount<std::string>("resources/Pic/a.txt"), 2);

    // A weak pointer watches the asset without keeping it alive, so expired() tells when the last
    // strong reference is gone.
    std::weak_ptr<const std::string> asset = h1->Result();
    h1->Release();
    // A released handle returns to None and gives up its result, even though the other handle
    // still keeps the asset.
    EXPECT_EQ(h1->Status(), AssetStatus::None);
    EXPECT_EQ(h1->Result(), nullptr);
    h1->Release();  // a second release gives nothing back
    EXPECT_EQ(Store().ReferenceCount<std::string>("resources/Pic/a.txt"), 1);
    EXPECT_FALSE(asset.expired());
    h2.reset();  // the last handle going away releases too
    EXPECT_EQ(Store().ReferenceCount<std::string>("resources/Pic/a.txt"), 0);
    EXPECT_TRUE(asset.expired());
    EXPECT_EQ(Store().EntryCount(), 1u);  // only the bytes are left
}

TEST_F(AssetStoreTest, ReleaseByAssetGivesBackOneReference) {
    WriteContent("resources/Pic/b.txt", "B");
    auto h1 = Store().Load<std::string>("resources/Pic/b.txt");
    auto h2 = Store().Load<std::string>("resources/Pic/b.txt");
    Step();
    // This copy keeps the text alive throughout, so the counts below are the store's references
    // and not those of the shared_ptr.
    std::shared_ptr<const std::string> shown = h1->Result();
    EXPECT_TRUE(Assets::Release(shown));
    EXPECT_EQ(Store().ReferenceCount<std::string>("resources/Pic/b.txt"), 1);
    EXPECT_EQ(h1->Status(), AssetStatus::None);  // the oldest holder gave its reference
    EXPECT_TRUE(Assets::Release(shown));
    EXPECT_EQ(Store().ReferenceCount<std::string>("resources/Pic/b.txt"), 0);
    // Both references have been given back. Holding the pointer does not count as one, so a third
    // release is refused.
    EXPECT_FALSE(Assets::Release(shown));
    // An asset with equal type but not from the store is refused as well, with a warning in the
    // log.
    EXPECT_FALSE(Store().Release(std::make_shared<const std::string>("never loaded")));
    EXPECT_TRUE(log.Contains("holds no reference"));
}

TEST_F(AssetStoreTest, FailingKeysSayWhy) {
    // Lies above the content root, so reading it through any key below would mean that the key
    // left the root.
    std::ofstream(root / "secret.txt") << "outside";
    WriteContent("resources/Windows/Broken.template.json", "{\"objects\": []}");
    // links inside the content that lead outside it
    std::filesystem::create_directory_symlink(root, contentDir / "resources" / "escape");
    std::filesystem::create_symlink(root / "secret.txt", contentDir / "resources" / "link.txt");
    // The error is searched for as part of the message, so a case may give just its telling words.
    struct Case { std::string key; std::string error; };
    const Case cases[] = {
        {"resources/nothing-here.txt", "no file for the key \"resources/nothing-here.txt\""},
        {"../secret.txt", "refused key \"../secret.txt\": not a path inside the content root"},
        {"resources/../../secret.txt", "refused key"},
        {"/etc/passwd", "refused key"},
        {"", "refused key"},
        {"resources/escape/secret.txt", "refused key \"resources/escape/secret.txt\""},
        {"resources/link.txt", "refused key"},
        {"resources/link", "no file for the key \"resources/link\""},  // found only by an extension that leads out
    };
    // Steps once per case, so each failure is seen alone: still loading after the call, failed
    // after the step, with no result and no reference held.
    for (const Case& c : cases) {
        auto h = Store().Load<std::string>(c.key);
        EXPECT_EQ(h->Status(), AssetStatus::Loading) << c.key;  // failures arrive like successes
        Step();
        EXPECT_EQ(h->Status(), AssetStatus::Failed) << c.key;
        EXPECT_NE(h->Error().find(c.error), std::string::npos) << c.key << ": " << h->Error();
        EXPECT_EQ(h->Result(), nullptr);
        EXPECT_FALSE(h->HoldsReference());
    }
    // The file exists, so this failure can come only from the type having no loader.
    auto noLoader = Store().Load<TypeWithoutLoader>("resources/Windows/Broken.template.json");
    // The JSON itself parses, but it has "objects" where a template needs "object", so the loader
    // is the one to refuse it.
    auto broken = Store().Load<Template>("resources/Windows/Broken.template.json");
    Step();
    EXPECT_NE(noLoader->Error().find("no loader"), std::string::npos) << noLoader->Error();
    // the loader's own reason reaches the handle
    EXPECT_EQ(broken->Error(), "\"resources/Windows/Broken.template.json\" could not be loaded: "
                               "Template \"resources/Windows/Broken.template.json\": needs an \"object\"");
    EXPECT_TRUE(log.Contains("Asset load failed"));
    // None of the ten failed loads leaves an entry behind, although two of the handles are still
    // alive here.
    EXPECT_EQ(Store().EntryCount(), 0u);
}

TEST_F(AssetStoreTest, AFailureIsNotKeptSoTheNextRequestTriesAgain) {
    auto first = Store().Load<std::string>("resources/late.txt");
    Step();
    // The first request must really have failed before the file is written, or the second would
    // prove nothing about retrying.
    ASSERT_EQ(first->Status(), AssetStatus::Failed);
    WriteContent("resources/late.txt", "here now");
    auto second = Store().Load<std::string>("resources/late.txt");
    Step();
    ASSERT_TRUE(second->Succeeded()) << second->Error();
    EXPECT_EQ(*second->Result(), "here now");
}

TEST_F(AssetStoreTest, KeysMayLeaveOutTheExtensionOfTheirLoader) {
    WriteContent("resources/Windows/Option.template.json", R"({"object": {"name": "Option"}})");
    // The loader for Template completes the key to "Option.template.json". The null requester ties
    // the load to no component.
    auto h = Assets::Load<Template>("resources/Windows/Option", nullptr);
    Step();
    ASSERT_TRUE(h->Succeeded()) << h->Error();
    SceneObject* o = Instantiate(*h->Result());
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->GetName(), "Option");
}

TEST_F(AssetStoreTest, ARequesterDestroyedDuringTheLoadGetsNoCallbackAndHoldsNothing) {
    WriteContent("resources/Pic/c.txt", "C");
    SceneObject* o = SceneObject::Create("Area");
    Requester* r = o->AddComponent<Requester>();
    int calls = 0;
    auto dead = Store().Load<std::string>("resources/Pic/c.txt", r);
    // Subscribes in both ways the request offers, since neither may fire once the requester is
    // gone.
    dead->OnCompleted([&](AssetRequest&) { calls++; });
    dead->completed += [&](AssetRequest*) { calls++; };
    auto alive = Store().Load<std::string>("resources/Pic/c.txt");  // the other holder keeps it
    // Destroyed before the step, so the requester is already gone when the load is due to
    // complete.
    Destroy(o);
    Step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(dead->Status(), AssetStatus::None);
    EXPECT_EQ(dead->Result(), nullptr);
    EXPECT_NE(dead->Error().find("requester was destroyed"), std::string::npos);
    EXPECT_TRUE(alive->Succeeded());
    // Only the handle without a requester still counts. The other gave its reference back without
    // a call to Release.
    EXPECT_EQ(Store().ReferenceCount<std::string>("resources/Pic/c.txt"), 1);

    // alone, the asset is dropped altogether
    WriteContent("resources/Pic/d.txt", "D");
    SceneObject* o2 = SceneObject::Create("Area2");
    auto lone = Store().Load<std::string>("resources/Pic/d.txt", o2->AddComponent<Requester>());
    Destroy(o2);
    Step();
    EXPECT_EQ(lone->Status(), AssetStatus::None);
    EXPECT_EQ(Store().ReferenceCount<std::string>("resources/Pic/d.txt"), 0);
    EXPECT_EQ(Store().EntryCount(), 1u);  // c.txt only

    // destroyed by an earlier callback of the same frame: marked is as good as gone
    SceneObject* o3 = SceneObject::Create("Area3");
    // Completions are delivered in the order of the requests, so the first callback marks the
    // second's requester before the second has its turn.
    auto first = Store().Load<std::string>("resources/Pic/d.txt");
    auto second = Store().Load<std::string>("resources/Pic/d.txt", o3->AddComponent<Requester>());
    first->OnCompleted([&](AssetRequest&) { Destroy(o3); });
    second->OnCompleted([&](AssetRequest&) { calls++; });
    Step();
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(second->Status(), AssetStatus::None);
    // The one reference left is that of the first handle, which has no requester to lose.
    EXPECT_EQ(Store().ReferenceCount<std::string>("resources/Pic/d.txt"), 1);
}

TEST_F(AssetStoreTest, CallbacksRunOnceAtCompletionOrAtOnceWhenAlreadyDone) {
    WriteContent("resources/Pic/e.txt", "E");
    SceneObject* o = SceneObject::Create("Area");
    Requester* r = o->AddComponent<Requester>();
    auto h = Store().Load<std::string>("resources/Pic/e.txt", r);
    h->OnCompleted([&](AssetRequest& done) {
        r->trace.push_back("done@" + std::to_string(Time::FrameCount()) + ":" + done.Key());
    });
    Step();
    Step();
    // The request was made before the first step and completes in frame 1. The second step adds
    // nothing, so the callback ran once.
    EXPECT_EQ(r->trace, std::vector<std::string>{"done@1:resources/Pic/e.txt"});
    // The handle is done, so the callback runs inside this call and no step is needed before the
    // check.
    h->OnCompleted([&](AssetRequest&) { r->trace.push_back("late"); });
    EXPECT_EQ(r->trace.back(), "late");
    // released before its completion: no callback
    auto released = Store().Load<std::string>("resources/Pic/e.txt");
    released->OnCompleted([&](AssetRequest&) { r->trace.push_back("released"); });
    released->Release();
    Step();
    EXPECT_EQ(r->trace.back(), "late");
    // A released handle counts as done although it never succeeded, so code that waits for
    // IsDone() does not wait forever.
    EXPECT_TRUE(released->IsDone());
}

TEST_F(AssetStoreTest, ACallbackMayReleaseAndLoadAgain) {
    WriteContent("resources/Pic/f.txt", "F");
    auto a = Store().Load<std::string>("resources/Pic/f.txt");
    auto b = Store().Load<std::string>("resources/Pic/f.txt");
    std::shared_ptr<AssetHandle<std::string>> c;
    int bCalls = 0;
    // Changes the store from inside its own delivery: it releases a handle whose turn is still to
    // come, drops the one being delivered, and asks for the same key again. The store must
    // therefore not rely on its handles or entry staying put while it calls back.
    a->OnCompleted([&](AssetRequest&) {
        b->Release();
        a.reset();
        c = Store().Load<std::string>("resources/Pic/f.txt");
    });
    b->OnCompleted([&](AssetRequest&) { bCalls++; });
    Step();
    EXPECT_EQ(bCalls, 0);
    // Only c holds the asset now, as a and b gave up theirs in the callback.
    EXPECT_EQ(Store().ReferenceCount<std::string>("resources/Pic/f.txt"), 1);
    // A load requested during a delivery arrives in the following frame, not in the one under way.
    Step();
    ASSERT_TRUE(c->Succeeded());
    EXPECT_EQ(*c->Result(), "F");
}

TEST_F(AssetStoreTest, ReleasedWhileLoadingTheAssetIsNeverKept) {
    WriteContent("resources/Pic/g.txt", "G");
    auto h = Store().Load<std::string>("resources/Pic/g.txt");
    h->Release();
    // The count falls at once, without waiting for the load to finish.
    EXPECT_EQ(Store().ReferenceCount<std::string>("resources/Pic/g.txt"), 0);
    Step();
    EXPECT_EQ(h->Status(), AssetStatus::None);
    // Checked after the step, when a load finishing late could have put the asset back.
    EXPECT_EQ(Store().EntryCount(), 0u);
    // let go and asked for again before the completion: one load, delivered
    auto x = Store().Load<std::string>("resources/Pic/g.txt");
    x.reset();
    auto y = Store().Load<std::string>("resources/Pic/g.txt");
    Step();
    ASSERT_TRUE(y->Succeeded());
    EXPECT_EQ(*y->Result(), "G");
}

TEST_F(AssetStoreTest, ARoutineAwaitsAHandle) {
    WriteContent("resources/Config/tips.csv", "tip");
    SceneObject* o = SceneObject::Create("Host");
    Requester* r = o->AddComponent<Requester>();
    Step();  // frame 1
    r->StartCoroutine(AwaitText(r, "resources/Config/tips.csv"));
    // One step more than the wait needs, so a second resume would show up in the trace.
    Step(3);
    // asked in frame 1, completed at the end of frame 2, resumed in frame 3
    EXPECT_EQ(r->trace, (std::vector<std::string>{"asked@1", "resumed@3:tip"}));
}

TEST_F(AssetStoreTest, LoadersRunOnTheWorkerOnlyWhenMarkedThreadSafe) {
    WriteContent("resources/x.main", "");
    WriteContent("resources/x.work", "");
    // The bare key matches both x.main and x.work, and the requested type decides: its loader
    // knows only ".main".
    auto onMain = Store().Load<MainThreadAsset>("resources/x");
    auto onWorker = Store().Load<WorkerAsset>("resources/x.work");
    Step();
    ASSERT_TRUE(onMain->Succeeded()) << onMain->Error();
    ASSERT_TRUE(onWorker->Succeeded()) << onWorker->Error();
    // The test steps the world itself, so the main thread is the one this test runs on.
    EXPECT_EQ(onMain->Result()->loadedOn, std::this_thread::get_id());
    EXPECT_NE(onWorker->Result()->loadedOn, std::this_thread::get_id());
    EXPECT_FALSE(AssetStore::IsThreadSafeLoader(typeid(MainThreadAsset)));
    EXPECT_TRUE(AssetStore::IsThreadSafeLoader(typeid(std::string)));
}

TEST_F(AssetStoreTest, StoreAssetsAreTheResourcesCacheObjects) {
    WriteContent("resources/Config/levels.csv", "1,2");
    auto h = Store().Load<std::string>("resources/Config/levels.csv");
    Step();
    ASSERT_TRUE(h->Succeeded());
    // Resources takes the key relative to "resources" and without extension. Equal pointers mean
    // that the two ways of loading share one object, not two copies.
    EXPECT_EQ(Resources::Load<std::string>("Config/levels"), h->Result());
}

TEST_F(AssetStoreTest, HandlesOutliveTheirWorld) {
    WriteContent("resources/Pic/h.txt", "H");
    // Three handles meet the end of the world in different states: this one completed, the next
    // still loading, the last owned by a component.
    auto done = Store().Load<std::string>("resources/Pic/h.txt");
    Step();
    auto pending = Store().Load<std::string>("resources/Pic/h.txt");
    SceneObject* o = SceneObject::Create("Holder");
    o->AddComponent<Requester>()->held = Store().Load<std::string>("resources/Pic/h.txt");
    world.reset();  // the component lets its handle go while the store still runs
    // A load cut off by the shutdown ends as failed, so whoever waits for it gets an answer.
    EXPECT_EQ(pending->Status(), AssetStatus::Failed);
    EXPECT_EQ(pending->Error(), "the asset store shut down");
    // The handle itself keeps the asset alive, so the result outlasts the store that loaded it.
    EXPECT_EQ(*done->Result(), "H");
    // Releasing must still work with no store left to take the reference back.
    done->Release();
    pending->Release();
    EXPECT_EQ(done->Result(), nullptr);
    // Without a world the caller still gets a handle, already failed, and not a null pointer.
    auto orphan = Assets::Load<std::string>("resources/Pic/h.txt");
    EXPECT_EQ(orphan->Status(), AssetStatus::Failed);
    EXPECT_TRUE(log.Contains("without a world"));
}

TEST_F(AssetStoreTest, OnARealClockTheFrameDoesNotWaitForTheDisk) {
    // same test world, but stepped by a real clock
    world.reset();
    WorldConfig c = Config();
    // Under the virtual clock one step was enough for a load. With a real clock the number of
    // frames is open, hence the loop below.
    c.virtualClock = false;
    world = std::make_unique<World>(c);
    WriteContent("resources/Pic/r.txt", "R");
    auto h = Store().Load<std::string>("resources/Pic/r.txt");
    // The deadline turns a load that never completes into a failed test instead of a hang.
    auto end = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!h->IsDone() && std::chrono::steady_clock::now() < end) {
        Step();
        // The pause gives the disk read time to finish instead of spinning through frames.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(h->Succeeded()) << h->Error();
    EXPECT_EQ(*h->Result(), "R");
}
