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
    if (Image* i = mImage.Get(*this)) i->fillAmount = Mathf::Clamp01(fill);
}

void TweenFill::OnUpdate(float factor, bool) {
    const float f = Mathf::Clamp01(factor);
    SetValue(from * (1.0f - f) + to * f);
}

TweenFill* TweenFill::Begin(SceneObject* go, float duration, float fill) {
    TweenFill* comp = VeskTweener::Begin<TweenFill>(go, duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = fill;
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}

ENG_REGISTER(TweenFill) {
    eng::Reg<TweenFill, VeskTweener>("TweenFill")
        .Field("from", &TweenFill::from)
        .Field("to", &TweenFill::to)
        .Property("value", &TweenFill::value, &TweenFill::SetValue);
}
