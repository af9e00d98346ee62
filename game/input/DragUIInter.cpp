/*
 * Maps a drag to a value relative to where it began. Drag begin stores the world point and the
 * value, each move recomputes from that pair instead of adding up deltas, and the result goes to
 * the controllers and then to the subclass hook.
 */
#include "game/input/DragUIInter.h"

#include "game/core/VeskTool.h"
#include "game/core/BaseObjControl.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"

#include <algorithm>

void DragUIInter::Push() {
    for (const auto& c : objControllers)
        if (BaseObjControl* p = c.Get()) p->SetInterValue(interValue);
}

void DragUIInter::OnEnable() {
    VeskDragInput::OnEnable();
    // The hook runs before the push, so that a subclass can set interValue first.
    OnBeforeUpdateController();
    Push();
}

void DragUIInter::OnDragBeginHandle(eng::Vector2 fingerPos, eng::Vector2 startPos) {
    VeskDragInput::OnDragBeginHandle(fingerPos, startPos);
    const eng::Vector3 w = GetWorldPos(fingerPos);
    beginPoint = {w.x, w.y};
    beginValue = interValue;
}

void DragUIInter::OnDragMoveHandle(eng::Vector2 fingerPos, eng::Vector2 delta) {
    VeskDragInput::OnDragMoveHandle(fingerPos, delta);
    if (maxFingerMove == 0) {
        if (!warnedZero)
            eng::Log::Error("DragUIInter: maxFingerMove of " + VeskTool::GetHierarchy(GetObject()) + " is 0; the value stays", this);
        warnedZero = true;
        return;
    }
    const eng::Vector3 w = GetWorldPos(fingerPos);
    // Beginning at 0.4 with maxFingerMove 2, a rise of 1 gives 0.9, and a rise of 3 is clamped to
    // 1.
    interValue = std::clamp(beginValue + (w.y - beginPoint.y) / maxFingerMove, 0.0f, 1.0f);
    Push();
    OnUpdateInetrValue(interValue);
}

ENG_REGISTER(DragUIInter) {
    eng::Reg<DragUIInter, VeskDragInput>("DragUIInter")
        .Field("maxFingerMove", &DragUIInter::maxFingerMove)
        .Field("objControllers", &DragUIInter::objControllers)
        .Field("interValue", &DragUIInter::interValue);
}
