/*
 * Supplies the read and write of the size delta that ValueTweener interpolates, both reaching the
 * RectTransform through mRect.
 */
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

// widget is tested before GetObject is called on it. BeginValue then reads value() for the start,
// so the tween leaves from the size the widget has now.
TweenSize* TweenSize::Begin(RectTransform* widget, float duration, Vector2 size) {
    return widget ? BeginValue<TweenSize>(widget->GetObject(), duration, size) : nullptr;
}

ENG_REGISTER(TweenSize) {
    eng::Reg<TweenSize, VeskTweener>("TweenSize")
        .Field("from", &TweenSize::from)
        .Field("to", &TweenSize::to)
        .Property("value", &TweenSize::value, &TweenSize::SetValue)
        .Method("SetCurrentValueToStart", &TweenSize::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TweenSize::SetCurrentValueToEnd);
}
