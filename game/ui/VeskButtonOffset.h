#pragma once
// VeskButtonOffset: moves the target by `hover` or `pressed` from its rest local position.

#include "game/ui/BaseVeskButtonEffect.h"

#include "engine/core/Math.h"

class VeskButtonOffset : public BaseVeskButtonEffect {
public:
    eng::Vector3 hover{0, 0, 0};
    eng::Vector3 pressed{2, -2, 0};
    eng::Vector3 mPos{0};

    void OnPressHandle(bool isPressed, bool isHover) override;
    void OnHoverHandle(bool isOver) override;

protected:
    void ReadRest(eng::Transform& t) override { mPos = t.LocalPosition(); }
    void BackToRest(eng::Transform& t) override;

private:
    void To(eng::Vector3 pos);
};
