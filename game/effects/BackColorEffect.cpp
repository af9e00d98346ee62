/*
 * Drives a camera's background colour through a colour tween: opening gives the tween a new end
 * colour and length and plays its group forward, closing plays the same group backward. Each
 * reference is checked before use, so an unassigned one only drops its own step.
 */
#include "game/effects/BackColorEffect.h"

#include "game/tween/TweenColor.h"
#include "game/tween/VeskPlayTween.h"

#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"

void BackColorEffect::OpenColorEffec(eng::Color targetColor, float duration) {
    // Set before Play, so that the run starts with the new values. The tween's start colour is
    // left as it is.
    if (TweenColor* t = tweenColor.Get()) {
        t->to = targetColor;
        t->duration = duration;
    }
    if (VeskPlayTween* p = colorPlayTween.Get()) p->Play(true);
}

void BackColorEffect::CloseColorEffect() {
    if (VeskPlayTween* p = colorPlayTween.Get()) p->Play(false);
}

void BackColorEffect::CloseColorImmediately() {
    if (eng::Camera* c = cam.Get()) c->backgroundColor = eng::Color::Black();
}

ENG_REGISTER(BackColorEffect) {
    eng::Reg<BackColorEffect, BaseObject>("BackColorEffect")
        .Field("cam", &BackColorEffect::cam)
        .Field("colorPlayTween", &BackColorEffect::colorPlayTween)
        .Field("tweenColor", &BackColorEffect::tweenColor)
        .Method("OpenColorEffec", &BackColorEffect::OpenColorEffec)
        .Method("CloseColorEffect", &BackColorEffect::CloseColorEffect)
        .Method("CloseColorImmediately", &BackColorEffect::CloseColorImmediately);
}
