/*
 * Keeps the visual state of an interactive element in step with pointer, selection and
 * interactability. Event handlers record flags and call Refresh, which works out one state from
 * all of them and starts a colour fade when it differs from the one shown. Update calls Refresh as
 * well, because interactability can change without an event.
 */
#include "engine/ui/Selectable.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"

namespace eng {

bool Selectable::IsInteractable() const { return interactable && CanvasGroup::AllowsInteraction(GetObject()); }

// The order of the tests is the priority: a disabled element shows Disabled even while held down,
// and one both selected and hovered shows Selected.
Selectable::SelectionState Selectable::CurrentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsPressed()) return SelectionState::Pressed;
    if (hasSelection) return SelectionState::Selected;
    if (isPointerInside) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    EventSystem* es = EventSystem::Current();
    // Leaves the selection alone while the event system is already in the middle of changing it.
    if (!es || es->AlreadySelecting()) return;
    es->SetSelectedGameObject(GetObject());
}

// An explicit target wins; otherwise a Graphic on the same object is used, and null means there is
// nothing to tint.
Graphic* Selectable::TargetGraphic() const {
    if (Graphic* g = targetGraphic.Get()) return g;
    return GetComponent<Graphic>();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    if (transition != Transition::ColorTint) return;
    Graphic* g = TargetGraphic();
    if (!g) return;
    Color c;
    switch (state) {
    case SelectionState::Normal: c = colors.normalColor; break;
    case SelectionState::Highlighted: c = colors.highlightedColor; break;
    case SelectionState::Pressed: c = colors.pressedColor; break;
    case SelectionState::Selected: c = colors.selectedColor; break;
    case SelectionState::Disabled: c = colors.disabledColor; break;
    }
    // The multiplier scales the chosen colour, and a zero duration applies it at once.
    g->CrossFadeColor(c * colors.colorMultiplier, instant ? 0.0f : colors.fadeDuration, true);
}

void Selectable::Refresh(bool instant) {
    SelectionState s = CurrentSelectionState();
    // Makes repeated calls cheap, and keeps Update from restarting a fade in each frame. An
    // instant refresh gets past the check even when the state is the same.
    if (shownOnce && s == shown && !instant) return;
    shown = s;
    shownOnce = true;
    DoStateTransition(s, instant);
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    if (IsInteractable()) {
        if (EventSystem* es = e.GetEventSystem(); es && !es->AlreadySelecting()) es->SetSelectedGameObject(GetObject(), e);
    }
    // Recorded even when the element isn't interactable; the Disabled test comes first, so the
    // press doesn't show.
    isPointerDown = true;
    Refresh();
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    isPointerDown = false;
    Refresh();
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside = true;
    Refresh();
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside = false;
    Refresh();
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection = true;
    Refresh();
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection = false;
    Refresh();
}

void Selectable::Awake() {}

void Selectable::OnEnable() {
    EventSystem* es = EventSystem::Current();
    // OnDisable cleared the flag, so it is read back from the event system, which may still hold
    // this object as selected.
    hasSelection = es && es->CurrentSelectedGameObject() == GetObject();
    Refresh(true);
}

void Selectable::OnDisable() {
    isPointerDown = false;
    isPointerInside = false;
    hasSelection = false;
    // Takes the tint off at once, so a disabled component doesn't leave its last state colour on
    // the graphic.
    if (Graphic* g = TargetGraphic(); g && transition == Transition::ColorTint) g->CrossFadeColor(Color::White(), 0);
    // Forgets the shown state, so the next Refresh applies its colour whatever was shown before.
    shownOnce = false;
}

void Selectable::Update() { Refresh(); }  // follows interactable and canvas group changes

} // namespace eng

ENG_REGISTER(Selectable) {
    using eng::ColorBlock;
    using eng::Selectable;
    eng::Reg<ColorBlock>("ColorBlock")
        .Field("normalColor", &ColorBlock::normalColor)
        .Field("highlightedColor", &ColorBlock::highlightedColor)
        .Field("pressedColor", &ColorBlock::pressedColor)
        .Field("selectedColor", &ColorBlock::selectedColor)
        .Field("disabledColor", &ColorBlock::disabledColor)
        .Field("colorMultiplier", &ColorBlock::colorMultiplier)
        .Field("fadeDuration", &ColorBlock::fadeDuration);
    eng::RegisterEnum<Selectable::Transition>("Selectable.Transition", {{"None", 0}, {"ColorTint", 1}});
    // Only the configuration is registered. Runtime flags such as hasSelection are left out, as
    // OnEnable and the event handlers set them.
    eng::Reg<Selectable, eng::Behaviour>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Field("transition", &Selectable::transition)
        .Field("colors", &Selectable::colors)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Method("Select", &Selectable::Select);
}
