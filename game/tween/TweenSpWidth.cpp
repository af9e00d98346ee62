/*
 * Supplies the read and write of the sprite's width that ValueTweener interpolates.
 */
#include "game/tween/TweenSpWidth.h"

#include "engine/reflect/Reg.h"
#include "engine/render/SpriteRenderer.h"

using namespace eng;

float TweenSpWidth::value() const {
    const SpriteRenderer* r = mRenderer.Get(*this);
    if (!r) return 1.0f;
    // A size.x of 0 is replaced by the rect's width: with a rect 2 units wide,
    // SetStartToCurrentValue stores 2 rather than 0.
    return r->size.x != 0 ? r->size.x : r->LocalRect().width;
}

void TweenSpWidth::SetValue(float width) {
    if (SpriteRenderer* r = mRenderer.Get(*this)) r->size.x = width;
}

ENG_REGISTER(TweenSpWidth) {
    eng::Reg<TweenSpWidth, VeskTweener>("TweenSpWidth")
        .Field("from", &TweenSpWidth::from)
        .Field("to", &TweenSpWidth::to)
        .Property("value", &TweenSpWidth::value, &TweenSpWidth::SetValue)
        .Method("SetCurrentValueToStart", &TweenSpWidth::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TweenSpWidth::SetCurrentValueToEnd);
}
