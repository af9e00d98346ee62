#pragma once
// The asset store of the current world, for game code:
//   auto h = eng::Assets::Load<eng::Template>("resources/Windows/Option.template.json", this);
//   auto s = eng::Assets::LoadScene("LevelPanels", this);
// Without a world (or without its store) the handle comes back Failed at once.
// Contracts are those of AssetStore (engine/assets/AssetStore.h).

#include "engine/assets/AssetStore.h"

#include <memory>
#include <string>
#include <string_view>

namespace eng {

class Assets {
public:
    template <class T>
    static std::shared_ptr<AssetHandle<T>> Load(std::string_view key, Ref<Object> requester = nullptr) {
        if (AssetStore* s = AssetStore::Current()) return s->Load<T>(key, requester);
        auto h = std::make_shared<AssetHandle<T>>();
        FailWithoutStore(*h, key);
        return h;
    }
    static std::shared_ptr<SceneHandle> LoadScene(std::string_view sceneName, Ref<Object> requester = nullptr);
    // AssetStore::Release on the current world's store; false without one.
    static bool Release(const std::shared_ptr<const void>& asset);

private:
    static void FailWithoutStore(AssetRequest& h, std::string_view key);
};

} // namespace eng
