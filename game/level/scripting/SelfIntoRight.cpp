/*
 * Slides the target by the width of a collider when switched on and to its parent's origin when
 * switched off. No resting place is recorded: Enter works from where the target stands at that
 * moment, and Exit uses a fixed goal. The last goal is kept in targerPos.
 */
#include "game/level/scripting/SelfIntoRight.h"

#include "game/level/scripting/LevelLog.h"
#include "game/tween/TweenPosition.h"

#include "engine/reflect/Reg.h"

void SelfIntoRight::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    Enter();
}

void SelfIntoRight::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    Exit();
}

void SelfIntoRight::Enter() {
    eng::SceneObject* t = target.Get();
    eng::BoxCollider2D* ref = weightReference.Get();
    if (!t || !ref) {
        level::WarnOnce(warned, this, "SelfIntoRight", t ? "no weightReference; nothing slides" : "no target; nothing slides");
        return;
    }
    // The goal depends on the place at the time of the call: with a width of 50, a world x of 0
    // gives 50, and another Enter at world x 50 gives 100.
    targerPos = {ref->GetBounds().size().x + t->GetTransform()->Position().x, 0, 0};
    TweenPosition::Begin(t, duration, targerPos);
}

void SelfIntoRight::Exit() {
    eng::SceneObject* t = target.Get();
    // Exit needs no width, so it still works when weightReference is missing.
    if (!t) {
        level::WarnOnce(warned, this, "SelfIntoRight", "no target; nothing slides");
        return;
    }
    targerPos = {0, 0, 0};
    TweenPosition::Begin(t, duration, targerPos);
}

ENG_REGISTER(SelfIntoRight) {
    eng::Reg<SelfIntoRight, TriggerObject>("SelfIntoRight")
        .Field("target", &SelfIntoRight::target)
        .Field("weightReference", &SelfIntoRight::weightReference)
        .Field("duration", &SelfIntoRight::duration)
        .Method("Enter", &SelfIntoRight::Enter)
        .Method("Exit", &SelfIntoRight::Exit)
        .Method("TurnOnHandle", &SelfIntoRight::TurnOnHandle)
        .Method("TurnOffHandle", &SelfIntoRight::TurnOffHandle);
}
