/*
 * Tweens the target to mPos plus an offset; each goal is computed from mPos, not from the present
 * position, so repeated presses do not add up.
 */
#include "game/ui/VeskButtonOffset.h"

#include "game/tween/TweenPosition.h"

#include "engine/reflect/Reg.h"

void VeskButtonOffset::To(eng::Vector3 pos) {
    eng::Transform* t = tweenTarget.Get();
    if (!t) return;
    if (TweenPosition* tw = TweenPosition::Begin(t->GetObject(), duration, pos)) tw->method = VeskTweener::Method::EaseInOut;
}

void VeskButtonOffset::OnPressHandle(bool isPressed, bool isHover) {
    // Pressed wins over hover, and the two offsets are not summed.
    To(isPressed ? mPos + pressed : isHover ? mPos + hover : mPos);
}

void VeskButtonOffset::OnHoverHandle(bool isOver) { To(isOver ? mPos + hover : mPos); }

void VeskButtonOffset::BackToRest(eng::Transform& t) {
    if (TweenPosition* tw = t.GetObject()->GetComponent<TweenPosition>()) {
        // Jumps to rest at once; disabling the tween then keeps a running move from continuing.
        tw->SetValue(mPos);
        tw->SetEnabled(false);
    }
}

ENG_REGISTER(VeskButtonOffset) {
    eng::Reg<VeskButtonOffset, BaseVeskButtonEffect>("VeskButtonOffset")
        .Field("hover", &VeskButtonOffset::hover)
        .Field("pressed", &VeskButtonOffset::pressed);
}
