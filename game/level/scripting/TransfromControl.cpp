/*
 * Maps one slider-like value onto a transform's local position and z angle, and copies positions
 * between the target and the two end points. SetInterValue does the blending, while value and
 * SetValue serve the inline copy operations of the header. Both paths share moveFrom and moveTo,
 * so copying the current position into an end point changes the next blend.
 */
#include "game/level/scripting/TransfromControl.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"

#include <algorithm>

void TransfromControl::SetInterValue(float v) {
    // The base receives the value before clamping.
    BaseObjControl::SetInterValue(v);
    v = std::clamp(v, 0.0f, 1.0f);
    // Stored ahead of the target check, so it is updated even when nothing can move.
    testValue = v;
    eng::Transform* t = target.Get();
    if (!t) {
        level::WarnOnce(warned, this, "TransfromControl", "no target; nothing moves");
        return;
    }
    // Linear blend: from x 2 to x 6, a value of 0.25 gives 3.
    t->SetLocalPosition(moveFrom + (moveTo - moveFrom) * v);
    eng::Vector3 e = t->LocalEulerAngles();
    // The angles are blended as plain numbers, not along the shorter arc: 350 to 10 at 0.5 gives
    // 180.
    e.z = startAngle + v * (endAngle - startAngle);
    t->SetLocalEulerAngles(e);
}

eng::Vector3 TransfromControl::value() const {
    const eng::Transform* t = target.Get();
    if (!t) return eng::Vector3(0);
    return worldSpace ? t->Position() : t->LocalPosition();
}

void TransfromControl::SetValue(eng::Vector3 v) {
    eng::Transform* t = target.Get();
    if (!t) return;
    if (worldSpace) t->SetPosition(v);
    else t->SetLocalPosition(v);
}

ENG_REGISTER(TransfromControl) {
    eng::Reg<TransfromControl, BaseObjControl>("TransfromControl")
        .Field("target", &TransfromControl::target)
        .Field("worldSpace", &TransfromControl::worldSpace)
        .Field("moveFrom", &TransfromControl::moveFrom)
        .Field("moveTo", &TransfromControl::moveTo)
        .Field("startAngle", &TransfromControl::startAngle)
        .Field("endAngle", &TransfromControl::endAngle)
        .Method("SetInterValue", &TransfromControl::SetInterValue)
        .Method("SetStartToCurrentValue", &TransfromControl::SetStartToCurrentValue)
        .Method("SetEndToCurrentValue", &TransfromControl::SetEndToCurrentValue)
        .Method("SetCurrentValueToStart", &TransfromControl::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TransfromControl::SetCurrentValueToEnd);
}
