#pragma once
// LoadingStreamer: the game's loading screen over the world streamers. It runs
// OnLoadingFinish (and so loadFinishHandle, when set) from its done step.

#include "game/level/UILoadingStreamer.h"

#include <functional>

class LoadingStreamer : public UILoadingStreamer {
public:
    std::function<void()> loadFinishHandle;

    void OnLoadingFinish(float value);
    void OnDoneHandle() override { OnLoadingFinish(FillAmount()); }
};
