/*
 * Drives the y of a rectangle's size delta, found through a cached lookup.
 */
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
    // The size is set as a pair, so the current one is read first to carry the width through:
    // (300, 100) with height 150 becomes (300, 150).
    Vector2 size = r->SizeDelta();
    size.y = height;
    r->SetSizeDelta(size);
}

TweenHeight* TweenHeight::Begin(RectTransform* widget, float duration, int height) {
    // The null test must come before GetObject; the whole-number height is then widened to the
    // tween's float.
    return widget ? BeginValue<TweenHeight>(widget->GetObject(), duration, (float)height) : nullptr;
}

ENG_REGISTER(TweenHeight) {
    eng::Reg<TweenHeight, VeskTweener>("TweenHeight")
        .Field("from", &TweenHeight::from)
        .Field("to", &TweenHeight::to)
        .Property("value", &TweenHeight::value, &TweenHeight::SetValue)
        .Method("SetCurrentValueToStart", &TweenHeight::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TweenHeight::SetCurrentValueToEnd);
}
