#pragma once
// TriggerObject: the unit of level scripting, switched on and off. TurnOn is
// accepted when CanTurnOn (multiTurnOn, or neither on nor already run); it runs
// ReadyTurnOn, sets isTurnOn, cancels this trigger's pending "TurnOnHandle" and
// "TurnOffHandle" calls and then runs TurnOnHandle now, or after TurnOnDelay
// scaled seconds as a delayed call by that name (so the most derived override
// runs). TurnOff mirrors it with CanTurnOff (multiTurnOff, or isTurnOn). Refused
// switches do nothing. Callback lists reach TurnOn and TurnOff by name.
//
// The base handles only keep hasTurnOn; kinds override them and call the base first.
// A pending handle survives disable and deactivation and dies with the trigger
// (the engine's rule for delayed calls).

#include "game/core/BaseObject.h"

class TriggerObject : public BaseObject {
public:
    float turnOnDelay = 0;   // seconds between an accepted TurnOn and TurnOnHandle
    float turnOffDelay = 0;  // seconds between an accepted TurnOff and TurnOffHandle
    bool multiTurnOn = false;   // TurnOn always accepted
    bool multiTurnOff = false;  // TurnOff always accepted
    // Logical state, set at once by an accepted switch (before any delay).
    bool isTurnOn = false;
    // True once the on-action has run, false again once the off-action has run.
    bool hasTurnOn = false;

    void TurnOn();
    void TurnOff();
    // TurnOff when isTurnOn, else TurnOn.
    void Flip();
    // Cancels the pending delayed "TurnOnHandle" and "TurnOffHandle" runs, and no other delayed call.
    void DeleteInvokes();
    bool IsTurnOn() const { return isTurnOn; }
    bool HasTurnOn() const { return hasTurnOn; }

    virtual void ReadyTurnOn() {}
    virtual void ReadyTurnOff() {}
    virtual void TurnOnHandle() { hasTurnOn = true; }
    virtual void TurnOffHandle() { hasTurnOn = false; }
    virtual bool CanTurnOn() const { return multiTurnOn || (!hasTurnOn && !isTurnOn); }
    virtual bool CanTurnOff() const { return multiTurnOff || isTurnOn; }
    virtual float TurnOnDelay() const { return turnOnDelay; }
    virtual float TurnOffDelay() const { return turnOffDelay; }
};
