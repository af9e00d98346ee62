/*
 * Lets a handle give back its reference, run completion callbacks and find its scene. The store is
 * reached through a weak pointer, so a handle that outlives it still releases cleanly.
 */
#include "engine/assets/AssetRequest.h"

#include "engine/assets/AssetStore.h"
#include "engine/scene/World.h"

namespace eng {

AssetRequest::~AssetRequest() {
    if (!holdsReference) return;
    // The entry lists its holders as raw pointers, so this one must be removed before the memory
    // goes.
    if (auto s = store.lock()) (*s)->ReleaseRequest(*this);
}

void AssetRequest::Release() {
    if (auto s = store.lock()) {
        (*s)->ReleaseRequest(*this);
        return;
    }
    // the store is gone: just let go of what the handle shows
    holdsReference = false;
    if (status == AssetStatus::Succeeded) status = AssetStatus::None;
    asset.reset();
}

void AssetRequest::OnCompleted(std::function<void(AssetRequest&)> fn) {
    if (!fn) return;
    if (status == AssetStatus::Succeeded || status == AssetStatus::Failed) {
        fn(*this);
        return;
    }
    // A handle in state None drops fn without calling it.
    if (status == AssetStatus::Loading) completed.Add([fn = std::move(fn)](AssetRequest* r) { fn(*r); });
}

Scene* SceneHandle::Result() const {
    World* w = World::Current();
    if (!w || Status() != AssetStatus::Succeeded || sceneHandle == 0) return nullptr;
    for (Scene* s : w->LoadedScenes())
        if (s->Handle() == sceneHandle) return s;
    return nullptr;
}

} // namespace eng
