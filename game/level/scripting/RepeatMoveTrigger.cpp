/*
 * Places the object along world x from the game clock while on. The switching only flips canMove,
 * so turning off leaves the object where it is, and turning on again makes it jump to the place
 * for the current time.
 */
#include "game/level/scripting/RepeatMoveTrigger.h"

#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"

#include <cmath>

void RepeatMoveTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    canMove = true;
}

void RepeatMoveTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    canMove = false;
}

void RepeatMoveTrigger::Update() {
    if (!canMove) return;
    // Written as a negation so that NaN is refused as well.
    if (!(moveLength > 0)) {
        level::WarnOnce(warnedLength, this, "RepeatMoveTrigger", "moveLength is not above 0; nothing moves");
        return;
    }
    // At speed 5 and length 10, 3 s gives 15, which wraps to 5.
    double x = std::fmod(eng::Time::Seconds() * (double)speed, (double)moveLength);
    // fmod keeps the sign of its first operand, so a negative speed can give -3, which becomes 7.
    if (x < 0) x += moveLength;
    // A tiny negative remainder plus moveLength can round to moveLength itself, which lies outside
    // the half-open range.
    if (x >= moveLength) x = 0;
    eng::Transform* t = GetTransform();
    eng::Vector3 p = t->Position();
    p.x = (float)x;
    t->SetPosition(p);
}

ENG_REGISTER(RepeatMoveTrigger) {
    eng::Reg<RepeatMoveTrigger, TriggerObject>("RepeatMoveTrigger")
        .Field("moveLength", &RepeatMoveTrigger::moveLength)
        .Field("speed", &RepeatMoveTrigger::speed)
        .Method("TurnOnHandle", &RepeatMoveTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &RepeatMoveTrigger::TurnOffHandle);
}
