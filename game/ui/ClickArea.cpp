/*
 * Runs one handler list per pointer event, after the VeskUIInput base has had the event. The drag
 * check comes first in each override, so during a drag neither the base nor the handlers hear of
 * it. Buttons other than the left reach the base but run no handlers.
 */
#include "game/ui/ClickArea.h"

#include "game/ui/EnforceSceneDrag.h"

#include "engine/reflect/Reg.h"

// An area without an enforceSceneDrag is never silent.
bool ClickArea::Silent() const {
    const EnforceSceneDrag* d = enforceSceneDrag.Get();
    return d && !d->IsDragEnd();
}

void ClickArea::OnPointerClick(eng::PointerEventData& e) {
    if (Silent()) return;
    VeskUIInput::OnPointerClick(e);
    if (IsLeftMouse(e)) EventDelegate::Execute(clickHandles);
}

void ClickArea::OnPointerDown(eng::PointerEventData& e) {
    if (Silent()) return;
    VeskUIInput::OnPointerDown(e);
    if (IsLeftMouse(e)) EventDelegate::Execute(pressHandles);
}

void ClickArea::OnPointerUp(eng::PointerEventData& e) {
    if (Silent()) return;
    VeskUIInput::OnPointerUp(e);
    if (IsLeftMouse(e)) EventDelegate::Execute(releaseHandles);
}

ENG_REGISTER(ClickArea) {
    eng::Reg<ClickArea, VeskUIInput>("ClickArea")
        .Field("clickHandles", &ClickArea::clickHandles)
        .Field("pressHandles", &ClickArea::pressHandles)
        .Field("releaseHandles", &ClickArea::releaseHandles)
        .Field("enforceSceneDrag", &ClickArea::enforceSceneDrag);
}
