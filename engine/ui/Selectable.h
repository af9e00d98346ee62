#pragma once
// Base of the widgets the pointer and keys work: an interactable flag (also
// switched off by a canvas group above that is not interactable), a selection
// state from the pointer (normal, highlighted while the pointer is over it,
// pressed while held, selected after a press, disabled), and a colour tint of
// a target graphic per state (the graphic's TintColor, fading over
// colors.fadeDuration unscaled seconds). A press selects the widget in the
// event system.

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventHandlers.h"

namespace eng {

class Graphic;

struct ColorBlock {
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.96f, 0.96f, 0.96f, 1};
    Color pressedColor{0.78f, 0.78f, 0.78f, 1};
    Color selectedColor{0.96f, 0.96f, 0.96f, 1};
    Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    float colorMultiplier = 1;
    float fadeDuration = 0.1f;
};

class Selectable : public Behaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    bool interactable = true;
    Transition transition = Transition::ColorTint;
    ColorBlock colors;
    Ref<Graphic> targetGraphic;  // default: the graphic on this object

    // The flag and every canvas group above.
    bool IsInteractable() const;
    void SetInteractable(bool on) { interactable = on; }
    SelectionState CurrentSelectionState() const;
    bool IsPressed() const { return isPointerDown && isPointerInside; }
    // Makes this the event system's selected object.
    void Select();

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    Graphic* TargetGraphic() const;
    // Shows a state (the tint); override to add effects.
    virtual void DoStateTransition(SelectionState state, bool instant);
    void Refresh(bool instant = false);

    bool isPointerInside = false;
    bool isPointerDown = false;
    bool hasSelection = false;

private:
    SelectionState shown = SelectionState::Normal;
    bool shownOnce = false;
};

} // namespace eng
