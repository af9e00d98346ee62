#pragma once
// UIEventListener: relays the event system's pointer events on its object to
// code callbacks (object, event data), only while the object has an enabled
// collider (a 3D one first, else a 2D one). Get adds it when missing.

#include "engine/scene/Behaviour.h"
#include "engine/scene/Delegate.h"
#include "engine/ui/EventHandlers.h"

class UIEventListener : public eng::Behaviour,
                        public eng::IPointerClickHandler,
                        public eng::IPointerEnterHandler,
                        public eng::IPointerExitHandler,
                        public eng::IPointerDownHandler,
                        public eng::IPointerUpHandler,
                        public eng::IBeginDragHandler,
                        public eng::IDragHandler,
                        public eng::IEndDragHandler {
public:
    using VoidDelegate = eng::Delegate<void(eng::SceneObject*, eng::PointerEventData&)>;
    VoidDelegate onClick, onHoverIn, onHoverOut, onPressDown, onPressUp, onDragStart, onDrag, onDragEnd;

    static UIEventListener* Get(eng::SceneObject* go);
    // An enabled 3D collider, else an enabled 2D collider, on the object.
    static bool HasEnabledCollider(const eng::SceneObject* go);

    void OnPointerClick(eng::PointerEventData& e) override { Relay(onClick, e); }
    void OnPointerEnter(eng::PointerEventData& e) override { Relay(onHoverIn, e); }
    void OnPointerExit(eng::PointerEventData& e) override { Relay(onHoverOut, e); }
    void OnPointerDown(eng::PointerEventData& e) override { Relay(onPressDown, e); }
    void OnPointerUp(eng::PointerEventData& e) override { Relay(onPressUp, e); }
    void OnBeginDrag(eng::PointerEventData& e) override { Relay(onDragStart, e); }
    void OnDrag(eng::PointerEventData& e) override { Relay(onDrag, e); }
    void OnEndDrag(eng::PointerEventData& e) override { Relay(onDragEnd, e); }

private:
    void Relay(const VoidDelegate& callback, eng::PointerEventData& e);
};
