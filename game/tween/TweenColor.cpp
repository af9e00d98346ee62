/*
 * Blends two colours by the clamped factor and writes the result to the component that the cache
 * picks from the shared table. The Begin overloads all go through StartTween, which sets the ends
 * and, for a duration of zero or less, finishes within the call.
 */
#include "game/tween/TweenColor.h"

#include "engine/reflect/Reg.h"

#include <optional>

using namespace eng;

TweenTargets<Color>& TweenColor::Targets() {
    static TweenTargets<Color> table;
    return table;
}

Color TweenColor::value() const {
    Component* c = mTarget.Get(Targets(), *this);
    return c ? mTarget.GetKind()->get(*c) : Color::Black();
}

void TweenColor::SetValue(Color color) {
    if (Component* c = mTarget.Get(Targets(), *this)) mTarget.GetKind()->set(*c, color);
}

void TweenColor::OnUpdate(float factor, bool) {
    // Clamped first, so an easing curve that overshoots to 1.2 still gives exactly `to`.
    const float f = Mathf::Clamp01(factor);
    const float k = 1.0f - f;
    // Alpha is blended like the other channels: from 0.2 to 1 at f = 0.25 gives 0.2 * 0.75 + 1 *
    // 0.25 = 0.4.
    SetValue({from.r * k + to.r * f, from.g * k + to.g * f, from.b * k + to.b * f, from.a * k + to.a * f});
}

namespace {

TweenColor* StartTween(SceneObject* go, float duration, std::optional<Color> begin, Color end, std::optional<float> delayTime) {
    TweenColor* comp = VeskTweener::Begin<TweenColor>(go, duration);
    if (!comp) return nullptr;
    // Without a delayTime the delay stays as VeskTweener::Begin left it.
    if (delayTime) comp->delay = *delayTime;
    // The current colour has to be read before FinishAtOnce below can change it. A given begin
    // colour is only stored here, not written to the target.
    comp->from = begin ? *begin : comp->value();
    comp->to = end;
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}

} // namespace

TweenColor* TweenColor::Begin(SceneObject* go, float duration, Color color) { return StartTween(go, duration, std::nullopt, color, std::nullopt); }

TweenColor* TweenColor::Begin(SceneObject* go, float duration, Color color, float delayTime) {
    return StartTween(go, duration, std::nullopt, color, delayTime);
}

TweenColor* TweenColor::Begin(SceneObject* go, float duration, Color beginColor, Color endColor) {
    return StartTween(go, duration, beginColor, endColor, std::nullopt);
}

ENG_REGISTER(TweenColor) {
    eng::Reg<TweenColor, VeskTweener>("TweenColor")
        .Field("from", &TweenColor::from)
        .Field("to", &TweenColor::to)
        .Property("value", &TweenColor::value, &TweenColor::SetValue)
        .Method("SetCurrentValueToStart", &TweenColor::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TweenColor::SetCurrentValueToEnd);
}
