/*
 * Turns load requests into shared entries and hands out the results in a later frame. Load and
 * LoadScene join a handle to the entry of its key, or make one and start a worker job or an
 * additive scene load. OnAsyncCompletions then visits the entries listed in attention, finishes
 * those that are ready, and lets Deliver update the handles and raise their callbacks. Entries
 * point to their handles by raw pointer, so a handle has to leave through ReleaseRequest before it
 * dies. The worker is given jobs, not entries, which keeps the maps on the main thread.
 */
#include "engine/assets/AssetStore.h"

#include "engine/assets/AssetWorker.h"
#include "engine/core/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneManager.h"

#include <algorithm>
#include <filesystem>
#include <mutex>

namespace fs = std::filesystem;

namespace eng {
namespace {

struct ThreadSafeTypes {
    std::mutex mutex;
    std::unordered_map<std::type_index, bool> types;
};

// A function-local static is built on first use, so loaders that register during static
// initialization find it ready, whatever the order of the source files.
ThreadSafeTypes& SafeTypes() {
    static ThreadSafeTypes t;
    return t;
}

// Purely lexical: "Pic//./a.png" and "Pic/a.png" become one key, but "tips" and "tips.csv" stay
// two keys with an entry each, even if both lead to the same file.
std::string NormalKey(std::string_view key) { return fs::path(key).lexically_normal().generic_string(); }

// The type is part of the key, so one file loaded as text and as bytes makes two entries with two
// assets.
std::string TypeKey(std::type_index type, std::string_view normalKey) {
    return std::string(type.name()) + "|" + std::string(normalKey);
}

// Scenes share byKey with files; the prefix keeps the two kinds of key apart.
std::string SceneKey(std::string_view name) { return "scene|" + std::string(name); }

// What Resources::Resolve refuses without looking at the disk. The disk check (links
// that lead outside) runs on the worker, so a request costs the main thread no
// system calls.
bool LexicallyRefused(std::string_view key) {
    if (key.empty() || key.front() == '/' || key.find('\0') != std::string_view::npos ||
        key.find('\\') != std::string_view::npos)
        return true;
    // Whole path parts are compared, so "a..b/c.txt" passes while "a/../c.txt" does not.
    for (const auto& part : fs::path(key))
        if (part == "..") return true;
    return false;
}

// A requester marked for destruction gets no further steps, so no completion either.
bool RequesterGone(const AssetRequest& h) {
    Ref<Object> r = h.Requester();
    Object* o = r.Get();
    return r.IsDangling() || (o && o->IsDestroyRequested());
}

} // namespace

AssetStore::AssetStore(World& w)
    : world(w), self(std::make_shared<AssetStore*>(this)), worker(std::make_unique<AssetWorker>()) {}

AssetStore::~AssetStore() {
    // Joins the worker thread first: a running job ends, queued ones are dropped, and nothing
    // loads while the entries go.
    worker.reset();
    for (auto& [id, e] : entries)
        for (AssetRequest* h : e->holders) {
            // Handles that had succeeded keep their status and asset. Those still loading turn
            // Failed, without their completed event being raised.
            if (h->status == AssetStatus::Loading) {
                h->status = AssetStatus::Failed;
                h->error = "the asset store shut down";
                h->progress = 1;
            }
            h->holdsReference = false;
        }
    // From here on the handles' weak pointers no longer lock, so a late Release stays within the
    // handle.
    self.reset();
}

AssetStore* AssetStore::Current() {
    World* w = World::Current();
    return w ? w->GetSystem<AssetStore>() : nullptr;
}

void AssetStore::SetThreadSafeLoader(std::type_index type, bool threadSafe) {
    auto& t = SafeTypes();
    std::lock_guard lock(t.mutex);
    t.types[type] = threadSafe;
}

bool AssetStore::IsThreadSafeLoader(std::type_index type) {
    auto& t = SafeTypes();
    std::lock_guard lock(t.mutex);
    auto it = t.types.find(type);
    return it != t.types.end() && it->second;
}

// ---- requests ---------------------------------------------------------------

void AssetStore::Begin(AssetRequest& h, std::string_view key, Ref<Object> requester) {
    if (h.holdsReference) ReleaseRequest(h);  // a handle reused for a new request
    h.key = std::string(key);
    h.requester = requester;
    h.requestFrame = world.TimeNow().frameCount;
    // Begin only prepares the handle. The caller must Join it to an entry afterwards, or no
    // completion would ever reach it.
    h.store = self;
    h.status = AssetStatus::Loading;
    h.progress = 0;
    h.error.clear();
    h.asset.reset();
    h.sceneHandle = 0;
    h.holdsReference = true;
}

AssetStore::Entry& AssetStore::NewEntry(std::string mapKey) {
    auto e = std::make_unique<Entry>();
    e->id = nextId++;
    e->mapKey = std::move(mapKey);
    // An entry with an empty key stays out of byKey, so no later request can join it.
    if (!e->mapKey.empty()) byKey[e->mapKey] = e->id;
    // The Entry lives on the heap, so this reference stays valid when the unique_ptr moves into
    // the map and when the map grows.
    Entry& ref = *e;
    attention.insert(ref.id);
    entries.emplace(ref.id, std::move(e));
    return ref;
}

void AssetStore::Join(Entry& e, AssetRequest& h) {
    e.holders.push_back(&h);
    h.entryId = e.id;
    // Needed even for a loaded entry: a handle that joins in frame 12 gets the finished asset
    // through Deliver in frame 13, not inside its Load call.
    attention.insert(e.id);
    // Revives a job that was given up. If the worker has already passed over it, FinishLoad sees
    // skipped and runs it again.
    if (e.job) e.job->abandoned = false;
}

// The holders stay on the entry; Deliver passes the error on to them and then removes the entry.
void AssetStore::FailEntry(Entry& e, std::string error) {
    e.state = State::Failed;
    e.error = std::move(error);
    e.job.reset();
    e.sceneOp.reset();
    Detach(e);  // a later request tries again
    Log::Warning("Asset load failed: " + e.error);
}

void AssetStore::Detach(Entry& e) {
    if (e.mapKey.empty()) return;
    auto it = byKey.find(e.mapKey);
    // The id is compared so that a newer entry under the same key would keep its place.
    if (it != byKey.end() && it->second == e.id) byKey.erase(it);
    e.mapKey.clear();
}

// Any reference to the entry is dead after this. Its id may remain in attention, where
// OnAsyncCompletions discards it on the next pass.
void AssetStore::EraseEntry(uint64_t id) {
    auto it = entries.find(id);
    if (it == entries.end()) return;
    Detach(*it->second);
    entries.erase(it);
}

void AssetStore::Load(std::type_index type, std::string_view key, Ref<Object> requester,
                      const std::shared_ptr<AssetRequest>& handle) {
    if (!handle) return;
    Begin(*handle, key, requester);
    // A refused request gets a keyless entry of its own, so its failure arrives through Deliver in
    // a later frame like any other result.
    auto fail = [&](std::string why) {
        Entry& e = NewEntry({});
        Join(e, *handle);
        e.firstRequestFrame = handle->requestFrame;
        FailEntry(e, std::move(why));
    };
    if (LexicallyRefused(key) && !Resources::Resolve(key))  // Resolve logs why
        return fail("refused key \"" + std::string(key) + "\": not a path inside the content root");
    auto extensions = Resources::LoaderExtensions(type);
    if (!extensions) return fail("no loader for the type of \"" + std::string(key) + "\" (" + type.name() + ")");

    std::string normal = NormalKey(key);
    std::string mapKey = TypeKey(type, normal);
    // The entry found is loading or loaded, since FailEntry takes failed ones out of byKey.
    if (auto it = byKey.find(mapKey); it != byKey.end()) {
        Join(*entries.at(it->second), *handle);
        return;
    }
    Entry& e = NewEntry(mapKey);
    e.firstRequestFrame = handle->requestFrame;
    auto job = std::make_shared<AssetJob>(type);
    if (contentRoot.empty()) contentRoot = Resources::ContentRoot();
    job->root = contentRoot;
    job->key = normal;
    job->extensions = std::move(*extensions);
    job->loadOnWorker = IsThreadSafeLoader(type);
    e.job = job;
    Join(e, *handle);
    // Posted last, because the worker reads root, key, extensions and loadOnWorker without a lock;
    // they must be set before the queue hands the job over.
    worker->Post(std::move(job));
}

std::shared_ptr<SceneHandle> AssetStore::LoadScene(std::string_view sceneName, Ref<Object> requester) {
    auto h = std::make_shared<SceneHandle>();
    Begin(*h, sceneName, requester);
    std::string name(sceneName);
    if (auto it = byKey.find(SceneKey(name)); it != byKey.end()) {
        Entry& e = *entries.at(it->second);
        // unloaded behind the store's back (a single scene load, say): load it anew
        if (e.state == State::Loaded && !FindSceneByHandle(e.sceneHandle)) {
            // The old entry lives on for its own holders. When they release it, its scene handle
            // matches no loaded scene and the unload is skipped.
            Detach(e);
        } else {
            Join(e, *h);
            return h;
        }
    }
    Entry& e = NewEntry(SceneKey(name));
    e.isScene = true;
    e.sceneName = name;
    e.firstRequestFrame = h->requestFrame;
    // Joined before the load starts, so that the failure below already has a holder to be
    // delivered to.
    Join(e, *h);
    e.sceneOp = SceneManager::LoadSceneAsync(name, LoadSceneMode::Additive);
    if (!e.sceneOp) {
        FailEntry(e, "scene \"" + name + "\" does not exist");
        return h;
    }
    // The scene just built for this operation is the newest of its name when the
    // operation's completion is raised, right after it was installed.
    std::weak_ptr<AssetStore*> link = self;
    uint64_t id = e.id;
    // Captures the weak link and the id instead of pointers, since the store or the entry may be
    // gone when the operation completes.
    e.sceneOp->completed.Add([link, id, name](AsyncOperation* op) {
        auto s = link.lock();
        if (!s || op->Failed()) return;
        AssetStore& store = **s;
        auto it = store.entries.find(id);
        if (it == store.entries.end()) return;
        // Takes the highest handle of that name: with "Cave" loaded as 3 and 7 it picks 7. If none
        // is found it stays 0, which FinishSceneLoad treats as a failed load.
        int newest = 0;
        for (Scene* sc : store.world.LoadedScenes())
            if (sc->Name() == name) newest = std::max(newest, sc->Handle());
        it->second->sceneHandle = newest;
    });
    return h;
}

// ---- release ----------------------------------------------------------------

void AssetStore::ReleaseRequest(AssetRequest& h) {
    // Makes a second release harmless, and also covers failed handles, which gave up their
    // reference in Deliver.
    if (!h.holdsReference) return;
    h.holdsReference = false;
    h.status = AssetStatus::None;
    h.asset.reset();
    auto it = entries.find(h.entryId);
    if (it == entries.end()) return;
    Entry& e = *it->second;
    e.holders.erase(std::remove(e.holders.begin(), e.holders.end(), &h), e.holders.end());
    if (!e.holders.empty()) return;
    switch (e.state) {
    case State::Loading:
        // the completion finds nobody and drops the asset (or unloads the scene)
        if (e.job) e.job->abandoned = true;
        break;
    case State::Loaded:
        // Only queued here; UnloadReleasedScenes does the unloading, so a release inside a
        // callback does not tear down a scene on the spot.
        if (e.isScene) scenesToUnload.push_back(e.sceneHandle);
        EraseEntry(e.id);
        break;
    case State::Failed: EraseEntry(e.id); break;
    }
}

bool AssetStore::Release(const std::shared_ptr<const void>& asset) {
    if (asset)
        for (auto& [id, e] : entries) {
            if (e->isScene || e->state != State::Loaded || e->asset != asset) continue;
            for (AssetRequest* h : e->holders)
                if (h->status == AssetStatus::Succeeded) {
                    // ReleaseRequest may erase the entry and changes the holder list, so both
                    // loops must be left at once.
                    ReleaseRequest(*h);
                    return true;
                }
        }
    Log::Warning("Asset release: the asset store holds no reference to this asset");
    return false;
}

// Gives 0 for an entry whose handles all left while it was loading, although EntryCount still
// includes it.
int AssetStore::ReferenceCount(std::type_index type, std::string_view key) const {
    auto it = byKey.find(TypeKey(type, NormalKey(key)));
    return it == byKey.end() ? 0 : (int)entries.at(it->second)->holders.size();
}

int AssetStore::SceneReferenceCount(std::string_view sceneName) const {
    auto it = byKey.find(SceneKey(sceneName));
    return it == byKey.end() ? 0 : (int)entries.at(it->second)->holders.size();
}

// ---- completion ---------------------------------------------------------------

void AssetStore::OnAsyncCompletions() {
    UnloadReleasedScenes();
    // only entries with work to do, in request order
    std::vector<uint64_t> ids(attention.begin(), attention.end());
    for (uint64_t id : ids) {
        auto it = entries.find(id);
        if (it == entries.end()) {
            attention.erase(id);
            continue;
        }
        Entry& e = *it->second;
        if (e.state == State::Loading) {
            bool finished = e.isScene ? FinishSceneLoad(e) : FinishLoad(e);
            if (!finished) continue;
            // Finishing erases an entry that nobody holds any more, which leaves e dangling.
            if (!entries.count(id)) {
                attention.erase(id);
                continue;
            }
        }
        Deliver(id);
        it = entries.find(id);
        // Handles that joined in this very frame are still Loading, so their entry must be visited
        // again in the next one.
        bool waiting = it != entries.end() &&
                       std::any_of(it->second->holders.begin(), it->second->holders.end(),
                                   [](const AssetRequest* h) { return h->status == AssetStatus::Loading; });
        if (!waiting) attention.erase(id);
    }
    UnloadReleasedScenes();  // sub-scenes whose load finished for nobody
}

void AssetStore::OnFrameEnd() {
    if (!sweepRequested) return;
    // Cleared before the sweep, so that a request made during it counts for the next frame end.
    sweepRequested = false;
    ++sweeps;
    Resources::UnloadUnusedAssets();
}

// Returns false while the load is still under way, and true once the entry is loaded, failed or
// erased.
bool AssetStore::FinishLoad(Entry& e) {
    // A request made in frame 10 finishes in frame 11 at the earliest, even if the worker was done
    // at once.
    if (world.TimeNow().frameCount <= e.firstRequestFrame) return false;
    AssetJob& job = *e.job;
    if (!job.Ready()) {
        // the virtual clock must not depend on how fast the disk is
        if (!world.Config().virtualClock) return false;
        job.Wait();
    }
    if (e.holders.empty()) {
        EraseEntry(e.id);  // released while loading: the asset is never kept
        return true;
    }
    if (job.skipped) {
        // abandoned and wanted again after the worker had passed it: load it now
        job.skipped = false;
        // With this off, Run only looks up the file, and the load happens below on the main
        // thread.
        job.loadOnWorker = false;
        job.Run();
    }
    // Copied out because resetting e.job, here or in FailEntry, may destroy the job.
    std::shared_ptr<const void> asset = job.asset;
    std::string error = job.error;
    // Runs loaders that are not thread-safe. One that already failed on the worker is not tried
    // again, and without a file the lookup error stands.
    if (!asset && !job.loadOnWorker && !job.file.empty()) asset = LoadAssetFile(job.type, job.file, job.fileKey, error);
    if (!asset) {
        FailEntry(e, error.empty() ? "\"" + job.key + "\" could not be loaded" : error);
        return true;
    }
    e.job.reset();
    e.state = State::Loaded;
    e.asset = std::move(asset);
    return true;
}

bool AssetStore::FinishSceneLoad(Entry& e) {
    if (!e.sceneOp->IsDone()) {
        for (AssetRequest* h : e.holders) h->progress = e.sceneOp->Progress();
        return false;
    }
    if (world.TimeNow().frameCount <= e.firstRequestFrame) return false;
    if (e.sceneOp->Failed() || e.sceneHandle == 0) {
        FailEntry(e, "scene \"" + e.sceneName + "\" could not be loaded");
        return true;
    }
    e.sceneOp.reset();
    // A scene released during its load is installed all the same, so it has to be queued for
    // unloading.
    if (e.holders.empty()) {
        scenesToUnload.push_back(e.sceneHandle);
        EraseEntry(e.id);
        return true;
    }
    e.state = State::Loaded;
    return true;
}

void AssetStore::Deliver(uint64_t entryId) {
    int64_t frame = world.TimeNow().frameCount;
    // Strong references keep the handles alive through the callbacks, even if a callback drops the
    // last outside one.
    std::vector<std::shared_ptr<AssetRequest>> finished;
    Entry* e = entries.at(entryId).get();
    // The loop takes handles out of e->holders, so it walks a copy.
    std::vector<AssetRequest*> snapshot = e->holders;
    for (AssetRequest* h : snapshot) {
        if (h->status != AssetStatus::Loading || frame <= h->requestFrame) continue;
        if (RequesterGone(*h)) {
            // ReleaseRequest leaves the error alone, so a dropped handle reads None but still
            // tells why.
            h->error = "its requester was destroyed before the load completed";
            ReleaseRequest(*h);
            auto it = entries.find(entryId);
            if (it == entries.end()) break;  // that was the last reference
            // Looked up again because the release above may have erased the entry.
            e = it->second.get();
            continue;
        }
        h->progress = 1;
        if (e->state == State::Loaded) {
            h->status = AssetStatus::Succeeded;
            h->asset = e->asset;
            h->sceneHandle = e->sceneHandle;
        } else {
            h->status = AssetStatus::Failed;
            h->error = e->error;
            // A failed handle holds nothing from here on, so its later release or destruction has
            // no effect on the store.
            h->holdsReference = false;
            e->holders.erase(std::remove(e->holders.begin(), e->holders.end(), h), e->holders.end());
        }
        // Gives nothing for a handle that no shared_ptr owns; such a handle gets its status but no
        // event.
        if (auto sp = h->weak_from_this().lock()) finished.push_back(std::move(sp));
    }
    // Erased without Detach, since a failed entry has already left byKey.
    if (auto it = entries.find(entryId); it != entries.end() && it->second->state == State::Failed && it->second->holders.empty())
        entries.erase(it);
    // Callbacks last: they may load, release or destroy anything.
    for (auto& h : finished) {
        if (h->status == AssetStatus::None) continue;  // released by an earlier callback
        // Checked a second time because an earlier callback may have destroyed this requester.
        if (RequesterGone(*h)) {
            if (h->holdsReference) {
                h->error = "its requester was destroyed before the load completed";
                ReleaseRequest(*h);
            }
            continue;
        }
        h->completed.Raise(h.get());
    }
}

// ---- sub-scenes -----------------------------------------------------------------

Scene* AssetStore::FindSceneByHandle(int handle) {
    World* w = World::Current();
    if (!w || handle == 0) return nullptr;
    for (Scene* s : w->LoadedScenes())
        if (s->Handle() == handle) return s;
    return nullptr;
}

void AssetStore::UnloadReleasedScenes() {
    if (scenesToUnload.empty()) return;
    std::vector<int> handles;
    // Swapped out first, so that handles released while a scene unloads queue up for the next call
    // instead of changing the list being walked.
    handles.swap(scenesToUnload);
    for (int handle : handles)
        if (Scene* s = FindSceneByHandle(handle)) {
            // what SceneManager::UnloadScene does, for this very instance rather than the first of its name
            world.UnloadScene(s);
            SceneManager::SceneUnloaded().Raise(s);
        }
}

namespace {
[[maybe_unused]] const bool registered = [] {
    // Gives World the factory for the store; Current() later finds the instance by its type.
    World::RegisterSystem(500, [](World& w) { return std::make_unique<AssetStore>(w); });
    return true;
}();
} // namespace

} // namespace eng
