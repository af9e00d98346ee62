#pragma once
// VeskUIAdvanceButton: a button that shows its state by activating one of four
// child objects and deactivating the others (hover and disabled fall back to
// the normal object). When the object to show is missing nothing changes.

#include "game/ui/BaseVeskUIButton.h"

class VeskUIAdvanceButton : public BaseVeskUIButton {
public:
    eng::Ref<eng::SceneObject> normalObject, hoverObject, pressObject, disableObject;

    void OnSetStateHandle(State state, bool immediate) override;
};
