#pragma once
// TransfromControl: a value in 0..1 (clamped) places `target` between moveFrom
// and moveTo and turns its z angle between startAngle and endAngle. The value
// always writes the local position, whatever worldSpace says; `value` and the
// four copy operations honour worldSpace. Without target it logs once.

#include "game/core/BaseObjControl.h"

class TransfromControl : public BaseObjControl {
public:
    eng::Ref<eng::Transform> target;
    bool worldSpace = false;
    eng::Vector3 moveFrom{0};
    eng::Vector3 moveTo{0};
    float startAngle = 0;  // degrees
    float endAngle = 0;    // degrees
    float testValue = 0;   // state: the last value applied

    void SetInterValue(float value) override;
    // The target's world (worldSpace) or local position; zero without target.
    eng::Vector3 value() const;
    void SetValue(eng::Vector3 v);
    void SetStartToCurrentValue() { moveFrom = value(); }
    void SetEndToCurrentValue() { moveTo = value(); }
    void SetCurrentValueToStart() { SetValue(moveFrom); }
    void SetCurrentValueToEnd() { SetValue(moveTo); }

private:
    bool warned = false;
};
