#pragma once
// VeskButtonScale: scales the target to `hover` or `pressed` themselves (not
// relative to the rest scale), and back to the rest local scale.

#include "game/ui/BaseVeskButtonEffect.h"

#include "engine/core/Math.h"

class VeskButtonScale : public BaseVeskButtonEffect {
public:
    eng::Vector3 hover{1.1f, 1.1f, 1.1f};
    eng::Vector3 pressed{1.05f, 1.05f, 1.05f};
    eng::Vector3 mScale{1};

    void OnPressHandle(bool isPressed, bool isHover) override;
    void OnHoverHandle(bool isOver) override;

protected:
    void ReadRest(eng::Transform& t) override { mScale = t.LocalScale(); }
    void BackToRest(eng::Transform& t) override;

private:
    void To(eng::Vector3 scale);
};
