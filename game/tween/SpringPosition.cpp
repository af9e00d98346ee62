/*
 * Moves an object toward a target by one spring step per frame, then snaps, disables itself and
 * reports. Begin finds or adds the component and arms it; Update does the rest, working out the
 * snap distance on its first step. The spring whose callback is running is held in one static
 * reference shared by all springs.
 */
#include "game/tween/SpringPosition.h"

#include "game/core/RealTime.h"
#include "game/core/VeskMath.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

using namespace eng;

namespace {

Ref<SpringPosition>& Current() {
    static Ref<SpringPosition> spring;
    return spring;
}

float SqrDistance(Vector3 a, Vector3 b) {
    const Vector3 d = a - b;
    return glm::dot(d, d);
}

} // namespace

SpringPosition* SpringPosition::current() { return Current().Get(); }

SpringPosition* SpringPosition::Begin(SceneObject* go, Vector3 pos, float strength) {
    if (!go) return nullptr;
    SpringPosition* sp = go->GetComponent<SpringPosition>();
    if (!sp) sp = go->AddComponent<SpringPosition>();
    if (!sp) return nullptr;
    sp->target = pos;
    sp->strength = strength;
    // Cleared on each call, so a callback set for an earlier move does not fire for this one;
    // callers set theirs on the returned spring.
    sp->onFinished = nullptr;
    if (!sp->IsEnabled()) {
        sp->mThreshold = 0;
        sp->SetEnabled(true);
    }
    return sp;
}

void SpringPosition::Update() {
    const float delta = ignoreTimeScale ? RealTime::deltaTime() : Time::DeltaTime();
    Transform* t = GetTransform();
    Vector3 p = worldSpace ? t->Position() : t->LocalPosition();
    // Local example: starting 100 units away gives 10000 * 0.00001 = 0.1, so the snap comes within
    // about 0.32 units. Starting on the target leaves 0, and the test below still passes because 0
    // < 0 is false.
    if (mThreshold == 0) mThreshold = SqrDistance(target, p) * (worldSpace ? 0.001f : 0.00001f);
    p = VeskMath::SpringLerp(p, target, strength, delta);
    if (worldSpace) t->SetPosition(p);
    else t->SetLocalPosition(p);
    if (mThreshold < SqrDistance(target, p)) return;

    if (worldSpace) t->SetPosition(target);
    else t->SetLocalPosition(target);
    // Disabled before the callback, as tweens are: a Begin from inside it then
    // re-arms the spring instead of being switched off right after. The callback
    // is copied because Begin clears onFinished while it runs.
    SetEnabled(false);
    Action done = onFinished;
    if (!done) return;
    // The outer value is kept and put back, so a callback that makes another spring finish still
    // sees its own spring in current() afterwards.
    Ref<SpringPosition> previous = Current();
    Current() = this;
    done();
    Current() = previous;
}

ENG_REGISTER(SpringPosition) {
    eng::Reg<SpringPosition, BaseObject>("SpringPosition")
        .Field("target", &SpringPosition::target)
        .Field("strength", &SpringPosition::strength)
        .Field("worldSpace", &SpringPosition::worldSpace)
        .Field("ignoreTimeScale", &SpringPosition::ignoreTimeScale);
}
