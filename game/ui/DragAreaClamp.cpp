/*
 * Drags a target by the finger's world travel, lets a quick flick coast on, and holds the result
 * inside a rectangle. The begin handler records where target and finger were, the move handler
 * sets the position from those two, and the end handler may start the coast. Update then advances
 * the coast and clamps last, so dragging and coasting obey the same limits.
 */
#include "game/ui/DragAreaClamp.h"

#include "game/core/VeskTool.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"

#include <algorithm>
#include <cmath>

eng::Transform* DragAreaClamp::Target() {
    if (eng::Transform* t = target.Get()) return t;
    if (!warned) eng::Log::Warning("DragAreaClamp: " + VeskTool::GetHierarchy(GetObject()) + " has no target to move", this);
    warned = true;
    return nullptr;
}

void DragAreaClamp::OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) {
    VeskDragInput::OnDragBeginHandle(fingerPos, startPos);
    eng::Transform* t = Target();
    if (!t) return;
    dragEnded = false;
    targetBegin = t->LocalPosition();
    const eng::Vector3 w = GetWorldPos(fingerPos);
    beginPoint = {w.x, w.y};
    if (TriggerObject* tr = dragBeginOnEndOff.Get()) tr->TurnOn();
    dragBeginPos = w;
    StopVelocity();
    timer = 0;
    timerRunning = true;
}

void DragAreaClamp::OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) {
    VeskDragInput::OnDragMoveHandle(fingerPos, delta);
    eng::Transform* t = Target();
    if (!t) return;
    const eng::Vector3 w = GetWorldPos(fingerPos);
    curMoveDis = {w.x - beginPoint.x, w.y - beginPoint.y, 0};
    // A move event that leaves the world travel unchanged does not switch OnDragingTrigger on
    // again.
    if (curMoveDis != lastMoveDis) {
        lastMoveDis = curMoveDis;
        if (TriggerObject* tr = OnDragingTrigger.Get()) tr->TurnOn();
    }
    // Set from the begin position, not added step by step, so travel past a limit is not lost.
    // From y 0 with maxY 5, a finger going 8 up and back to 4 shows the target at 5, then at 4.
    t->SetLocalPosition(targetBegin + curMoveDis);
}

void DragAreaClamp::OnDragEndHandle(eng::Vector2 fingerPos) {
    VeskDragInput::OnDragEndHandle(fingerPos);
    dragEnded = true;
    if (!canMoveVelocity) return;
    timerRunning = false;
    const eng::Vector3 d = GetWorldPos(fingerPos) - dragBeginPos;
    const float len = std::sqrt(d.x * d.x + d.y * d.y);
    // Travel of (3, 4) has length 5 and direction (0.6, 0.8); times the vertical 4 it gives (2.4,
    // 3.2). Travel of (5, 0.5) starts no coast, however quick.
    if (std::abs(d.y) >= 1 && timer < 0.3f && len > 0)
        PlayVelocity(eng::Vector2(d.x, d.y) / len * std::abs(d.y), maxVelocity, minTweenSpeed, true);
}

void DragAreaClamp::Update() {
    VeskDragInput::Update();
    if (timerRunning) timer += eng::Time::DeltaTime();
    // Reads the reference directly, so an area that is never dragged logs nothing about a missing
    // target.
    eng::Transform* t = target.Get();
    if (!t) return;
    OnUpdateMove(t->GetObject(), 0.02f);
    // dragEnded starts true, so the trigger is driven from here every frame even before the first
    // drag.
    if (dragEnded) {
        if (TriggerObject* tr = dragBeginOnEndOff.Get()) {
            const eng::Vector2 v = MoveVelocity();
            if (std::sqrt(v.x * v.x + v.y * v.y) > 1) tr->TurnOn();
            else tr->TurnOff();
        }
    }
    eng::Vector3 p = t->LocalPosition();
    // std::clamp needs its low bound no higher than its high one, hence the max: minX 2 with maxX
    // -1 pins x at 2. Limits left at 0 hold that axis at 0; z is never limited.
    p.x = std::clamp(p.x, minX, std::max(minX, maxX));
    p.y = std::clamp(p.y, minY, std::max(minY, maxY));
    if (p != t->LocalPosition()) t->SetLocalPosition(p);
}

ENG_REGISTER(DragAreaClamp) {
    eng::Reg<DragAreaClamp, VeskDragInput>("DragAreaClamp")
        .Field("target", &DragAreaClamp::target)
        .Field("minX", &DragAreaClamp::minX)
        .Field("maxX", &DragAreaClamp::maxX)
        .Field("minY", &DragAreaClamp::minY)
        .Field("maxY", &DragAreaClamp::maxY)
        .Field("canMoveVelocity", &DragAreaClamp::canMoveVelocity)
        .Field("minTweenSpeed", &DragAreaClamp::minTweenSpeed)
        .Field("maxVelocity", &DragAreaClamp::maxVelocity)
        .Field("dragBeginOnEndOff", &DragAreaClamp::dragBeginOnEndOff)
        .Field("OnDragingTrigger", &DragAreaClamp::OnDragingTrigger);
}
