#pragma once
// PlayTweenMotion: a motion that plays a designer-placed tween group and
// finishes with it. Stop does nothing.

#include "game/tween/BaseMotion.h"
#include "game/tween/VeskPlayTween.h"

#include "engine/core/Ref.h"

class PlayTweenMotion : public BaseMotion {
public:
    eng::Ref<VeskPlayTween> playTween;

    void OnPlayEffect(bool forward) override;

private:
    void OnTweenFinished() { EffectFinish(); }
};
