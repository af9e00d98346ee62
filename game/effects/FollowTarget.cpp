/*
 * Moves its object towards a target's world position plus an offset, covering a share of the
 * remaining distance in each LateUpdate. The offset can be taken from the current gap to the
 * target or from the object's own local position.
 */
#include "game/effects/FollowTarget.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

void FollowTarget::SetOffesetToCurOffset() {
    eng::SceneObject* t = target.Get();
    if (!t) {
        eng::Log::Warning("FollowTarget: no target to take the offset from", this);
        return;
    }
    offset = GetTransform()->Position() - t->GetTransform()->Position();
}

// Needs no target: the local position itself becomes the offset that LateUpdate adds to the
// target's position.
void FollowTarget::SetStartToCurrentValue() { offset = GetTransform()->LocalPosition(); }

void FollowTarget::LateUpdate() {
    eng::SceneObject* t = target.Get();
    if (!t) return;
    const eng::Vector3 goal = t->GetTransform()->Position() + offset;
    // The share of the gap closed this frame: moveSpeed 5 at 0.02 s gives 0.1. The clamp to 1
    // makes a long frame land on the goal instead of overshooting it.
    const float k = eng::Mathf::Clamp01(moveSpeed * eng::Time::DeltaTime());
    eng::Vector3 p = GetTransform()->Position();
    // An axis that is switched off keeps its current world value. The unclamped lerp is enough
    // because k is already within 0..1.
    if (followX) p.x = eng::Mathf::LerpUnclamped(p.x, goal.x, k);
    if (followY) p.y = eng::Mathf::LerpUnclamped(p.y, goal.y, k);
    if (followZ) p.z = eng::Mathf::LerpUnclamped(p.z, goal.z, k);
    GetTransform()->SetPosition(p);
}

ENG_REGISTER(FollowTarget) {
    eng::Reg<FollowTarget, BaseObject>("FollowTarget")
        .Field("target", &FollowTarget::target)
        .Field("moveSpeed", &FollowTarget::moveSpeed)
        .Field("offset", &FollowTarget::offset)
        .Field("followX", &FollowTarget::followX)
        .Field("followY", &FollowTarget::followY)
        .Field("followZ", &FollowTarget::followZ)
        .Method("SetOffesetToCurOffset", &FollowTarget::SetOffesetToCurOffset)
        .Method("SetStartToCurrentValue", &FollowTarget::SetStartToCurrentValue)
        .Method("SetOffsetZero", &FollowTarget::SetOffsetZero);
}
