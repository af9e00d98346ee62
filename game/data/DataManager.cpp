/*
 * Creates the default and cloud stores on first use and hands out references to them.
 */
#include "game/data/DataManager.h"

#include "game/data/ICloudManager.h"
#include "game/data/SaveDataForICloud.h"
#include "game/data/SaveDataForPrefkeep.h"

namespace {

// A function-local static, so the pointer exists even when another file's static initialiser asks
// for it.
std::unique_ptr<Veskgame::BaseSaveData>& DefaultStore() {
    static std::unique_ptr<Veskgame::BaseSaveData> store;
    return store;
}

std::unique_ptr<Veskgame::BaseSaveData>& CloudStore() {
    static std::unique_ptr<Veskgame::BaseSaveData> store;
    return store;
}

} // namespace

Veskgame::BaseSaveData& DataManager::Default() {
    auto& s = DefaultStore();
    if (!s) s = std::make_unique<Veskgame::SaveDataForPrefkeep>("");
    return *s;
}

void DataManager::SetDefault(std::unique_ptr<Veskgame::BaseSaveData> store) { DefaultStore() = std::move(store); }

Veskgame::BaseSaveData& DataManager::iCloud() {
    // Asked on every call, so the answer may change between Default and the cloud store during a
    // run.
    if (!ICloudManager::IcloudAllowd()) return Default();
    auto& s = CloudStore();
    if (!s) s = std::make_unique<Veskgame::SaveDataForICloud>("");
    return *s;
}
