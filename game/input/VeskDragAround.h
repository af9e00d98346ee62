#pragma once
// VeskDragAround: turns a one-finger drag into an angle around `aroundAnchor`
// (its own transform when empty): 0 with the finger to the right, 90 above,
// counter-clockwise, plus offsetAngleZ, in [0, 360). With fixAngle a drag
// continues from CurrentAngle instead of jumping to the finger. Turns through 0
// count laps: from at most 90 to at least 300 is +1 (clockwise), the reverse -1;
// a move from exactly 0 never counts.

#include "game/input/VeskDragInput.h"


class VeskDragAround : public VeskDragInput {
public:
    float offsetAngleZ = 0;
    eng::Ref<eng::Transform> aroundAnchor;
    bool fixAngle = true;
    eng::Ref<BaseObject> OnDragingTrigger;  // a TriggerObject (TriggerSwitch.h)

    float oldAngle = -1;
    int lapCount = 0;
    float angleOffset = 0;
    float lastAngle = 0, currentAngle = 0;

    virtual void OnDragAngleBeginHandle(float /*angle*/, int /*count*/) {}
    virtual void OnDragAngleMoveHandle(float /*angle*/, int /*count*/) {}
    virtual void OnDragAngleEndHandle(float /*angle*/, int /*count*/) {}
    // The angle the object shows now (0 in the base).
    virtual float CurrentAngle() const { return 0; }

    // The angle of a screen point with the correction c.
    float AngleOf(eng::Vector2 fingerPos, float c) const;

    void OnAwake() override;
    void OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) override;
    void OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) override;
    void OnDragEndHandle(eng::Vector2 fingerPos) override;
};
