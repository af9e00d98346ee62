#pragma once
// ScaleMotion: one scale tween on the target, from fromScale to toScale.

#include "game/tween/SimpleMotion.h"

#include "engine/core/Math.h"

class ScaleMotion : public SimpleMotion {
public:
    eng::Vector3 fromScale{1};
    eng::Vector3 toScale{1};

protected:
    void OnInitEffectHandle() override;
};
