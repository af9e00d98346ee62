/*
 * Supplies the read and write of the width that ValueTweener interpolates, leaving the other half
 * of the size delta as it is.
 */
#include "game/tween/TweenWidth.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/RectTransform.h"

using namespace eng;

float TweenWidth::value() const {
    const RectTransform* r = mRect.Get(*this);
    return r ? r->SizeDelta().x : 100.0f;
}

void TweenWidth::SetValue(float width) {
    RectTransform* r = mRect.Get(*this);
    if (!r) return;
    // The size delta is written as a whole, so the current one is read first to carry its y over.
    Vector2 size = r->SizeDelta();
    size.x = width;
    r->SetSizeDelta(size);
}

// The target is a whole number, but the steps are not: 100.5 to 200 passes 150.25 halfway.
TweenWidth* TweenWidth::Begin(RectTransform* widget, float duration, int width) {
    return widget ? BeginValue<TweenWidth>(widget->GetObject(), duration, (float)width) : nullptr;
}

ENG_REGISTER(TweenWidth) {
    eng::Reg<TweenWidth, VeskTweener>("TweenWidth")
        .Field("from", &TweenWidth::from)
        .Field("to", &TweenWidth::to)
        .Property("value", &TweenWidth::value, &TweenWidth::SetValue)
        .Method("SetCurrentValueToStart", &TweenWidth::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TweenWidth::SetCurrentValueToEnd);
}
