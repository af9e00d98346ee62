/*
 * Slides the target by the width of a collider and back again, driven by the trigger's switching
 * or by direct calls to Enter and Exit. OnStart records the resting place, Enter computes its goal
 * from the recorded x, and Exit returns to the whole recorded position. Exit also schedules the
 * completion handlers by method name, as a timer separate from the tween.
 */
#include "game/level/scripting/SelfIntoLeft.h"

#include "game/level/scripting/LevelLog.h"
#include "game/tween/TweenPosition.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"

void SelfIntoLeft::OnStart() {
    TriggerObject::OnStart();
    if (eng::SceneObject* t = target.Get()) {
        // Recorded only here: if the target is absent at start, initPos and initX stay 0, and a
        // target assigned later is sent back to the local origin.
        initPos = t->GetTransform()->LocalPosition();
        initX = initPos.x;
    }
}

void SelfIntoLeft::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    Enter();
}

void SelfIntoLeft::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    Exit();
}

void SelfIntoLeft::Enter() {
    eng::SceneObject* t = target.Get();
    eng::BoxCollider2D* ref = weightReference.Get();
    if (!t || !ref) {
        // Enter and Exit share one warned flag, so only the first problem met by either is logged.
        level::WarnOnce(warned, this, "SelfIntoLeft", t ? "no weightReference; nothing slides" : "no target; nothing slides");
        return;
    }
    // Measured at each Enter, so a collider that has changed size is followed.
    const float w = ref->GetBounds().size().x;
    // With initX 100 and a width of 50, left goes to 150 and right to 50. Repeated calls give the
    // same goal, because it is based on initX and not on the present place.
    if (direction == Direction::left) targerPos = {initX + w, 0, 0};
    else if (direction == Direction::right) targerPos = {initX - w, 0, 0};
    TweenPosition::Begin(t, duration, targerPos);
}

void SelfIntoLeft::Exit() {
    eng::SceneObject* t = target.Get();
    if (!t) {
        level::WarnOnce(warned, this, "SelfIntoLeft", "no target; nothing slides");
        return;
    }
    targerPos = initPos;
    TweenPosition::Begin(t, duration, targerPos);
    // A second Exit during the wait restarts it, so the handlers run once, a full duration after
    // the last Exit.
    CancelInvoke("OnCompleteExitHandle");
    Invoke("OnCompleteExitHandle", duration);
}

void SelfIntoLeft::OnCompleteExitHandle() {
    eng::Log::Info("OnExitCompleteHandles", this);
    EventDelegate::Execute(OnExitCompleteHandles);
}

ENG_REGISTER(SelfIntoLeft) {
    // These names and numbers repeat the enum's values by hand, so a change to Direction has to be
    // made here as well.
    eng::RegisterEnum<SelfIntoLeft::Direction>("SelfIntoLeft.Direction", {{"left", 0}, {"right", 1}});
    eng::Reg<SelfIntoLeft, TriggerObject>("SelfIntoLeft")
        .Field("target", &SelfIntoLeft::target)
        .Field("weightReference", &SelfIntoLeft::weightReference)
        .Field("duration", &SelfIntoLeft::duration)
        .Field("direction", &SelfIntoLeft::direction)
        .Field("OnExitCompleteHandles", &SelfIntoLeft::OnExitCompleteHandles)
        .Method("Enter", &SelfIntoLeft::Enter)
        .Method("Exit", &SelfIntoLeft::Exit)
        .Method("OnCompleteExitHandle", &SelfIntoLeft::OnCompleteExitHandle)
        .Method("TurnOnHandle", &SelfIntoLeft::TurnOnHandle)
        .Method("TurnOffHandle", &SelfIntoLeft::TurnOffHandle);
}
