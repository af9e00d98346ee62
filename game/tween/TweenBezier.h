#pragma once
// TweenBezier: moves `target` (its own transform when empty) along a cubic
// curve. Each sample rebuilds the curve from the local positions of start,
// middle1, middle2 and end (an empty one counts as (0, 0, 0)); middle1 and
// middle2 are the handles as offsets from start and end (see Bezier). Writes the
// target's local position; the factor is not clamped by the curve.

#include "game/tween/Bezier.h"
#include "game/tween/VeskTweener.h"

#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"

class TweenBezier : public VeskTweener {
public:
    eng::Ref<eng::Transform> target;
    eng::Ref<eng::Transform> start;
    eng::Ref<eng::Transform> middle1;
    eng::Ref<eng::Transform> middle2;
    eng::Ref<eng::Transform> end;
    Bezier bezier;

protected:
    void OnUpdate(float factor, bool isFinished) override;
};
