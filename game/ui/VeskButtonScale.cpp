/*
 * Tweens a button target's scale on press and hover changes, passing the goal scales as they
 * stand.
 */
#include "game/ui/VeskButtonScale.h"

#include "game/tween/TweenScale.h"

#include "engine/reflect/Reg.h"

void VeskButtonScale::To(eng::Vector3 scale) {
    eng::Transform* t = tweenTarget.Get();
    if (!t) return;
    if (TweenScale* tw = TweenScale::Begin(t->GetObject(), duration, scale)) tw->method = VeskTweener::Method::EaseInOut;
}

// A press outranks hover; mScale is the goal only when neither holds.
void VeskButtonScale::OnPressHandle(bool isPressed, bool isHover) { To(isPressed ? pressed : isHover ? hover : mScale); }

void VeskButtonScale::OnHoverHandle(bool isOver) { To(isOver ? hover : mScale); }

// The tween is switched off after taking mScale, so it cannot go on towards an older goal.
void VeskButtonScale::BackToRest(eng::Transform& t) {
    if (TweenScale* tw = t.GetObject()->GetComponent<TweenScale>()) {
        tw->SetValue(mScale);
        tw->SetEnabled(false);
    }
}

ENG_REGISTER(VeskButtonScale) {
    eng::Reg<VeskButtonScale, BaseVeskButtonEffect>("VeskButtonScale")
        .Field("hover", &VeskButtonScale::hover)
        .Field("pressed", &VeskButtonScale::pressed);
}
