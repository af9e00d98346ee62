/*
 * Switches one blocking object on and off and publishes itself through instance on waking; without
 * a mask object, opening and closing do nothing.
 */
#include "game/ui/ViewInputMaskUI.h"

#include "engine/reflect/Reg.h"

void ViewInputMaskUI::OnAwake() {
    BaseObject::OnAwake();
    instance = this;
}

void ViewInputMaskUI::OpenInputMask() {
    if (eng::SceneObject* mask = inputMask.Get()) mask->SetActive(true);
}

// Calls are not counted: one close undoes any number of opens, whoever made them.
void ViewInputMaskUI::CloseInputMask() {
    if (eng::SceneObject* mask = inputMask.Get()) mask->SetActive(false);
}

bool ViewInputMaskUI::IsOpen() const {
    const eng::SceneObject* mask = inputMask.Get();
    return mask && mask->ActiveSelf();
}

ENG_REGISTER(ViewInputMaskUI) {
    eng::Reg<ViewInputMaskUI, BaseObject>("ViewInputMaskUI")
        .Field("inputMask", &ViewInputMaskUI::inputMask)
        .Method("OpenInputMask", &ViewInputMaskUI::OpenInputMask)
        .Method("CloseInputMask", &ViewInputMaskUI::CloseInputMask);
}
