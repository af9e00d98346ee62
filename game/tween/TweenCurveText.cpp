/*
 * Interpolates a bend strength and passes it to an effect found through an interface. The effect
 * is looked up again on each read and write, so changing the reference or the object's components
 * takes effect at the next sample.
 */
#include "game/tween/TweenCurveText.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

using namespace eng;

ICurveStrength* TweenCurveText::Effect() const {
    Component* c = curveEffect.Get();
    if (!c) return nullptr;
    // Component does not derive from ICurveStrength, so the cast must be dynamic: it asks whether
    // the actual object implements both.
    if (auto* e = dynamic_cast<ICurveStrength*>(c)) return e;
    // a reference to the object (or to another of its components) means its effect
    if (SceneObject* o = c->GetObject())
        for (const auto& other : o->Components())
            if (auto* e = dynamic_cast<ICurveStrength*>(other.get())) return e;
    return nullptr;
}

float TweenCurveText::value() const {
    ICurveStrength* e = Effect();
    return e ? e->strength() : 0.0f;
}

void TweenCurveText::SetValue(float v) {
    if (ICurveStrength* e = Effect()) e->SetStrength(v);
}

// The factor is not clamped: from 0 to 1, a factor of 1.1 writes 1.1.
void TweenCurveText::OnUpdate(float factor, bool) { SetValue(from * (1.0f - factor) + to * factor); }

ENG_REGISTER(TweenCurveText) {
    eng::Reg<TweenCurveText, VeskTweener>("TweenCurveText")
        .Field("from", &TweenCurveText::from)
        .Field("to", &TweenCurveText::to)
        .Field("curveEffect", &TweenCurveText::curveEffect)
        .Property("value", &TweenCurveText::value, &TweenCurveText::SetValue);
}
