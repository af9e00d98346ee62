/*
 * Drives two lists of scene objects in opposite directions from one trigger. The on and off
 * handlers run the base handler first and then meet in SetShow, which is also registered by name
 * and can be called without going through either handler.
 */
#include "game/level/scripting/ActiveObjtsTrigger.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"

void ActiveObjtsTrigger::OnAwake() {
    TriggerObject::OnAwake();
    // Written after the base OnAwake so that nothing the base sets there can replace them.
    multiTurnOn = true;
    multiTurnOff = true;
}

void ActiveObjtsTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    SetShow(true);
}

void ActiveObjtsTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    SetShow(false);
}

void ActiveObjtsTrigger::SetShow(bool isShow) {
    auto apply = [&](const std::vector<eng::Ref<eng::SceneObject>>& list, const char* field, bool active) {
        for (const auto& r : list) {
            if (eng::SceneObject* o = r.Get()) o->SetActive(active);
            else level::WarnOnce(warnedAbsent, this, "ActiveObjtsTrigger", std::string("an entry of ") + field + " is empty; skipped");
        }
    };
    // hidenTargets is applied second, so an object in both lists ends up inactive on on and active
    // on off. Both passes share warnedAbsent: an empty entry in either list uses up the single
    // warning.
    apply(showTargets, "showTargets", isShow);
    apply(hidenTargets, "hidenTargets", !isShow);
}

ENG_REGISTER(ActiveObjtsTrigger) {
    eng::Reg<ActiveObjtsTrigger, TriggerObject>("ActiveObjtsTrigger")
        .Field("showTargets", &ActiveObjtsTrigger::showTargets)
        .Field("hidenTargets", &ActiveObjtsTrigger::hidenTargets)
        .Method("SetShow", &ActiveObjtsTrigger::SetShow)
        .Method("TurnOnHandle", &ActiveObjtsTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &ActiveObjtsTrigger::TurnOffHandle);
}
