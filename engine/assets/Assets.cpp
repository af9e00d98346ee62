/*
 * Forwards to the current world's store. Without one, a load still hands back a handle, already
 * failed, so the caller can read its status and error instead of testing for null.
 */
#include "engine/assets/Assets.h"

#include "engine/core/Log.h"

namespace eng {

void Assets::FailWithoutStore(AssetRequest& h, std::string_view key) {
    h.key = std::string(key);
    h.status = AssetStatus::Failed;
    h.error = "no asset store: there is no world";
    // A failed request counts as finished, so its progress reads full.
    h.progress = 1;
    Log::Error("Asset \"" + h.key + "\" requested without a world");
}

std::shared_ptr<SceneHandle> Assets::LoadScene(std::string_view sceneName, Ref<Object> requester) {
    if (AssetStore* s = AssetStore::Current()) return s->LoadScene(sceneName, requester);
    auto h = std::make_shared<SceneHandle>();
    FailWithoutStore(*h, sceneName);
    return h;
}

bool Assets::Release(const std::shared_ptr<const void>& asset) {
    AssetStore* s = AssetStore::Current();
    return s && s->Release(asset);
}

} // namespace eng
