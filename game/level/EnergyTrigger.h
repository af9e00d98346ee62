#pragma once
// EnergyTrigger: a gauge filled by taps. Each accepted TurnOn (the tap) allows
// 0.3 s of filling (the delayed call "CancelFillEnergy"); while filling the
// fill group plays forward, otherwise it drains back. When energyFill reaches
// endPos: successdEffect on, finishTrigger on 0.5 s later ("PlayCarRunAnim"),
// clickArea off, fireEffect off, opAnimTrigger on; taps then do nothing.
// Missing parts are skipped, each logged once.

#include "game/level/FinishMission.h"
#include "game/level/scripting/PlayTweenTrigger.h"
#include "game/level/scripting/TriggerObject.h"
#include "game/tween/VeskPlayTween.h"

#include "engine/physics/BoxCollider2D.h"

class EnergyTrigger : public TriggerObject {
public:
    eng::Vector3 endPos{0};  // local position of the full gauge
    eng::Ref<eng::Transform> energyFill;
    eng::Ref<eng::BoxCollider2D> clickArea;
    eng::Ref<FinishMission> finishMission;  // kept for the level data; nothing reads it
    eng::Ref<VeskPlayTween> energyFillEffect;
    eng::Ref<PlayTweenTrigger> successdEffect;
    eng::Ref<TriggerObject> finishTrigger;
    eng::Ref<TriggerObject> fireEffect;
    eng::Ref<TriggerObject> opAnimTrigger;
    bool isRelease = true;  // kept for the level data; nothing reads it
    bool canFill = false;   // state
    bool isArrive = false;  // state

    void TurnOnHandle() override;
    void Update() override;
    void CancelFillEnergy() { canFill = false; }
    void PlayCarRunAnim();

private:
    bool warnedFill = false;
};
