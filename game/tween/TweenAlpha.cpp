/*
 * Resolves the object's alpha carrier through the cache and the shared table, then reads or writes
 * through that kind's functions.
 */
#include "game/tween/TweenAlpha.h"

#include "engine/core/Math.h"
#include "engine/reflect/Reg.h"

using namespace eng;

// Built on the first call, so code in other files can add kinds whatever order the files
// initialise in.
TweenTargets<float>& TweenAlpha::Targets() {
    static TweenTargets<float> table;
    return table;
}

float TweenAlpha::value() const {
    // GetKind is used only after Get has returned a component.
    Component* c = mTarget.Get(Targets(), *this);
    return c ? mTarget.GetKind()->get(*c) : 1.0f;
}

void TweenAlpha::SetValue(float alpha) {
    if (Component* c = mTarget.Get(Targets(), *this)) mTarget.GetKind()->set(*c, alpha);
}

TweenAlpha* TweenAlpha::Begin(SceneObject* go, float duration, float alpha) {
    return BeginValue<TweenAlpha>(go, duration, alpha);
}

ENG_REGISTER(TweenAlpha) {
    eng::Reg<TweenAlpha, VeskTweener>("TweenAlpha")
        .Field("from", &TweenAlpha::from)
        .Field("to", &TweenAlpha::to)
        .Property("value", &TweenAlpha::value, &TweenAlpha::SetValue);
}
