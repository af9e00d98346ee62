#pragma once
// The asynchronous asset store, one per world: assets by key and additive
// sub-scenes by name, reference counted. Game code reaches it through Assets
// (engine/assets/Assets.h) or AssetStore::Current().
//
// Keys are paths under the content root ("resources/Pic/panel3.png"); a key may
// leave out the extension, which is then taken from the type's Resources loader.
// A key that would leave the root fails. Any type with a Resources loader
// (Resources::RegisterLoader) can be loaded; the store registers std::string
// (text), std::vector<std::uint8_t> (raw bytes) and Template itself.
//
// Loads of one key and type share one load and one asset; each handle holds one
// reference, and the asset is dropped when the last one is released. A sub-scene
// is unloaded at the end of the frame in which its last handle is released.
//
// Timing: a request completes in the async-completion phase of a later frame,
// never inside the call; on the virtual clock always in the frame after the
// request (the store waits for its worker when needed), in a window as soon as
// the worker is done. Sub-scenes take as long as SceneManager's additive
// asynchronous load (two frames). Completions run in request order.
//
// Threads: file lookup and reading run on one worker thread, and so does
// decoding for types marked thread-safe (SetThreadSafeLoader); other loaders run
// on the main thread at completion. Everything else is main thread only.

#include "engine/assets/AssetRequest.h"
#include "engine/scene/World.h"

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

namespace eng {

class AssetWorker;
struct AssetJob;
class AsyncOperation;

class AssetStore : public WorldSystem {
public:
    explicit AssetStore(World& world);
    // Handles still loading read Failed ("the asset store shut down"); handles
    // outlive the store safely (their release then does nothing).
    ~AssetStore() override;

    // The store of the current world; nullptr without a world.
    static AssetStore* Current();

    // Starts loading key as a T. requester: when set and destroyed before the
    // completion, the completion is dropped (no callback) and the reference released.
    template <class T>
    std::shared_ptr<AssetHandle<T>> Load(std::string_view key, Ref<Object> requester = nullptr);
    // The same for a type known at run time; handle is a fresh AssetHandle<T> of that type.
    void Load(std::type_index type, std::string_view key, Ref<Object> requester, const std::shared_ptr<AssetRequest>& handle);

    // Loads the scene content/scenes/NAME.scene.json additively (activated on load).
    // Two loads of one name share one scene instance.
    std::shared_ptr<SceneHandle> LoadScene(std::string_view sceneName, Ref<Object> requester = nullptr);

    // Gives back one reference held for this asset (that of the oldest handle
    // holding it, which then reads None). False, with a warning, when the store
    // holds no reference to it.
    bool Release(const std::shared_ptr<const void>& asset);

    // References held now to key as a T / to a sub-scene (loading or loaded).
    int ReferenceCount(std::type_index type, std::string_view key) const;
    template <class T>
    int ReferenceCount(std::string_view key) const { return ReferenceCount(std::type_index(typeid(T)), key); }
    int SceneReferenceCount(std::string_view sceneName) const;
    // Keys (and sub-scenes) the store holds or is loading.
    size_t EntryCount() const { return entries.size(); }

    // Declares that the Resources loader of type may run on the worker thread
    // (it touches no world or main-thread state). Loaders are main-thread by default.
    static void SetThreadSafeLoader(std::type_index type, bool threadSafe = true);
    template <class T>
    static void SetThreadSafeLoader(bool threadSafe = true) { SetThreadSafeLoader(std::type_index(typeid(T)), threadSafe); }
    static bool IsThreadSafeLoader(std::type_index type);

    // Asks for Resources::UnloadUnusedAssets at the end of this frame; any number of
    // asks within one frame make one sweep (a level of 118 panel roots starting at once).
    void RequestUnusedSweep() { sweepRequested = true; }
    // Sweeps run so far (tests, tools).
    int64_t UnusedSweepCount() const { return sweeps; }

    void OnAsyncCompletions() override;
    void OnFrameEnd() override;

private:
    bool sweepRequested = false;
    int64_t sweeps = 0;
    friend class AssetRequest;
    enum class State { Loading, Loaded, Failed };
    struct Entry {
        uint64_t id = 0;
        std::string mapKey;  // type + key; empty once detached (a failed or stale entry)
        State state = State::Loading;
        std::vector<AssetRequest*> holders;  // handles holding a reference, in request order
        int64_t firstRequestFrame = 0;
        std::string error;
        // files
        std::shared_ptr<AssetJob> job;
        std::shared_ptr<const void> asset;
        // sub-scenes
        bool isScene = false;
        std::string sceneName;
        std::shared_ptr<AsyncOperation> sceneOp;
        int sceneHandle = 0;
    };

    void Begin(AssetRequest& h, std::string_view key, Ref<Object> requester);
    Entry& NewEntry(std::string mapKey);
    void FailEntry(Entry& e, std::string error);
    void Join(Entry& e, AssetRequest& h);
    bool FinishLoad(Entry& e);
    bool FinishSceneLoad(Entry& e);
    void Deliver(uint64_t entryId);
    void ReleaseRequest(AssetRequest& h);
    void Detach(Entry& e);
    void EraseEntry(uint64_t id);
    void UnloadReleasedScenes();
    static Scene* FindSceneByHandle(int handle);

    World& world;
    std::shared_ptr<AssetStore*> self;  // handles keep a weak_ptr to it
    std::map<uint64_t, std::unique_ptr<Entry>> entries;  // by id: request order
    std::unordered_map<std::string, uint64_t> byKey;
    std::set<uint64_t> attention;  // entries loading or with handles waiting for delivery
    uint64_t nextId = 1;
    std::vector<int> scenesToUnload;
    std::filesystem::path contentRoot;  // of the world, taken at the first request
    // last, so that it stops before the entries and their jobs go
    std::unique_ptr<AssetWorker> worker;
};

template <class T>
std::shared_ptr<AssetHandle<T>> AssetStore::Load(std::string_view key, Ref<Object> requester) {
    auto h = std::make_shared<AssetHandle<T>>();
    Load(std::type_index(typeid(T)), key, requester, h);
    return h;
}

} // namespace eng
