#pragma once
// RepeatMoveTrigger: while on, the object's world x is (game time x speed)
// wrapped into [0, moveLength) each frame; y and z stay. The place depends on
// the absolute game time, not on when it was switched on. A moveLength of 0 or
// less has no range to wrap into: logged once, nothing moves.

#include "game/level/scripting/TriggerObject.h"

class RepeatMoveTrigger : public TriggerObject {
public:
    float moveLength = 10;
    float speed = 5;
    bool canMove = false;  // state

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void Update() override;

private:
    bool warnedLength = false;
};
