#pragma once
// TweenOrthoSize: zooms its object's camera, from `from` to `to` orthographic
// size (world units from the middle of the view to its top edge). Plain
// interpolation: an easing curve that leaves 0..1 overshoots the ends. Without
// a camera the value reads 1 and writes go nowhere.

#include "game/tween/TweenComponentCache.h"
#include "game/tween/VeskTweener.h"

namespace eng {
class Camera;
}

class TweenOrthoSize : public VeskTweener {
public:
    float from = 1;
    float to = 1;

    float value() const;
    void SetValue(float size);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    // Start from code (VeskTweener::Begin): from the current size to `to`;
    // duration <= 0 sets it at once, without finish callbacks.
    static TweenOrthoSize* Begin(eng::SceneObject* go, float duration, float to);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    mutable TweenComponentCache<eng::Camera> mCamera;
};
