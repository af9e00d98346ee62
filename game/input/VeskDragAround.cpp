/*
 * Converts finger positions into angles around an anchor and counts the turns through zero. Begin
 * fixes a correction for the whole drag, and each move compares its corrected angle with the
 * previous one to find laps. Subclasses get the results through the angle handlers; begin and end
 * pass the finger's uncorrected angle, moves the corrected one.
 */
#include "game/input/VeskDragAround.h"

#include "game/core/VeskTool.h"
#include "game/input/TriggerSwitch.h"

#include "engine/reflect/Reg.h"

#include <cmath>

float VeskDragAround::AngleOf(eng::Vector2 fingerPos, float c) const {
    const eng::Vector3 w = GetWorldPos(fingerPos);
    const eng::Transform* a = aroundAnchor ? aroundAnchor.Get() : GetTransform();
    const eng::Vector3 p = a->Position();
    const float deg = VeskTool::Radian2Rotation(std::atan2(w.y - p.y, w.x - p.x));
    // atan2 gives -180 to 180, so a finger straight below reads -90 and wraps to 270. The offset
    // and c can push the sum out of range again, hence the second wrap.
    return VeskTool::RotationBetween360(VeskTool::RotationBetween360(deg) + offsetAngleZ - c);
}

void VeskDragAround::OnAwake() {
    VeskDragInput::OnAwake();
    if (!aroundAnchor) aroundAnchor = GetTransform();
}

void VeskDragAround::OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) {
    VeskDragInput::OnDragBeginHandle(fingerPos, startPos);
    const float angle0 = AngleOf(fingerPos, 0);
    // If the object shows 30 and is grabbed at 100, the correction is 70: the drag starts at 30,
    // and a finger at 110 reads 40.
    angleOffset = fixAngle ? angle0 - CurrentAngle() : 0;
    oldAngle = AngleOf(fingerPos, angleOffset);
    lapCount = 0;
    OnDragAngleBeginHandle(angle0, 0);
}

void VeskDragAround::OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) {
    VeskDragInput::OnDragMoveHandle(fingerPos, delta);
    currentAngle = AngleOf(fingerPos, angleOffset);
    if (currentAngle != lastAngle) {
        lastAngle = currentAngle;
        TriggerSwitch::TurnOn(OnDragingTrigger.Get());
    }
    if (oldAngle > 0) {
        // A step from 10 to 350 adds a lap and one from 350 to 10 takes it back. The wide gap
        // between the limits keeps ordinary steps, such as 80 to 100, from counting.
        if (oldAngle <= 90 && currentAngle >= 300) ++lapCount;
        else if (oldAngle >= 300 && currentAngle <= 90) --lapCount;
    }
    oldAngle = currentAngle;
    OnDragAngleMoveHandle(currentAngle, lapCount);
}

void VeskDragAround::OnDragEndHandle(eng::Vector2 fingerPos) {
    VeskDragInput::OnDragEndHandle(fingerPos);
    angleOffset = 0;
    OnDragAngleEndHandle(AngleOf(fingerPos, 0), lapCount);
}

ENG_REGISTER(VeskDragAround) {
    eng::Reg<VeskDragAround, VeskDragInput>("VeskDragAround")
        .Field("offsetAngleZ", &VeskDragAround::offsetAngleZ)
        .Field("aroundAnchor", &VeskDragAround::aroundAnchor)
        .Field("fixAngle", &VeskDragAround::fixAngle)
        .Field("OnDragingTrigger", &VeskDragAround::OnDragingTrigger);
}
