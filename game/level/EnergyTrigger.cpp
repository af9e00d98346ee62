/*
 * Turns taps into short filling windows and polls the gauge every frame until it stands at its end
 * position. A tap only raises canFill; Update drives the fill group and detects the arrival. Two
 * delayed calls, given by method name, close the window and start the finish.
 */
#include "game/level/EnergyTrigger.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"

void EnergyTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    // A tap during an open window is dropped, not added to it: with taps at 0 s and 0.2 s, filling
    // still ends at 0.3 s, and a later tap opens a new window.
    if (canFill || isArrive) return;
    canFill = true;
    CancelInvoke("CancelFillEnergy");
    Invoke("CancelFillEnergy", 0.3f);
}

void EnergyTrigger::PlayCarRunAnim() {
    if (TriggerObject* t = finishTrigger.Get()) t->TurnOn();
}

void EnergyTrigger::Update() {
    VeskPlayTween* fill = energyFillEffect.Get();
    if (canFill) {
        eng::Transform* gauge = energyFill.Get();
        if (!gauge) level::WarnOnce(warnedFill, this, "EnergyTrigger", "no energyFill; the gauge never arrives");
        if (gauge && gauge->LocalPosition() == endPos) {
            // Setting isArrive while clearing canFill makes this block run once and leaves the
            // fill group undriven in later frames. The forward Play below still runs in this
            // frame, since canFill was tested before.
            isArrive = true;
            canFill = false;
            if (PlayTweenTrigger* s = successdEffect.Get()) s->TurnOn();
            Invoke("PlayCarRunAnim", 0.5f);
            if (eng::BoxCollider2D* c = clickArea.Get()) c->SetEnabled(false);
            if (TriggerObject* f = fireEffect.Get()) f->TurnOff();
            if (TriggerObject* a = opAnimTrigger.Get()) a->TurnOn();
        }
        if (fill) fill->Play(true);
    } else if (!isArrive) {
        if (fill) fill->Play(false);
    }
}

ENG_REGISTER(EnergyTrigger) {
    eng::Reg<EnergyTrigger, TriggerObject>("EnergyTrigger")
        .Field("endPos", &EnergyTrigger::endPos)
        .Field("energyFill", &EnergyTrigger::energyFill)
        .Field("clickArea", &EnergyTrigger::clickArea)
        .Field("finishMission", &EnergyTrigger::finishMission)
        .Field("energyFillEffect", &EnergyTrigger::energyFillEffect)
        .Field("successdEffect", &EnergyTrigger::successdEffect)
        .Field("finishTrigger", &EnergyTrigger::finishTrigger)
        .Field("fireEffect", &EnergyTrigger::fireEffect)
        .Field("opAnimTrigger", &EnergyTrigger::opAnimTrigger)
        .Field("isRelease", &EnergyTrigger::isRelease)
        .Method("CancelFillEnergy", &EnergyTrigger::CancelFillEnergy)
        .Method("PlayCarRunAnim", &EnergyTrigger::PlayCarRunAnim)
        .Method("TurnOnHandle", &EnergyTrigger::TurnOnHandle);
}
