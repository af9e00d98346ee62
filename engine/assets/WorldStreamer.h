#pragma once
// WorldStreamer: a world cut into scene tiles, loaded additively through the
// asset store when the streamer starts and unloaded when it goes. It reports
// its loading progress (tiles finished / tiles, 0..1; 1 with no tiles) and
// whether its first set-up is done (every tile finished, loaded or failed). A
// tile that fails is a warning and counts as finished, so a loading screen over
// it still closes. `loadingScreen` and `showLoadingScreen` are for the screen
// that shows the progress; the streamer only keeps them.

#include "engine/assets/AssetRequest.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

#include <memory>
#include <string>
#include <vector>

namespace eng {

class WorldStreamer : public Behaviour {
public:
    std::vector<std::string> tiles;  // scene names (content/scenes/NAME.scene.json)
    Ref<Object> loadingScreen;
    bool showLoadingScreen = false;

    float Progress() const;
    bool IsSetUp() const;
    // Tiles loaded and alive now.
    int LoadedTileCount() const;

    void Start() override;
    void OnDestroy() override;

private:
    std::vector<std::shared_ptr<SceneHandle>> handles;
    bool requested = false;  // Start ran and asked for the tiles
};

} // namespace eng
