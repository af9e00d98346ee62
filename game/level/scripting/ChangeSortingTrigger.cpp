/*
 * Lends a renderer another sorting layer and order while the trigger is on. The on handler saves
 * the current values into the old fields, and the off handler writes them back, so the two work as
 * a pair.
 */
#include "game/level/scripting/ChangeSortingTrigger.h"

#include "engine/reflect/Reg.h"

void ChangeSortingTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    eng::Renderer* r = targetRender.Get();
    if (!r) return;
    if (!sortingLayer.empty()) {
        // The old name has to be read before the next line overwrites it.
        oldSortingName = r->SortingLayerName();
        r->SetSortingLayerName(sortingLayer);
    }
    if (overrideOrder) {
        // With a renderer at order 3 and sortingOrder 10, on stores 3 and writes 10, and off
        // writes 3 again.
        oldSortingOrder = r->sortingOrder;
        r->sortingOrder = sortingOrder;
    }
}

void ChangeSortingTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    eng::Renderer* r = targetRender.Get();
    if (!r) return;
    // An empty name means that no layer was saved, so the renderer's layer is left alone.
    if (!oldSortingName.empty()) r->SetSortingLayerName(oldSortingName);
    if (overrideOrder) r->sortingOrder = oldSortingOrder;
}

ENG_REGISTER(ChangeSortingTrigger) {
    eng::Reg<ChangeSortingTrigger, TriggerObject>("ChangeSortingTrigger")
        .Field("targetRender", &ChangeSortingTrigger::targetRender)
        .Field("sortingLayer", &ChangeSortingTrigger::sortingLayer)
        .Field("overrideOrder", &ChangeSortingTrigger::overrideOrder)
        .Field("sortingOrder", &ChangeSortingTrigger::sortingOrder)
        .Method("TurnOnHandle", &ChangeSortingTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &ChangeSortingTrigger::TurnOffHandle);
}
