#pragma once
// PlaySoundTrigger: on plays audioID with fadeTime while the sound's panel is
// near (IsInCurItem) and ForceCancelTurnOn has not been called; off stops that
// play when its source still holds the clip, else every source of audioID (the
// pooled source may have been reused).
// IsInCurItem: true without mustPlayInStreamer; else true when that panel is in
// view or its index is less than 2 from the current panel's. It needs the
// streamed controller tagged "DragManager": without it (a classic level) the
// sound is not played, logged once; the trigger still switches.

#include "game/audio/AudioId.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/audio/AudioSource.h"

#include <memory>

class StripControllerView;

class PlaySoundTrigger : public TriggerObject {
public:
    AudioId audioID = AudioId::None;
    float fadeTime = -1;
    // The panel root (a StreamerParent) the sound belongs to; empty: anywhere.
    eng::Ref<eng::Component> mustPlayInStreamer;
    bool foceCancelTurnOn = false;
    eng::Ref<eng::AudioSource> curAudio;               // state
    std::shared_ptr<const eng::AudioClip> curClip;     // state

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void ForceCancelTurnOn() { foceCancelTurnOn = true; }
    bool IsInCurItem();

private:
    StripControllerView* DragManager();
    eng::Ref<eng::Component> dragManager;
    bool warnedNoStrip = false;
};
