/*
 * Passes press and hover to the derived effect while enabled, making sure the rest value is read
 * first and restored on disable.
 */
#include "game/ui/BaseVeskButtonEffect.h"

#include "engine/reflect/Reg.h"

void BaseVeskButtonEffect::OnPress(bool isPressed, bool isHover) {
    if (!IsEnabled()) return;
    // An event may come before Start, and the handler must not move the target before its rest
    // value is read.
    EnsureRest();
    OnPressHandle(isPressed, isHover);
}

void BaseVeskButtonEffect::OnHover(bool isOver) {
    if (!IsEnabled()) return;
    EnsureRest();
    OnHoverHandle(isOver);
}

void BaseVeskButtonEffect::EnsureRest() {
    if (mStarted) return;
    if (!tweenTarget) tweenTarget = GetTransform();
    if (eng::Transform* t = tweenTarget.Get()) ReadRest(*t);
    mStarted = true;
}

void BaseVeskButtonEffect::OnDisable() {
    eng::Behaviour::OnDisable();
    // Without a rest value read there is nothing to restore.
    if (!mStarted) return;
    if (eng::Transform* t = tweenTarget.Get()) BackToRest(*t);
}

ENG_REGISTER(BaseVeskButtonEffect) {
    eng::Reg<BaseVeskButtonEffect, eng::Behaviour>("BaseVeskButtonEffect")
        .Field("tweenTarget", &BaseVeskButtonEffect::tweenTarget)
        .Field("duration", &BaseVeskButtonEffect::duration);
}
