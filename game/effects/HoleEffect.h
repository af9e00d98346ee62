#pragma once
// HoleEffect: a screen switch played by a tween group (playTween). Playing shows
// the effect's object and plays the group forward (isForward) or backward; the
// effect finishes when the group does. The object stays shown afterwards.

#include "game/effects/BaseVeskEffect.h"

#include "engine/core/Ref.h"

class VeskPlayTween;

class HoleEffect : public BaseVeskEffect {
public:
    eng::Ref<VeskPlayTween> playTween;
    bool isForward = false;
    // Set once the finish callback is in the group's list.
    bool addListenered = false;

    // Activates or deactivates the effect's own object.
    void Show(bool show);
    // The group's finish callback.
    void OnEffectFinished();

protected:
    // Without a tween group the effect finishes at once, with a warning.
    void OnPlayHandle() override;
    // Stops the group and puts its tweens back at their beginning.
    void OnStopHandle() override;
};
