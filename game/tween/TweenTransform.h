#pragma once
// TweenTransform: moves its object between two other transforms: world position
// and local scale plainly interpolated, world rotation spherically (clamped).
// Without `from` it starts from where the object stood at its first sample with
// a `to`. Does nothing while `to` is empty (it still finishes on schedule). With
// parentWhenFinished the object moves under `to` on the finishing sample,
// keeping its world placement.

#include "game/tween/VeskTweener.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

class TweenTransform : public VeskTweener {
public:
    eng::Ref<eng::Transform> from;
    eng::Ref<eng::Transform> to;
    bool parentWhenFinished = false;

    // Start from code (VeskTweener::Begin) toward `to`, from the current placement
    // or from `from`; duration <= 0 jumps at once, without finish callbacks. The
    // start placement is taken again at the first sample after each Begin.
    static TweenTransform* Begin(eng::SceneObject* go, float duration, eng::Transform* to);
    static TweenTransform* Begin(eng::SceneObject* go, float duration, eng::Transform* from, eng::Transform* to);

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    bool mHasStart = false;
    eng::Vector3 mPos{0};
    eng::Quaternion mRot{1, 0, 0, 0};
    eng::Vector3 mScale{1};
};
