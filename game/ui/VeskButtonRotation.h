#pragma once
// VeskButtonRotation: turns the target by the Euler angles `hover` or `pressed`
// (degrees) from its rest local rotation.

#include "game/ui/BaseVeskButtonEffect.h"

#include "engine/core/Math.h"

class VeskButtonRotation : public BaseVeskButtonEffect {
public:
    eng::Vector3 hover{0, 0, 0};
    eng::Vector3 pressed{0, 0, 0};
    eng::Quaternion mRot{1, 0, 0, 0};

    void OnPressHandle(bool isPressed, bool isHover) override;
    void OnHoverHandle(bool isOver) override;

protected:
    void ReadRest(eng::Transform& t) override { mRot = t.LocalRotation(); }
    void BackToRest(eng::Transform& t) override;

private:
    void To(eng::Vector3 euler);
};
