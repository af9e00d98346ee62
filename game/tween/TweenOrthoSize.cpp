/*
 * Drives a camera's orthographic size through a cached component lookup, with the ends and timing
 * handled by the base tween.
 */
#include "game/tween/TweenOrthoSize.h"

#include "engine/reflect/Reg.h"
#include "engine/render/Camera.h"

using namespace eng;

float TweenOrthoSize::value() const {
    const Camera* c = mCamera.Get(*this);
    return c ? c->orthographicSize : 1.0f;
}

void TweenOrthoSize::SetValue(float size) {
    // Stored as given, with no lower limit, so an overshooting curve can take the size past either
    // end.
    if (Camera* c = mCamera.Get(*this)) c->orthographicSize = size;
}

TweenOrthoSize* TweenOrthoSize::Begin(SceneObject* go, float duration, float to) {
    return BeginValue<TweenOrthoSize>(go, duration, to);
}

ENG_REGISTER(TweenOrthoSize) {
    eng::Reg<TweenOrthoSize, VeskTweener>("TweenOrthoSize")
        .Field("from", &TweenOrthoSize::from)
        .Field("to", &TweenOrthoSize::to)
        .Property("value", &TweenOrthoSize::value, &TweenOrthoSize::SetValue);
}
