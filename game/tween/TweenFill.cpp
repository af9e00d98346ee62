/*
 * Drives an image's fill amount through a cached component lookup; starting from code is left to
 * BeginValue.
 */
#include "game/tween/TweenFill.h"

#include "engine/core/Math.h"
#include "engine/reflect/Reg.h"
#include "engine/ui/Image.h"

using namespace eng;

float TweenFill::value() const {
    const Image* i = mImage.Get(*this);
    return i ? i->fillAmount : 1.0f;
}

void TweenFill::SetValue(float fill) {
    // Clamped here as well as by the tween, because SetValue is also reachable directly and
    // through the registered property.
    if (Image* i = mImage.Get(*this)) i->fillAmount = Mathf::Clamp01(fill);
}

TweenFill* TweenFill::Begin(SceneObject* go, float duration, float fill) {
    return BeginValue<TweenFill>(go, duration, fill);
}

ENG_REGISTER(TweenFill) {
    eng::Reg<TweenFill, VeskTweener>("TweenFill")
        .Field("from", &TweenFill::from)
        .Field("to", &TweenFill::to)
        .Property("value", &TweenFill::value, &TweenFill::SetValue);
}
