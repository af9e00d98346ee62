#pragma once
// Handles of the asset store (engine/assets/AssetStore.h). A handle stands for one
// load request and holds one reference to its key until it is released: by
// Release(), by AssetStore::Release(asset), or when its last shared_ptr goes.
// Handles are AsyncOps, so a routine can `co_await handle;`. Main thread only.
//
//   auto h = Assets::Load<std::string>("resources/Config/tips.csv", this);
//   co_await h;                        // or h->OnCompleted(...)
//   if (h->Status() == AssetStatus::Succeeded) Use(*h->Result());
//   h->Release();                      // or let the handle go

#include "engine/scene/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace eng {

class AssetStore;
class Assets;
class Scene;

enum class AssetStatus {
    None,       // never requested, released, or dropped because its requester died
    Loading,    // waiting for its completion (never synchronous)
    Succeeded,  // the asset (or sub-scene) is there
    Failed,     // see Error()
};

class AssetRequest : public AsyncOp, public std::enable_shared_from_this<AssetRequest> {
public:
    AssetRequest() = default;
    AssetRequest(const AssetRequest&) = delete;
    AssetRequest& operator=(const AssetRequest&) = delete;
    // Gives the reference back when the handle still holds one.
    ~AssetRequest() override;

    // Finished one way or another: anything but Loading.
    bool IsDone() const override { return status != AssetStatus::Loading; }
    AssetStatus Status() const { return status; }
    bool Succeeded() const { return status == AssetStatus::Succeeded; }
    // The key (or scene name) as requested.
    const std::string& Key() const { return key; }
    // Why it failed or was dropped; empty otherwise.
    const std::string& Error() const { return error; }
    // 0..1; 1 once done.
    float Progress() const { return progress; }
    // The object that asked, when one was named (its death drops a pending completion).
    Ref<Object> Requester() const { return requester; }
    // True while the handle holds a reference to its key (loading or succeeded).
    bool HoldsReference() const { return holdsReference; }

    // Gives the reference back (once; later calls do nothing). The handle then reads
    // None and no longer shows the asset; the store drops the asset when this was
    // the last reference. A pending completion of this handle will not run.
    void Release();

    // Raised once on completion (success or failure), after Status() and the result
    // are set. Not raised for a released handle or a dead requester.
    Event<AssetRequest*> completed;
    // Runs fn at completion, or at once when the handle is already finished
    // (Succeeded or Failed).
    void OnCompleted(std::function<void(AssetRequest&)> fn);

protected:
    // The loaded asset, untyped; AssetHandle<T> shows it typed.
    std::shared_ptr<const void> asset;
    // The loaded sub-scene's handle (Scene::Handle), for SceneHandle.
    int sceneHandle = 0;

private:
    friend class AssetStore;
    friend class Assets;
    AssetStatus status = AssetStatus::None;
    std::string key;
    std::string error;
    float progress = 0;
    Ref<Object> requester;
    bool holdsReference = false;
    int64_t requestFrame = 0;
    uint64_t entryId = 0;
    std::weak_ptr<AssetStore*> store;
};

// A handle to an asset of type T (std::string, std::vector<std::uint8_t>,
// Template, and every type with a Resources loader).
template <class T>
class AssetHandle : public AssetRequest {
public:
    // The asset once Succeeded; nullptr before, after a failure and after release.
    std::shared_ptr<const T> Result() const { return std::static_pointer_cast<const T>(asset); }
};

// A handle to an additive sub-scene loaded by name.
class SceneHandle : public AssetRequest {
public:
    // The loaded scene while it is loaded and the handle holds it; else nullptr.
    // Looked up on every call: never keep the pointer across frames.
    Scene* Result() const;
};

} // namespace eng
