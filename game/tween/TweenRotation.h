#pragma once
// TweenRotation: turns its object (local rotation) between two sets of Euler
// angles in degrees. By default each angle is interpolated on its own, so
// (0, 0, 350) to (0, 0, 10) turns through 340 degrees; with quaternionLerp the
// rotations are interpolated spherically, the short way (20 degrees). The factor
// is clamped to 0..1 either way.

#include "game/tween/VeskTweener.h"

#include "engine/core/Math.h"

class TweenRotation : public VeskTweener {
public:
    eng::Vector3 from{0};  // Euler angles, degrees
    eng::Vector3 to{0};
    bool quaternionLerp = false;

    // The local rotation.
    eng::Quaternion value() const;
    void SetValue(eng::Quaternion q);

    // Store the current local Euler angles (read back in 0..360).
    void SetStartToCurrentValue() override;
    void SetEndToCurrentValue() override;
    void SetCurrentValueToStart();
    void SetCurrentValueToEnd();

    // Start from code (VeskTweener::Begin); duration <= 0 sets the end at once,
    // without finish callbacks.
    // From the current Euler angles to those of toRot.
    static TweenRotation* Begin(eng::SceneObject* go, float duration, eng::Quaternion toRot);
    // From the Euler angles of fromRot to those of toRot.
    static TweenRotation* Begin(eng::SceneObject* go, float duration, eng::Quaternion fromRot, eng::Quaternion toRot);
    // Between two sets of Euler angles as given; the current rotation is not read.
    static TweenRotation* Begin(eng::SceneObject* go, float duration, eng::Vector3 fromRot, eng::Vector3 toRot);

protected:
    void OnUpdate(float factor, bool isFinished) override;
};
