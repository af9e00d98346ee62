/*
 * Funnels left clicks and submits through the virtual Press, so an override of it sees both.
 */
#include "engine/ui/Button.h"

#include "engine/reflect/Reg.h"

namespace eng {

bool Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return false;
    onClick.Raise();
    return true;
}

void Button::OnPointerClick(PointerEventData& e) {
    if (e.button != InputButton::Left) return;
    Press();
}

// The event is marked used only when Press returned true.
void Button::OnSubmit(BaseEventData& e) {
    if (Press()) e.Use();
}

} // namespace eng

ENG_REGISTER(Button) {
    eng::Reg<eng::Button, eng::Selectable>("Button").Method("Press", &eng::Button::Press);
}
