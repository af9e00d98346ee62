/*
 * Swaps the background music in two steps: a fade-out now and a delayed PlayBgm that starts the
 * new track. The handlers share that one delayed call, which on replaces and off cancels. canPlay
 * gates both handlers, but not direct calls to the other methods.
 */
#include "game/level/scripting/ChangeBGMTrigger.h"

#include "game/audio/AppMusic.h"
#include "game/core/AppView.h"

#include "engine/reflect/Reg.h"

void ChangeBGMTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (!canPlay) return;
    if (AppMusic::BgmId() != audioId) StopBgm();
    // Switching on again restarts the wait instead of queuing a second change.
    CancelInvoke("PlayBgm");
    // The delay covers the fade: stopTime 1 and delayTime 0.5 start the new track after 1.5
    // seconds.
    Invoke("PlayBgm", stopTime + delayTime);
}

void ChangeBGMTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    if (!canPlay) return;
    // Without this, a change still waiting would bring music back after the stop.
    CancelInvoke("PlayBgm");
    StopBgm();
}

void ChangeBGMTrigger::ChangeBgm(AudioId audio) { AppView::ChangeBgm((int)audio); }

void ChangeBGMTrigger::StopBgm() { AppMusic::StopBgm(stopTime); }

ENG_REGISTER(ChangeBGMTrigger) {
    eng::Reg<ChangeBGMTrigger, TriggerObject>("ChangeBGMTrigger")
        .Field("canPlay", &ChangeBGMTrigger::canPlay)
        .Field("audioId", &ChangeBGMTrigger::audioId)
        .Field("stopTime", &ChangeBGMTrigger::stopTime)
        .Field("delayTime", &ChangeBGMTrigger::delayTime)
        .Method("ChangeBgm", &ChangeBGMTrigger::ChangeBgm)
        .Method("PlayBgm", &ChangeBGMTrigger::PlayBgm)
        .Method("StopBgm", &ChangeBGMTrigger::StopBgm)
        .Method("TurnOnHandle", &ChangeBGMTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &ChangeBGMTrigger::TurnOffHandle);
}
