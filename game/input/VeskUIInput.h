#pragma once
// VeskUIInput: a behaviour that takes every event of the interface event system
// as an overridable operation doing nothing, so a subclass overrides only what
// it needs. It handles all seventeen kinds, so the event system treats its
// object as a press, click and drag handler; events arrive while the object is
// active and hit by a raycaster. A finger presses the primary button.

#include "game/core/BaseObject.h"

#include "engine/ui/EventHandlers.h"

class VeskUIInput : public BaseObject,
                    public eng::IPointerEnterHandler,
                    public eng::IPointerExitHandler,
                    public eng::IPointerDownHandler,
                    public eng::IPointerUpHandler,
                    public eng::IPointerClickHandler,
                    public eng::IInitializePotentialDragHandler,
                    public eng::IBeginDragHandler,
                    public eng::IDragHandler,
                    public eng::IEndDragHandler,
                    public eng::IDropHandler,
                    public eng::IScrollHandler,
                    public eng::IUpdateSelectedHandler,
                    public eng::ISelectHandler,
                    public eng::IDeselectHandler,
                    public eng::IMoveHandler,
                    public eng::ISubmitHandler,
                    public eng::ICancelHandler {
public:
    void OnPointerEnter(eng::PointerEventData&) override {}
    void OnPointerExit(eng::PointerEventData&) override {}
    void OnPointerDown(eng::PointerEventData&) override {}
    void OnPointerUp(eng::PointerEventData&) override {}
    void OnPointerClick(eng::PointerEventData&) override {}
    void OnInitializePotentialDrag(eng::PointerEventData&) override {}
    void OnBeginDrag(eng::PointerEventData&) override {}
    void OnDrag(eng::PointerEventData&) override {}
    void OnEndDrag(eng::PointerEventData&) override {}
    void OnDrop(eng::PointerEventData&) override {}
    void OnScroll(eng::PointerEventData&) override {}
    void OnUpdateSelected(eng::BaseEventData&) override {}
    void OnSelect(eng::BaseEventData&) override {}
    void OnDeselect(eng::BaseEventData&) override {}
    void OnMove(eng::AxisEventData&) override {}
    void OnSubmit(eng::BaseEventData&) override {}
    void OnCancel(eng::BaseEventData&) override {}

    // The pressing button: primary (every finger), secondary, middle.
    static bool IsLeftMouse(const eng::PointerEventData& e) { return e.button == eng::InputButton::Left; }
    static bool IsRightMouse(const eng::PointerEventData& e) { return e.button == eng::InputButton::Right; }
    static bool IsMiddleMouse(const eng::PointerEventData& e) { return e.button == eng::InputButton::Middle; }
};
