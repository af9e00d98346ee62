#pragma once
// TweenScale: scales its object (local scale) from `from` to `to`. Plain
// interpolation: an easing curve that leaves 0..1 overshoots the ends.

#include "game/tween/VeskTweener.h"

#include "engine/core/Math.h"

class TweenScale : public VeskTweener {
public:
    eng::Vector3 from{1};
    eng::Vector3 to{1};

    // The local scale.
    eng::Vector3 value() const;
    void SetValue(eng::Vector3 v);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // Start from code (VeskTweener::Begin): from the current scale to `scale`;
    // duration <= 0 sets it at once, without finish callbacks.
    static TweenScale* Begin(eng::SceneObject* go, float duration, eng::Vector3 scale);
    static TweenScale* Begin(eng::SceneObject* go, float duration, eng::Vector3 scale, float delayTime);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};
