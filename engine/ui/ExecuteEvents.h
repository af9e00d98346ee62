#pragma once
// Sending an event to the handlers on an object, as the event system does and
// as widgets do to pass an event on (a drag on a list item forwarded to the
// scroll view above it):
//
//   eng::ExecuteEvents::ExecuteHierarchy(parentObject, eventData, eng::ExecuteEvents::Drag);
//
// Handlers are the active, enabled behaviours (and plain components) of the
// object that implement the interface, in component order. The list is taken
// before the first call, so a handler may destroy the object or others: those
// destroyed are skipped.

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/EventHandlers.h"

#include <vector>

namespace eng::ExecuteEvents {

template <class H>
using EventFunction = void (*)(H& handler, BaseEventData& eventData);

// One function per event kind, for the calls below.
inline void PointerEnter(IPointerEnterHandler& h, BaseEventData& d) { h.OnPointerEnter(static_cast<PointerEventData&>(d)); }
inline void PointerExit(IPointerExitHandler& h, BaseEventData& d) { h.OnPointerExit(static_cast<PointerEventData&>(d)); }
inline void PointerDown(IPointerDownHandler& h, BaseEventData& d) { h.OnPointerDown(static_cast<PointerEventData&>(d)); }
inline void PointerUp(IPointerUpHandler& h, BaseEventData& d) { h.OnPointerUp(static_cast<PointerEventData&>(d)); }
inline void PointerClick(IPointerClickHandler& h, BaseEventData& d) { h.OnPointerClick(static_cast<PointerEventData&>(d)); }
inline void InitializePotentialDrag(IInitializePotentialDragHandler& h, BaseEventData& d) {
    h.OnInitializePotentialDrag(static_cast<PointerEventData&>(d));
}
inline void BeginDrag(IBeginDragHandler& h, BaseEventData& d) { h.OnBeginDrag(static_cast<PointerEventData&>(d)); }
inline void Drag(IDragHandler& h, BaseEventData& d) { h.OnDrag(static_cast<PointerEventData&>(d)); }
inline void EndDrag(IEndDragHandler& h, BaseEventData& d) { h.OnEndDrag(static_cast<PointerEventData&>(d)); }
inline void Drop(IDropHandler& h, BaseEventData& d) { h.OnDrop(static_cast<PointerEventData&>(d)); }
inline void Scroll(IScrollHandler& h, BaseEventData& d) { h.OnScroll(static_cast<PointerEventData&>(d)); }
inline void UpdateSelected(IUpdateSelectedHandler& h, BaseEventData& d) { h.OnUpdateSelected(d); }
inline void Select(ISelectHandler& h, BaseEventData& d) { h.OnSelect(d); }
inline void Deselect(IDeselectHandler& h, BaseEventData& d) { h.OnDeselect(d); }
inline void Move(IMoveHandler& h, BaseEventData& d) { h.OnMove(static_cast<AxisEventData&>(d)); }
inline void Submit(ISubmitHandler& h, BaseEventData& d) { h.OnSubmit(d); }
inline void Cancel(ICancelHandler& h, BaseEventData& d) { h.OnCancel(d); }

// Whether the object has an active, enabled handler of kind H.
template <class H>
bool CanHandle(const SceneObject* target) {
    if (!target || !target->ActiveInHierarchy()) return false;
    for (const auto& c : target->Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) return true;
    return false;
}

// Calls fn on every handler of kind H on target; true when there was one.
template <class H>
bool Execute(SceneObject* target, BaseEventData& eventData, EventFunction<H> fn) {
    if (!target || !target->ActiveInHierarchy()) return false;
    std::vector<Ref<Component>> handlers;
    for (const auto& c : target->Components())
        if (dynamic_cast<H*>(c.get()) && c->IsActiveAndEnabled()) handlers.emplace_back(c.get());
    for (const Ref<Component>& r : handlers) {
        Component* c = r.Get();
        if (!c || !c->IsActiveAndEnabled()) continue;
        fn(*dynamic_cast<H*>(c), eventData);
    }
    return !handlers.empty();
}

// The nearest object from root up through its ancestors with a handler of kind H, or null.
template <class H>
SceneObject* GetEventHandler(SceneObject* root) {
    for (SceneObject* o = root; o; o = o->GetParent())
        if (CanHandle<H>(o)) return o;
    return nullptr;
}

// Sends the event to the nearest object from root upward that handles it;
// returns that object, or null when none did (or a handler destroyed it).
template <class H>
SceneObject* ExecuteHierarchy(SceneObject* root, BaseEventData& eventData, EventFunction<H> fn) {
    Ref<SceneObject> target = GetEventHandler<H>(root);
    if (target) Execute<H>(target.Get(), eventData, fn);
    return target.Get();
}

} // namespace eng::ExecuteEvents
