/*
 * Keeps both ends as Euler angles and builds a quaternion from them at each sample, which SetValue
 * writes to the object's transform. The Begin forms get the component from VeskTweener::Begin,
 * store the ends, and finish on the spot when duration is 0 or less. Ends given as angles are kept
 * as given, so they can ask for whole turns.
 */
#include "game/tween/TweenRotation.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

using namespace eng;

Quaternion TweenRotation::value() const { return GetTransform()->LocalRotation(); }
void TweenRotation::SetValue(Quaternion q) { GetTransform()->SetLocalRotation(q); }

void TweenRotation::SetStartToCurrentValue() { from = GetTransform()->LocalEulerAngles(); }
void TweenRotation::SetEndToCurrentValue() { to = GetTransform()->LocalEulerAngles(); }
void TweenRotation::SetCurrentValueToStart() { SetValue(VecMath::Euler(from)); }
void TweenRotation::SetCurrentValueToEnd() { SetValue(VecMath::Euler(to)); }

void TweenRotation::OnUpdate(float factor, bool) {
    const float f = Mathf::Clamp01(factor);
    if (quaternionLerp) {
        const Quaternion a = VecMath::Euler(from), b = VecMath::Euler(to);
        // the ends exactly, not as the slerp rounds them
        SetValue(f <= 0 ? a : f >= 1 ? b : VecMath::Slerp(a, b, f));
    } else {
        // Whole turns count here: (0, 0, 0) to (0, 0, 720) passes 360 degrees at f = 0.5, while
        // quaternionLerp sees two equal rotations and stays still.
        SetValue(VecMath::Euler(from * (1.0f - f) + to * f));
    }
}

TweenRotation* TweenRotation::Begin(SceneObject* go, float duration, Quaternion toRot) {
    TweenRotation* comp = VeskTweener::Begin<TweenRotation>(go, duration);
    if (!comp) return nullptr;
    // Both ends go through ToEuler, so neither can carry extra whole turns; the Vector3 form can.
    comp->from = VecMath::ToEuler(comp->value());
    comp->to = VecMath::ToEuler(toRot);
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}

TweenRotation* TweenRotation::Begin(SceneObject* go, float duration, Quaternion fromRot, Quaternion toRot) {
    return Begin(go, duration, VecMath::ToEuler(fromRot), VecMath::ToEuler(toRot));
}

TweenRotation* TweenRotation::Begin(SceneObject* go, float duration, Vector3 fromRot, Vector3 toRot) {
    TweenRotation* comp = VeskTweener::Begin<TweenRotation>(go, duration);
    if (!comp) return nullptr;
    comp->from = fromRot;
    comp->to = toRot;
    // Must follow the two assignments, since it puts the object at the end stored in to.
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}

ENG_REGISTER(TweenRotation) {
    eng::Reg<TweenRotation, VeskTweener>("TweenRotation")
        .Field("from", &TweenRotation::from)
        .Field("to", &TweenRotation::to)
        .Field("quaternionLerp", &TweenRotation::quaternionLerp)
        .Property("value", &TweenRotation::value, &TweenRotation::SetValue)
        .Method("SetCurrentValueToStart", &TweenRotation::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TweenRotation::SetCurrentValueToEnd);
}
