/*
 * Gives forwarding drag areas a begin, move, end sequence that shifts the content from its
 * recorded start. Begin stores the origin and opens the drag, and moves are ignored before it and
 * after the end. The speed and travel kept here are what RotateWithVelocity reads for its tilt.
 */
#include "game/level/SceneDragInput.h"

#include "engine/reflect/Reg.h"

void SceneDragInput::DragBegin(eng::Vector2 position) {
    On_DragBeginHandle.Raise();
    isBegin = true;
    beginPos = position;
    if (eng::Transform* c = dragContent.Get()) contentStart = c->Position();
}

void SceneDragInput::DragMove(eng::Vector2 position) {
    if (islockMove || !isBegin) return;
    On_DragMoveHandle.Raise();
    moveDisY = position.y - beginPos.y;
    moveDisX = position.x - beginPos.x;
    // Travel is already updated, but content that is coasting is not placed by the finger.
    if (moveVelocity != 0) return;
    if (eng::Transform* c = dragContent.Get()) {
        eng::Vector3 p = c->Position();
        // Positions are world units here, so no pixel scale applies: from 2 to 3 the content rises
        // 1.3 above its start.
        p.y = contentStart.y + moveDisY * dragSensitive;
        c->SetPosition(p);
    }
}

void SceneDragInput::DragEnd(eng::Vector2 /*position*/) { isBegin = false; }

void SceneDragInput::SetLockMove(bool isLock) {
    islockMove = isLock;
    // Unlocking later does not bring the old speed back.
    if (isLock) moveVelocity = 0;
}

ENG_REGISTER(SceneDragInput) {
    eng::Reg<SceneDragInput, VeskInput>("SceneDragInput")
        .Field("dragSensitive", &SceneDragInput::dragSensitive)
        .Field("dragContent", &SceneDragInput::dragContent)
        .Field("canPull", &SceneDragInput::canPull)
        .Property("IsDown", &SceneDragInput::IsDown)
        .Property("MoveDisY", &SceneDragInput::MoveDisY)
        .Property("MoveDisX", &SceneDragInput::MoveDisX)
        .Method("OnDragMoveLine", &SceneDragInput::OnDragMoveLine)
        .Method("OnDragEndLine", &SceneDragInput::OnDragEndLine)
        .Method("CancelShowRedLine", &SceneDragInput::CancelShowRedLine)
        .Method("OpenShowRedLine", &SceneDragInput::OpenShowRedLine)
        .Method("CancelBottomPull", &SceneDragInput::CancelBottomPull)
        .Method("OpenBottomPull", &SceneDragInput::OpenBottomPull)
        .Method("SetLockMove", &SceneDragInput::SetLockMove);
}
