/*
 * Reads and writes the local scale for the tween and starts it from code. Both public Begin forms
 * go through StartTween and differ only in whether they pass a delay.
 */
#include "game/tween/TweenScale.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

#include <optional>

using namespace eng;

Vector3 TweenScale::value() const { return GetTransform()->LocalScale(); }
void TweenScale::SetValue(Vector3 v) { GetTransform()->SetLocalScale(v); }

// The factor is used unclamped: from 1 to 2 at factor 1.1 gives 1 * -0.1 + 2 * 1.1 = 2.1.
void TweenScale::OnUpdate(float factor, bool) { SetValue(from * (1.0f - factor) + to * factor); }

namespace {

TweenScale* StartTween(SceneObject* go, float duration, Vector3 scale, std::optional<float> delayTime) {
    TweenScale* comp = VeskTweener::Begin<TweenScale>(go, duration);
    if (!comp) return nullptr;
    // With no delayTime, delay stays as VeskTweener::Begin left it; a delayTime of 0 is written
    // like any other value.
    if (delayTime) comp->delay = *delayTime;
    // Read before FinishAtOnce can change the scale.
    comp->from = comp->value();
    comp->to = scale;
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}

} // namespace

TweenScale* TweenScale::Begin(SceneObject* go, float duration, Vector3 scale) { return StartTween(go, duration, scale, std::nullopt); }

TweenScale* TweenScale::Begin(SceneObject* go, float duration, Vector3 scale, float delayTime) {
    return StartTween(go, duration, scale, delayTime);
}

ENG_REGISTER(TweenScale) {
    eng::Reg<TweenScale, VeskTweener>("TweenScale")
        .Field("from", &TweenScale::from)
        .Field("to", &TweenScale::to)
        .Property("value", &TweenScale::value, &TweenScale::SetValue)
        .Method("SetCurrentValueToStart", &TweenScale::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TweenScale::SetCurrentValueToEnd);
}
