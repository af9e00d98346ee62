/*
 * Keeps the view as a raw pointer beside a holder reference, and hands it out only while the
 * holder lives.
 */
#include "game/input/StripDragView.h"

#include "engine/core/Object.h"

void StripDragView::SetCurrent(eng::Object* h, StripDragView* view) {
    // Both are set or both cleared, so a half-given pair counts as none.
    holder = (h && view) ? h : nullptr;
    current = (h && view) ? view : nullptr;
}

StripDragView* StripDragView::Current() { return holder.Get() ? current : nullptr; }

void StripDragView::ClearCurrent(const StripDragView* view) {
    if (view && current == view) SetCurrent(nullptr, nullptr);
}

bool StripDragView::CurrentIsDragUI() {
    StripDragView* v = Current();
    return v ? v->IsDragUI() : true;
}
