/*
 * Forwards reads and writes of the selection to the current event system, looked up anew on each
 * call, so no selection is cached here.
 */
#include "game/ui/UISelection.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/EventSystem.h"

using namespace eng;

SceneObject* UISelection::GetSelected() {
    EventSystem* es = EventSystem::Current();
    return es ? es->CurrentSelectedGameObject() : nullptr;
}

void UISelection::SetSelected(SceneObject* obj) {
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(obj);
}

void UISelection::SetSelected(SceneObject* obj, BaseEventData& eventData) {
    if (EventSystem* es = EventSystem::Current()) es->SetSelectedGameObject(obj, eventData);
}
