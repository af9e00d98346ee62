#pragma once
// LumivexFadeFilter: a camera filter whose strength fades towards its shown or
// hidden value. SetShowEffect stops the running fade and starts a new one; each
// frame, at its end, strength = lerp(strength, end, frame time x showSpeed)
// (factor clamped to 0..1) until within 0.1 of the end, where it snaps.
// Subclasses say which value is faded and what happens to the enabled state.

#include "game/effects/LumivexFilter.h"

#include "engine/scene/Routine.h"

class LumivexFadeFilter : public LumivexFilter {
public:
    float showSpeed = 1;

    void SetShowEffect(bool show) override;
    // True while a fade runs.
    bool IsFading() const;

protected:
    // The faded value and its two ends.
    virtual float& Strength() = 0;
    virtual float ShowValue() const = 0;
    virtual float HideValue() const = 0;
    // The rain members switch on before a show and off after a hide that ends at 0.
    virtual bool SwitchesItself() const { return false; }
    // Called before the fade starts (after isShow is stored).
    virtual void BeforeFade(bool /*show*/) {}

private:
    eng::Routine FadeTo(float end);
    eng::RoutineHandle fade;
};
