/*
 * Turns a button's target with a rotation tween whenever its press or hover state changes,
 * building each goal from the stored mRot rather than the current pose, so that interrupted turns
 * do not add up.
 */
#include "game/ui/VeskButtonRotation.h"

#include "game/tween/TweenRotation.h"

#include "engine/reflect/Reg.h"

void VeskButtonRotation::To(eng::Vector3 euler) {
    eng::Transform* t = tweenTarget.Get();
    if (!t) return;
    if (TweenRotation* tw = TweenRotation::Begin(t->GetObject(), duration, mRot * eng::VecMath::Euler(euler)))
        tw->method = VeskTweener::Method::EaseInOut;
}

void VeskButtonRotation::OnPressHandle(bool isPressed, bool isHover) {
    // Releasing while still hovering goes to the hover angles, not to rest.
    To(isPressed ? pressed : isHover ? hover : eng::Vector3(0));
}

void VeskButtonRotation::OnHoverHandle(bool isOver) { To(isOver ? hover : eng::Vector3(0)); }

void VeskButtonRotation::BackToRest(eng::Transform& t) {
    if (TweenRotation* tw = t.GetObject()->GetComponent<TweenRotation>()) {
        tw->SetValue(mRot);
        tw->SetEnabled(false);
    }
}

ENG_REGISTER(VeskButtonRotation) {
    eng::Reg<VeskButtonRotation, BaseVeskButtonEffect>("VeskButtonRotation")
        .Field("hover", &VeskButtonRotation::hover)
        .Field("pressed", &VeskButtonRotation::pressed);
}
