#include "game/tween/TweenHeight.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

float TweenHeight::value() const {
    const RectTransform* r = mRect.Get(*this);
    return r ? r->SizeDelta().y : 100.0f;
}

void TweenHeight::SetValue(float height) {
    RectTransform* r = mRect.Get(*this);
    if (!r) return;
    Vector2 size = r->SizeDelta();
    size.y = height;
    r->SetSizeDelta(size);
}

void TweenHeight::OnUpdate(float factor, bool) { SetValue(from * (1.0f - factor) + to * factor); }

TweenHeight* TweenHeight::Begin(RectTransform* widget, float duration, int height) {
    if (!widget) return nullptr;
    TweenHeight* comp = VeskTweener::Begin<TweenHeight>(widget->GetObject(), duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = (float)height;
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}

ENG_REGISTER(TweenHeight) {
    eng::Reg<TweenHeight, VeskTweener>("TweenHeight")
        .Field("from", &TweenHeight::from)
        .Field("to", &TweenHeight::to)
        .Property("value", &TweenHeight::value, &TweenHeight::SetValue)
        .Method("SetCurrentValueToStart", &TweenHeight::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TweenHeight::SetCurrentValueToEnd);
}
