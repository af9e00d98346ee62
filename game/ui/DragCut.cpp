/*
 * Steps through two parallel lists, one index per drag end, however short the drag was.
 */
#include "game/ui/DragCut.h"

#include "game/tween/TweenColor.h"
#include "game/tween/TweenPosition.h"

#include "engine/reflect/Reg.h"

void DragCut::OnDragEndHandle(eng::Vector2 fingerPos) {
    VeskDragInput::OnDragEndHandle(fingerPos);
    if (next >= (int)maskTween.size()) return;
    if (TweenPosition* m = maskTween[(size_t)next].Get()) m->PlayForward();
    if (next < (int)shearTween.size())
        if (TweenColor* s = shearTween[(size_t)next].Get()) s->PlayReverse();
    // Advances even when an entry is empty, so both lists stay paired by index. Nothing here sets
    // it back.
    ++next;
}

ENG_REGISTER(DragCut) {
    eng::Reg<DragCut, VeskDragInput>("DragCut").Field("maskTween", &DragCut::maskTween).Field("shearTween", &DragCut::shearTween);
}
