/*
 * Reads the end transforms afresh at each sample, so the object follows ends that move while the
 * tween runs. The start is the transform in from or, when that is empty, the placement kept in
 * mPos, mRot and mScale.
 */
#include "game/tween/TweenTransform.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

using namespace eng;

namespace {

// Returns the ends themselves at or beyond 0 and 1, so rotation stops there while position and
// scale may overshoot: at factor 1.2, k is -0.2.
Quaternion SlerpExact(Quaternion a, Quaternion b, float f) { return f <= 0 ? a : f >= 1 ? b : VecMath::Slerp(a, b, f); }

} // namespace

void TweenTransform::OnUpdate(float factor, bool isFinished) {
    Transform* dest = to.Get();
    if (!dest) return;
    Transform* t = GetTransform();
    // Taken before the first write below, and also when from is set, so a tween whose from is
    // emptied midway goes on from this stored placement.
    if (!mHasStart) {
        mHasStart = true;
        mPos = t->Position();
        mRot = t->Rotation();
        mScale = t->LocalScale();
    }
    const float k = 1.0f - factor;
    if (Transform* src = from.Get()) {
        t->SetPosition(src->Position() * k + dest->Position() * factor);
        t->SetLocalScale(src->LocalScale() * k + dest->LocalScale() * factor);
        t->SetRotation(SlerpExact(src->Rotation(), dest->Rotation(), factor));
    } else {
        t->SetPosition(mPos * k + dest->Position() * factor);
        t->SetLocalScale(mScale * k + dest->LocalScale() * factor);
        t->SetRotation(SlerpExact(mRot, dest->Rotation(), factor));
    }
    // Comes after the last placement; true keeps the world placement under the new parent.
    if (parentWhenFinished && isFinished) t->SetParent(dest, true);
}

TweenTransform* TweenTransform::Begin(SceneObject* go, float duration, Transform* to) { return Begin(go, duration, nullptr, to); }

TweenTransform* TweenTransform::Begin(SceneObject* go, float duration, Transform* from, Transform* to) {
    TweenTransform* comp = VeskTweener::Begin<TweenTransform>(go, duration);
    if (!comp) return nullptr;
    comp->from = from;
    comp->to = to;
    // a reused tween starts from where the object stands now, not where it stood the first time
    comp->mHasStart = false;
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}

ENG_REGISTER(TweenTransform) {
    eng::Reg<TweenTransform, VeskTweener>("TweenTransform")
        .Field("from", &TweenTransform::from)
        .Field("to", &TweenTransform::to)
        .Field("parentWhenFinished", &TweenTransform::parentWhenFinished);
}
