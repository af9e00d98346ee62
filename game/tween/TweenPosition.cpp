/*
 * Moves an object's transform between two points, in local or world space. The Begin overloads
 * fetch the tween, set their own option and then call Finish, which records the ends and completes
 * at once for a duration of zero or less.
 */
#include "game/tween/TweenPosition.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/Transform.h"

using namespace eng;

Vector3 TweenPosition::value() const {
    Transform* t = GetTransform();
    return worldSpace ? t->Position() : t->LocalPosition();
}

void TweenPosition::SetValue(Vector3 v) {
    Transform* t = GetTransform();
    if (worldSpace) t->SetPosition(v);
    else t->SetLocalPosition(v);
}

// from * (1 - f) + to * f, so that f = 1 lands on `to` exactly
void TweenPosition::OnUpdate(float factor, bool) { SetValue(from * (1.0f - factor) + to * factor); }

namespace {

// Reads the start through value(), so the position and worldSpace must be settled before this is
// called.
TweenPosition* Finish(TweenPosition* comp, float duration, Vector3 pos) {
    comp->from = comp->value();
    comp->to = pos;
    if (duration <= 0) comp->FinishAtOnce();
    return comp;
}

} // namespace

TweenPosition* TweenPosition::Begin(SceneObject* go, float duration, Vector3 pos) {
    TweenPosition* comp = VeskTweener::Begin<TweenPosition>(go, duration);
    return comp ? Finish(comp, duration, pos) : nullptr;
}

TweenPosition* TweenPosition::Begin(SceneObject* go, float duration, Vector3 beginPos, Vector3 targetPos) {
    TweenPosition* comp = VeskTweener::Begin<TweenPosition>(go, duration);
    if (!comp) return nullptr;
    // The object jumps to beginPos, a local position, within the call; Finish then picks that
    // place up as the start.
    comp->GetTransform()->SetLocalPosition(beginPos);
    return Finish(comp, duration, targetPos);
}

TweenPosition* TweenPosition::Begin(SceneObject* go, float duration, Vector3 pos, bool worldSpace) {
    TweenPosition* comp = VeskTweener::Begin<TweenPosition>(go, duration);
    if (!comp) return nullptr;
    // Set before Finish so that the start is read in the same space as pos. Under an unrotated,
    // unscaled parent at (10, 0, 0), a local (1, 0, 0) gives a world start of (11, 0, 0).
    comp->worldSpace = worldSpace;
    return Finish(comp, duration, pos);
}

// Pass delayTime as a float, such as 0.5f: a double or an int converts equally well to the bool of
// the overload above, and the call is ambiguous.
TweenPosition* TweenPosition::Begin(SceneObject* go, float duration, Vector3 pos, float delayTime) {
    TweenPosition* comp = VeskTweener::Begin<TweenPosition>(go, duration);
    if (!comp) return nullptr;
    comp->delay = delayTime;
    return Finish(comp, duration, pos);
}

ENG_REGISTER(TweenPosition) {
    eng::Reg<TweenPosition, VeskTweener>("TweenPosition")
        .Field("from", &TweenPosition::from)
        .Field("to", &TweenPosition::to)
        .Field("worldSpace", &TweenPosition::worldSpace)
        .Property("value", &TweenPosition::value, &TweenPosition::SetValue)
        .Method("SetCurrentValueToStart", &TweenPosition::SetCurrentValueToStart)
        .Method("SetCurrentValueToEnd", &TweenPosition::SetCurrentValueToEnd);
}
