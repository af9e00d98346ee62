#pragma once
// TweenOrthoSize: zooms its object's camera, from `from` to `to` orthographic
// size (world units from the middle of the view to its top edge). Plain
// interpolation: an easing curve that leaves 0..1 overshoots the ends. Without
// a camera the value reads 1 and writes go nowhere.

#include "game/tween/TweenComponentCache.h"
#include "game/tween/ValueTweener.h"

namespace eng {
class Camera;
}

class TweenOrthoSize : public ValueTweener<float> {
public:
    TweenOrthoSize() : ValueTweener(1) {}

    float value() const override;
    void SetValue(float size) override;

    // Start from code (VeskTweener::Begin): from the current size to `to`;
    // duration <= 0 sets it at once, without finish callbacks.
    static TweenOrthoSize* Begin(eng::SceneObject* go, float duration, float to);

private:
    mutable TweenComponentCache<eng::Camera> mCamera;
};
