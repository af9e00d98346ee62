#pragma once
// SurfaceWordEffect: words swell to random sizes and settle. After each split
// every word is shown at scale 1. Turning on swells each word (after a random
// delay) to a random size while it stays opaque, then `duration` seconds after
// the last turn-on ReCoverNormal settles them back to 1 and, the first time
// only, passes the panel through `pass` (a FinishMission). Turning off fades
// the words out. The wait is a routine named "ReCoverNormal": a second turn-on
// restarts it, and it ends when the object is deactivated.
//
// Words get `fontSize`; columns step xDiffer × the language factor. Draws per
// word at turn-on: time, delay, size; at the settle: time; at turn-off: time,
// delay.

#include "game/text_effects/WordSingleSortEffect.h"

class SurfaceWordEffect : public WordSingleSortEffect {
public:
    int fontSize = 7;
    float duration = 2;
    eng::Ref<eng::Behaviour> pass;  // the panel's FinishMission; none: no panel is passed
    bool once = false;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void OnSplitEndHandle() override;
    void UpdateSplitWords() override;
    void ReCoverNormal();

private:
    eng::Routine WaitThenRecover(float seconds);
};
