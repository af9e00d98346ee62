/*
 * Moves a target in Y by steps that depend on frame time, not on how far the finger went. Move
 * events pull it toward endY while the finger keeps reaching new lows; otherwise autoBackStart is
 * set and Update walks it back to startY. A new low clears that flag, so pull and return do not
 * work against each other.
 */
#include "game/ui/DragAreaMove.h"

#include "game/core/VeskTool.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/Time.h"

#include <cmath>

namespace {
void SetY(eng::Transform* t, float y) {
    eng::Vector3 p = t->LocalPosition();
    p.y = y;
    t->SetLocalPosition(p);
}
} // namespace

eng::Transform* DragAreaMove::Target() {
    if (eng::SceneObject* o = target.Get()) return o->GetTransform();
    if (!warned) eng::Log::Warning("DragAreaMove: " + VeskTool::GetHierarchy(GetObject()) + " has no target to move", this);
    warned = true;
    return nullptr;
}

void DragAreaMove::OnStart() {
    VeskDragInput::OnStart();
    eng::Transform* t = Target();
    startY = t ? t->LocalPosition().y : 0;
    // Fixed once here: changing maxMoveDis later alters the pull step but not the end point.
    endY = startY + maxMoveDis;
}

void DragAreaMove::OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) {
    VeskDragInput::OnDragBeginHandle(fingerPos, startPos);
    firstMove = true;
}

void DragAreaMove::OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) {
    VeskDragInput::OnDragMoveHandle(fingerPos, delta);
    eng::Transform* t = Target();
    if (!t) return;
    const eng::Vector3 w = GetWorldPos(fingerPos);
    currentPos = {w.x, w.y};
    // Placing the previous point one unit higher makes the first move of a drag count as a new
    // low, whichever way the finger went.
    if (firstMove) previous = currentPos + eng::Vector2(0, 1);
    firstMove = false;
    // previous holds the lowest point so far, not the last one. After heights 5, 3, 4, a move to
    // 3.5 still does not pull, and a purely sideways move starts the return.
    if (previous.y <= currentPos.y) {  // not a new low: let it come back
        autoBackStart = true;
        return;
    }
    arrivedStart = false;
    autoBackStart = false;
    previous = currentPos;
    // With maxMoveDis 10, dragSpeed 1 and a 0.02 s frame, each pulling move adds 0.2. A negative
    // maxMoveDis pulls downward.
    float newY = t->LocalPosition().y + maxMoveDis * eng::Time::DeltaTime() * dragSpeed;
    // A long frame may step past the end: passing it is arriving too.
    const bool passed = maxMoveDis != 0 && (endY - newY) * maxMoveDis < 0;
    // The product turns negative once the gap points against the pull: with maxMoveDis 10, endY 10
    // and newY 10.2 it is -0.2 x 10, so the target is put on 10. Stopping short at 9.95 also
    // arrives, but stays at 9.95.
    if (std::abs(endY - newY) <= 0.1f || passed) {
        if (passed) newY = endY;
        SetY(t, newY);
        if (TriggerObject* tr = arriveEndTrigger.Get()) tr->TurnOn();
        ControlEnable(false);
        SetEnabled(false);
        return;
    }
    SetY(t, newY);
}

void DragAreaMove::OnDragEndHandle(eng::Vector2 fingerPos) {
    VeskDragInput::OnDragEndHandle(fingerPos);
    autoBackStart = true;
}

void DragAreaMove::Update() {
    VeskDragInput::Update();
    if (!autoBackStart) return;
    eng::Transform* t = target ? target->GetTransform() : nullptr;
    if (!t) return;
    const float y = t->LocalPosition().y;
    const float gap = startY - y;
    // Toward the start by its sign, one unit a second, and stop on it (a long
    // frame must not step over the window round the start and run away).
    const float step = eng::Time::DeltaTime();
    // A gap of 0.25 in a 0.5 s frame lands on startY at once; in a 0.02 s frame it shrinks to
    // 0.23.
    if (std::abs(gap) <= 0.1f || std::abs(gap) <= step) {
        autoBackStart = false;
        SetY(t, startY);
        // Set only when a return finishes, so it is false at launch although the target is at its
        // start.
        arrivedStart = true;
        return;
    }
    SetY(t, y + (gap > 0 ? step : -step));
}

ENG_REGISTER(DragAreaMove) {
    eng::Reg<DragAreaMove, VeskDragInput>("DragAreaMove")
        .Field("target", &DragAreaMove::target)
        .Field("maxMoveDis", &DragAreaMove::maxMoveDis)
        .Field("dragSpeed", &DragAreaMove::dragSpeed)
        .Field("arriveEndTrigger", &DragAreaMove::arriveEndTrigger)
        .Field("autoBackStart", &DragAreaMove::autoBackStart);
}
