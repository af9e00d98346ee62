/*
 * Fades a cover object by running its alpha tween in either direction, with an optional callback
 * at the end. Both fades record their direction in isShow, show the cover and store the callback
 * before PlayEffect sets up the tween. The end arrives in EffectComplete, either through the
 * tween's finish event or by a direct call when there is nothing to play.
 */
#include "game/effects/CameraFade.h"

#include "game/tween/TweenAlpha.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

#include <cmath>
#include <utility>

using namespace eng;

TweenAlpha* CameraFade::Tween() {
    // The lookup is only for a field never filled in; a tween that was set and then destroyed is
    // not replaced by another one.
    if (!tweenAlpha && !tweenAlpha.IsDangling() && GetObject()) tweenAlpha = GetObject()->GetComponent<TweenAlpha>();
    return tweenAlpha.Get();
}

void CameraFade::OnAwake() {
    BaseObject::OnAwake();
    // Subscribed once here and not per fade, so repeated fades do not pile up several completions.
    if (TweenAlpha* tw = Tween()) tw->AddOnFinished(ENG_BIND(EffectComplete));
    ShowTarget(false);
}

void CameraFade::DarkToLight(float time) { DarkToLight(time, nullptr); }

void CameraFade::DarkToLight(float time, Callback complete) {
    // Set before PlayEffect, which can complete within the call; EffectComplete reads this flag to
    // decide whether to hide the cover.
    isShow = false;
    ShowTarget(true);
    completeHandle = std::move(complete);
    PlayEffect(time, true);
}

void CameraFade::LightToDark(float time) { LightToDark(time, nullptr); }

void CameraFade::LightToDark(float time, Callback complete) {
    isShow = true;
    ShowTarget(true);
    completeHandle = std::move(complete);
    PlayEffect(time, false);
}

void CameraFade::PlayEffect(float time, bool forward) {
    TweenAlpha* tw = Tween();
    const float from = forward ? 1.0f : 0.0f;
    const float to = forward ? 0.0f : 1.0f;
    if (!tw) {
        Log::Warning("CameraFade: no alpha tween on " + (GetObject() ? GetObject()->HierarchyPath() : std::string("?")) +
                         "; the fade completes at once",
                     this);
        EffectComplete();
        return;
    }
    // Stopped first: a running fade stepped by the replay could finish on that
    // step and run the new fade's callback at once.
    tw->Stop();
    tw->from = from;
    tw->to = to;
    if (!(time > 0)) {
        // a zero-length replay would finish at the end alpha and then jump back to the start
        tw->duration = 0;
        // Puts the cover at its end alpha directly: 0 for a forward fade, 1 for the other.
        tw->SetValue(to);
        EffectComplete();
        return;
    }
    tw->duration = time;
    tw->Replay(true);
}

void CameraFade::StopEffect() {
    if (TweenAlpha* tw = Tween()) tw->SetEnabled(false);
}

void CameraFade::EffectComplete() {
    // Hidden before the callback runs: a callback that starts a new fade shows the cover again,
    // and hiding it afterwards would blank that fade.
    if (!isShow) ShowTarget(false);
    // a copy: the callback may start the next fade, which replaces completeHandle
    Callback done = completeHandle;
    if (done) done();
}

void CameraFade::ShowTarget(bool show) {
    if (SceneObject* o = GetObject()) o->SetActive(show);
}

ENG_REGISTER(CameraFade) {
    eng::Reg<CameraFade, BaseObject>("CameraFade")
        .Field("tweenAlpha", &CameraFade::tweenAlpha)
        .Property("IsDark", &CameraFade::IsDark)
        .Method("DarkToLight", static_cast<void (CameraFade::*)(float)>(&CameraFade::DarkToLight))
        .Method("LightToDark", static_cast<void (CameraFade::*)(float)>(&CameraFade::LightToDark))
        .Method("PlayEffect", &CameraFade::PlayEffect)
        .Method("StopEffect", &CameraFade::StopEffect)
        .Method("EffectComplete", &CameraFade::EffectComplete)
        .Method("ShowTarget", &CameraFade::ShowTarget);
}
