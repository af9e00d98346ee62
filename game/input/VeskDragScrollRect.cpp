/*
 * Forwards drag events from an element to a scroll view, so that a drag begun on the child still
 * scrolls. The view is settled at start and checked again on later enables, and the handlers pass
 * events on only while this component is active and enabled.
 */
#include "game/input/VeskDragScrollRect.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/ScrollRect.h"

void VeskDragScrollRect::FindScrollView() {
    eng::ScrollRect* found = nullptr;
    // The search starts at the parent, so a scroll view on the element itself is not considered.
    for (eng::SceneObject* o = GetObject()->GetParent(); o && !found; o = o->GetParent()) found = o->GetComponent<eng::ScrollRect>();
    // A preset view that differs from the nearest one stays, with autoFind off. A view that was
    // found, or a preset equal to the nearest, sets autoFind, so a later search may replace it
    // after the element has changed parents.
    if (!scrollView || (autoFind && found != scrollView.Get())) {
        scrollView = found;
        autoFind = true;
    } else if (scrollView.Get() == found) {
        autoFind = true;
    }
    inUse = scrollView;
}

eng::ScrollRect* VeskDragScrollRect::InUse() const {
    return IsActiveAndEnabled() ? scrollView.Get() : nullptr;
}

void VeskDragScrollRect::OnStart() {
    BaseObject::OnStart();
    FindScrollView();
}

void VeskDragScrollRect::OnEnable() {
    BaseObject::OnEnable();
    // Before the start, OnStart does the first search. OnDisable empties inUse, so enabling again
    // leads to a new search.
    if (isStarted && (autoFind || !inUse)) FindScrollView();
}

void VeskDragScrollRect::OnDisable() {
    BaseObject::OnDisable();
    inUse = nullptr;
}

void VeskDragScrollRect::OnInitializePotentialDrag(eng::PointerEventData& e) {
    if (eng::ScrollRect* s = InUse()) s->OnInitializePotentialDrag(e);
}
void VeskDragScrollRect::OnBeginDrag(eng::PointerEventData& e) {
    if (eng::ScrollRect* s = InUse()) s->OnBeginDrag(e);
}
void VeskDragScrollRect::OnDrag(eng::PointerEventData& e) {
    if (eng::ScrollRect* s = InUse()) s->OnDrag(e);
}
void VeskDragScrollRect::OnEndDrag(eng::PointerEventData& e) {
    if (eng::ScrollRect* s = InUse()) s->OnEndDrag(e);
}

ENG_REGISTER(VeskDragScrollRect) {
    eng::Reg<VeskDragScrollRect, BaseObject>("VeskDragScrollRect").Field("scrollView", &VeskDragScrollRect::scrollView);
}
