#pragma once
// SpringPosition: pulls its object toward `target` each frame with a spring
// (VeskMath::SpringLerp) and snaps to it when close: within a squared distance
// of 0.001 of the squared starting distance in world space, 0.00001 in local
// space. At the target it disables itself first and then calls onFinished, so the
// callback may start the spring again.

#include "game/core/BaseObject.h"

#include "engine/core/Math.h"
#include "engine/scene/Delegate.h"
#include "engine/core/Ref.h"

class SpringPosition : public BaseObject {
public:
    // The spring whose onFinished is running; nullptr otherwise.
    static SpringPosition* current();

    eng::Vector3 target{0};  // local position, or world position with worldSpace
    float strength = 10;
    bool worldSpace = false;
    bool ignoreTimeScale = false;  // read the unscaled frame time
    eng::Action onFinished;        // called once the target is reached

    // The object's spring (added when it has none) heading for pos with that
    // strength; onFinished is cleared. A disabled spring is re-armed (its snap
    // distance is worked out again) and enabled; a running one keeps its snap
    // distance. worldSpace and ignoreTimeScale stay as they were.
    static SpringPosition* Begin(eng::SceneObject* go, eng::Vector3 pos, float strength);

    void Update() override;

private:
    float mThreshold = 0;  // squared snap distance; 0: work it out on the next step
};
