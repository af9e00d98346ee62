/*
 * Start asks the store for one scene handle per tile, and the progress queries poll those handles
 * on every call instead of keeping counters. OnDestroy gives the handles back.
 */
#include "engine/assets/WorldStreamer.h"

#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"

namespace eng {

void WorldStreamer::Start() {
    requested = true;
    AssetStore* store = AssetStore::Current();
    if (!store) return;
    for (const std::string& tile : tiles) {
        auto h = store->LoadScene(tile, this);
        // The callback captures a copy of the tile name and not the streamer, so it depends on
        // neither when it runs.
        h->OnCompleted([tile](AssetRequest& r) {
            if (!r.Succeeded()) Log::Warning("WorldStreamer: tile \"" + tile + "\" did not load: " + r.Error());
        });
        handles.push_back(std::move(h));
    }
}

float WorldStreamer::Progress() const {
    if (tiles.empty()) return 1;
    if (!requested) return 0;
    int done = 0;
    for (const auto& h : handles) done += h->IsDone() ? 1 : 0;
    // Divides by the tiles, not the handles: 3 finished of 4 gives 0.75.
    return (float)done / (float)tiles.size();
}

bool WorldStreamer::IsSetUp() const {
    if (!requested) return false;
    for (const auto& h : handles)
        if (!h->IsDone()) return false;
    return true;
}

int WorldStreamer::LoadedTileCount() const {
    int n = 0;
    // Success alone is not enough: the result must still be there.
    for (const auto& h : handles) n += h->Succeeded() && h->Result() ? 1 : 0;
    return n;
}

void WorldStreamer::OnDestroy() {
    for (auto& h : handles) h->Release();
    handles.clear();
}

ENG_REGISTER(WorldStreamer) {
    Reg<WorldStreamer, Behaviour>("WorldStreamer")
        .Field("tiles", &WorldStreamer::tiles)
        .Field("showLoadingScreen", &WorldStreamer::showLoadingScreen);
}

} // namespace eng
