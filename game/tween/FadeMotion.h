#pragma once
// FadeMotion: one alpha tween on the target, from `from` to `to`.

#include "game/tween/SimpleMotion.h"

class FadeMotion : public SimpleMotion {
public:
    float from = 1;
    float to = 1;

protected:
    void OnInitEffectHandle() override;
};
