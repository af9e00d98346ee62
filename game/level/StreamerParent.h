#pragma once
// StreamerParent: a panel root of the streamed level ("[Streamer]Item (i)"),
// carrying the panel's index (set by the layout). When it starts it appends to
// the enter list of the first enabled receiver on the root or its active
// descendants a call that switches the music to audioId (None switches nothing),
// and it asks for a sweep of unused assets; so does its destruction. Sweeps
// asked within one frame run once at its end.

#include "game/audio/AudioId.h"
#include "game/audio/StripViews.h"
#include "game/core/BaseObject.h"

class StreamerParent : public BaseObject, public StripPanelView {
public:
    int id = 0;  // the panel's index on the strip
    AudioId audioId = AudioId::None;

    int PanelId() const override { return id; }

    // True when the device's memory not in use is below 10^8 bytes.
    static bool IsLowMemory();
    static constexpr long long LowMemoryBytes = 100000000;

    // Authoring: the name becomes "[Streamer]" + the last "-"-separated piece.
    void ReName();

    void OnStart() override;
    void OnDestroy() override;
};
