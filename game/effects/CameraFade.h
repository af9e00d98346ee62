#pragma once
// CameraFade: the full-screen cover that fades the picture to dark and back.
// Its alpha is driven by an alpha tween (tweenAlpha; the first TweenAlpha of its
// own object when left empty). The cover starts hidden; DarkToLight shows it,
// fades it from opaque to clear and hides it at the end; LightToDark shows it
// and fades it to opaque, where it stays. A new fade restarts from its own start
// alpha and replaces the callback of the fade in progress, which then never runs.
// Times are unscaled seconds (the tween's default).
//
// A cover with nothing to fade (no alpha tween) or a time of 0 or less completes
// at once, so that nobody waiting for the fade hangs.

#include "game/core/BaseObject.h"
#include "game/core/EventDelegate.h"

#include "engine/core/Ref.h"

class TweenAlpha;

class CameraFade : public BaseObject {
public:
    using Callback = EventDelegate::Callback;

    eng::Ref<TweenAlpha> tweenAlpha;
    // The callback of the last fade; kept after it ran (the next fade replaces it).
    Callback completeHandle;
    // True when the last fade went to dark.
    bool isShow = false;

    // Opaque to clear over `time` seconds, then hidden; `complete` runs at the end.
    void DarkToLight(float time);
    void DarkToLight(float time, Callback complete);
    // Clear to opaque over `time` seconds; stays shown; `complete` runs at the end.
    void LightToDark(float time);
    void LightToDark(float time, Callback complete);
    // The shared step: alpha 1 -> 0 when forward, else 0 -> 1, replayed from its start.
    void PlayEffect(float time, bool forward);
    // Freezes the fade where it is; no completion runs.
    void StopEffect();
    // The tween's finish: hides the cover after a fade to light, then runs completeHandle.
    void EffectComplete();
    // Activates or deactivates the cover's object.
    void ShowTarget(bool show);
    bool IsDark() const { return isShow; }

    void OnAwake() override;

private:
    TweenAlpha* Tween();
};
