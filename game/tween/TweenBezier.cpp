/*
 * Samples a cubic curve whose four control values are read afresh from transforms at each update,
 * so moving one of them during the tween bends the path at once. The result goes to the target's
 * local position.
 */
#include "game/tween/TweenBezier.h"

#include "engine/reflect/Reg.h"

using namespace eng;

namespace {

Vector3 LocalOf(const Ref<Transform>& t) {
    const Transform* p = t.Get();
    return p ? p->LocalPosition() : Vector3(0);
}

} // namespace

void TweenBezier::OnUpdate(float factor, bool) {
    // These writes replace whatever the registered bezier field held, so its control values last
    // only until the first sample.
    bezier.p0 = LocalOf(start);
    bezier.p1 = LocalOf(middle1);
    bezier.p2 = LocalOf(middle2);
    bezier.p3 = LocalOf(end);
    Transform* t = target.Get();
    // a target that was set and has gone is not replaced by the own transform
    if (!t && !target.IsDangling()) t = GetTransform();
    if (t) t->SetLocalPosition(bezier.GetPointAtTime(factor));
}

ENG_REGISTER(TweenBezier) {
    eng::Reg<TweenBezier, VeskTweener>("TweenBezier")
        .Field("target", &TweenBezier::target)
        .Field("start", &TweenBezier::start)
        .Field("middle1", &TweenBezier::middle1)
        .Field("middle2", &TweenBezier::middle2)
        .Field("end", &TweenBezier::end)
        .Field("bezier", &TweenBezier::bezier);
}
