/*
 * Forwards this trigger's own on and off actions to a list of other triggers through one helper,
 * the passed flag being flipped by reverse, and can schedule its own switching off by method name.
 */
#include "game/level/scripting/PlayTriggers.h"

#include "game/core/VeskTool.h"

#include "engine/reflect/Reg.h"

void PlayTriggers::OnAwake() {
    TriggerObject::OnAwake();
    multiTurnOn = true;
    multiTurnOff = true;
}

void PlayTriggers::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    VeskTool::TurnTriggers(triggers, !reverse);
    if (autoTurnOff) {
        // With autoDelayTime 1, a second on-action at 0.6 s moves the off from 1.0 s to 1.6 s;
        // without the cancel the first pending call would still cut it short.
        CancelInvoke("TurnOff");
        Invoke("TurnOff", autoDelayTime);
    }
}

void PlayTriggers::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    VeskTool::TurnTriggers(triggers, reverse);
}

ENG_REGISTER(PlayTriggers) {
    eng::Reg<PlayTriggers, TriggerObject>("PlayTriggers")
        .Field("triggers", &PlayTriggers::triggers)
        .Field("reverse", &PlayTriggers::reverse)
        .Field("autoTurnOff", &PlayTriggers::autoTurnOff)
        .Field("autoDelayTime", &PlayTriggers::autoDelayTime)
        .Method("TurnOnHandle", &PlayTriggers::TurnOnHandle)
        .Method("TurnOffHandle", &PlayTriggers::TurnOffHandle);
}
