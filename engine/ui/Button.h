#pragma once
// A selectable that runs onClick when clicked (pointer click with the primary
// button, or Return while selected), while it is active, enabled and
// interactable. onClick is a plain event: code adds handlers, and the game
// hangs its designer callback lists on it (or overrides Press).

#include "engine/scene/Event.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public IPointerClickHandler, public ISubmitHandler {
public:
    Event<> onClick;

    // Runs onClick when the button can be used; true when it ran.
    virtual bool Press();

    void OnPointerClick(PointerEventData& eventData) override;
    void OnSubmit(BaseEventData& eventData) override;
};

} // namespace eng
