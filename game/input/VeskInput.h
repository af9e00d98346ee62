#pragma once
// VeskInput: a VeskBaseInput that hears the engine's finger down, finger up and
// tap (eng::Gestures) while enabled, as selected by tapDown, tapUp and tap.
// Each admitted notice (input mode first, then the pick of target) switches on
// the non-empty triggers of its array in order, then calls its hook. The
// handlers themselves are what is subscribed, so an override hears the notice
// (and calls the base to keep the gate and the triggers).
//
//   notice        handler                  triggers       hook
//   finger down   Tapfold_OnFingerDown     downTriggers   OnTapDown(pos)
//   finger up     Tapfold_OnFingerUp       upTriggers     OnTapUp(pos, held)
//   tap           Tapfold_OnFingerTap      tapTriggers    OnTapClick(pos, count)

#include "game/input/VeskBaseInput.h"

#include <vector>

class VeskInput : public VeskBaseInput {
public:
    bool tap = true;
    bool tapDown = true;
    bool tapUp = true;
    // TriggerObjects (see TriggerSwitch.h)
    std::vector<eng::Ref<BaseObject>> tapTriggers;
    std::vector<eng::Ref<BaseObject>> downTriggers;
    std::vector<eng::Ref<BaseObject>> upTriggers;

    // Positions in screen pixels; held in seconds.
    virtual void Tapfold_OnFingerTap(int fingerIndex, eng::Vector2 fingerPos, int tapCount);
    virtual void Tapfold_OnFingerDown(int fingerIndex, eng::Vector2 fingerPos);
    virtual void Tapfold_OnFingerUp(int fingerIndex, eng::Vector2 fingerPos, float timeHeldDown);
    virtual void OnTapDown(eng::Vector2 /*fingerPos*/) {}
    virtual void OnTapUp(eng::Vector2 /*fingerPos*/, float /*timeHeldDown*/) {}
    virtual void OnTapClick(eng::Vector2 /*fingerPos*/, int /*tapCount*/) {}

    void InitEvents() override;
    void CleanEvents() override;

private:
    bool Admit(eng::Vector2 fingerPos);
};
