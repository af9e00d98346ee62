/*
 * Destroys a list of objects on either switch. Both handlers lead to the virtual DestoryTargets,
 * so a subclass can change the action for both at once.
 */
#include "game/level/scripting/DestoryTrigger.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"

void DestoryTrigger::OnAwake() {
    TriggerObject::OnAwake();
    // Set after the base OnAwake so that the base cannot overwrite them.
    multiTurnOn = true;
    multiTurnOff = true;
}

void DestoryTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    DestoryTargets();
}

void DestoryTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    DestoryTargets();
}

void DestoryTrigger::DestoryTargets() {
    // Destruction waits for the end of the frame, so the objects still exist while the loop runs;
    // empty entries are passed over.
    for (const auto& r : destoryTargets)
        if (eng::SceneObject* o = r.Get()) eng::Destroy(o);
}

ENG_REGISTER(DestoryTrigger) {
    eng::Reg<DestoryTrigger, TriggerObject>("DestoryTrigger")
        .Field("destoryTargets", &DestoryTrigger::destoryTargets)
        .Method("DestoryTargets", &DestoryTrigger::DestoryTargets)
        .Method("TurnOnHandle", &DestoryTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &DestoryTrigger::TurnOffHandle);
}
