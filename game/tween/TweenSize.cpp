#include "game/tween/TweenSize.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

Vector2 TweenSize::value() const {
    const RectTransform* r = mRect.Get(*this);
    return r ? r->SizeDelta() : Vector2(0.0f);
}

void TweenSize::SetValue(Vector2 size) {
    if (RectTransform* r = mRect.Get(*this)) r->SetSizeDelta(size);
}

void TweenSize::OnUpdate(float factor, bool) { SetValue(from * (1.0f - factor) + to * factor); }

TweenSize* TweenSize::Begin(RectTransform* widget, float duration, Vector2 size) {
    if (!widget) return nullptr;
    TweenSize* comp = VeskTweener::Begin<TweenSize>(widget->GetObject(), duration);
    if (!comp) return nullptr;
    comp->from = comp->value();
    comp->to = size;
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}

ENG_REGISTER(TweenSize) {
    eng::Reg<TweenSize, VeskTweener>("TweenSize")
        .Field("from", &TweenSize::from)
        .Field("to", &TweenSize::to)
        .Property("value", &TweenSize::value, &TweenSize::SetValue)
        .Method("SetCurrentValueToStart", &TweenSize::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TweenSize::SetCurrentValueToEnd);
}
