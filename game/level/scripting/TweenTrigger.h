#pragma once
// TweenTrigger: plays single tweens with its switching.
//   on:  with isturnOffReverse Play(!isReverse); else isReverse stops; else forward.
//   off: with isturnOffReverse Play(isReverse); else stops.
// Absent tweens are skipped.

#include "game/level/scripting/TriggerObject.h"
#include "game/tween/VeskTweener.h"

#include <vector>

class TweenTrigger : public TriggerObject {
public:
    std::vector<eng::Ref<VeskTweener>> tweeners;
    bool isturnOffReverse = false;
    bool isReverse = false;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
};
