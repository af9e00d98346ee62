#pragma once
// TweenPosition: moves its object from `from` to `to`, in local space (parent
// space) or, with worldSpace, in world space. Plain interpolation: an easing
// curve that leaves 0..1 overshoots the ends.

#include "game/tween/VeskTweener.h"

#include "engine/core/Math.h"

class TweenPosition : public VeskTweener {
public:
    eng::Vector3 from{0};
    eng::Vector3 to{0};
    bool worldSpace = false;

    // The local position, or the world position with worldSpace.
    eng::Vector3 value() const;
    void SetValue(eng::Vector3 v);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }
    void SetCurrentValueToStart() { SetValue(from); }
    void SetCurrentValueToEnd() { SetValue(to); }

    // Start from code (VeskTweener::Begin): from the current value to pos over
    // duration seconds; duration <= 0 puts the object at pos at once, without finish
    // callbacks. nullptr when no tween could be added.
    static TweenPosition* Begin(eng::SceneObject* go, float duration, eng::Vector3 pos);
    // Sets the local position to beginPos first.
    static TweenPosition* Begin(eng::SceneObject* go, float duration, eng::Vector3 beginPos, eng::Vector3 targetPos);
    // worldSpace is set before the current value is read.
    static TweenPosition* Begin(eng::SceneObject* go, float duration, eng::Vector3 pos, bool worldSpace);
    static TweenPosition* Begin(eng::SceneObject* go, float duration, eng::Vector3 pos, float delayTime);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};
