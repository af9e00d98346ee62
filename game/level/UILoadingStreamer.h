#pragma once
// UILoadingStreamer: a loading screen over world streamers. Every frame while it
// is active the bar (progressImg's fill) shows the streamers' mean progress;
// once every streamer has finished its first set-up and the mean reaches 1 it
// runs onDone and OnDoneHandle, and hides itself at the end of that frame, so
// completion is reported once per showing. With no streamers it logs
// "No streamer Attached" (once per showing) and never completes.

#include "game/core/EventDelegate.h"

#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"

#include <vector>

namespace eng {
class Image;
class WorldStreamer;
}

class UILoadingStreamer : public eng::Behaviour {
public:
    std::vector<eng::Ref<eng::WorldStreamer>> streamers;
    eng::Ref<eng::Image> progressImg;
    EventDelegate::List onDone;

    float FillAmount() const { return fillAmount; }
    void SetFillAmount(float value);
    void Show();

    virtual void OnShowHandle() {}
    virtual void OnProgressUpdateHandle() {}
    virtual void OnDoneHandle() {}
    virtual void OnCloseHandle() {}

    void Awake() override;
    void Update() override;

private:
    eng::Routine Close();
    float fillAmount = 0;
    float oldFillAmount = 0;
    bool warnedNone = false;
};
