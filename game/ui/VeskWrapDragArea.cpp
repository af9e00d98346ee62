/*
 * Turns a finger drag into movement of a VeskWrapView. The begin handler stores the finger's world
 * position and the view's local position, and each move places the view at that start plus the
 * whole travel so far, so rounding does not build up from step to step. The WrapDrag hooks run
 * last in their handlers.
 */
#include "game/ui/VeskWrapDragArea.h"

#include "game/ui/VeskWrapView.h"

#include "engine/reflect/Reg.h"

void VeskWrapDragArea::OnStart() {
    VeskDragInput::OnStart();
    if (wrapView) return;
    if (eng::SceneObject* o = eng::SceneObject::FindWithTag("WrapView")) wrapView = o->GetComponent<VeskWrapView>();
}

void VeskWrapDragArea::OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) {
    VeskDragInput::OnDragBeginHandle(fingerPos, startPos);
    cacheDragPos = GetWorldPos(fingerPos);
    if (VeskWrapView* v = wrapView.Get()) cacheWrapPos = v->LocalPosition();
    WrapDragBegin();
}

void VeskWrapDragArea::OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) {
    VeskDragInput::OnDragMoveHandle(fingerPos, delta);
    eng::Vector3 travel = GetWorldPos(fingerPos) - cacheDragPos;
    // Drops travel across the scroll axis: a horizontal drag of (30, -12) moves the view by (30,
    // 0). Clearing z below keeps the view's starting depth.
    if (movement == Movement::Horizontal) travel.y = 0;
    else travel.x = 0;
    travel.z = 0;
    if (VeskWrapView* v = wrapView.Get()) v->LocalPosition(cacheWrapPos + travel);
    WrapDragMove({travel.x, travel.y});
}

void VeskWrapDragArea::OnDragEndHandle(eng::Vector2 fingerPos) {
    VeskDragInput::OnDragEndHandle(fingerPos);
    WrapDragEnd();
}

ENG_REGISTER(VeskWrapDragArea) {
    eng::RegisterEnum<VeskWrapDragArea::Movement>("VeskWrapDragArea.Movement", {{"Horizontal", 0}, {"Vertical", 1}});
    eng::Reg<VeskWrapDragArea, VeskDragInput>("VeskWrapDragArea")
        .Field("movement", &VeskWrapDragArea::movement)
        .Field("wrapView", &VeskWrapDragArea::wrapView);
}
