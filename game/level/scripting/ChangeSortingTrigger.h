#pragma once
// ChangeSortingTrigger: on moves targetRender to sortingLayer (when not empty)
// and, with overrideOrder, to sortingOrder, remembering what it had; off puts
// back the remembered layer (when one was remembered) and order. Nothing
// happens without a renderer.

#include "game/level/scripting/TriggerObject.h"

#include "engine/render/Renderer.h"

#include <string>

class ChangeSortingTrigger : public TriggerObject {
public:
    eng::Ref<eng::Renderer> targetRender;
    std::string sortingLayer;
    bool overrideOrder = false;
    int sortingOrder = 0;
    std::string oldSortingName;  // state
    int oldSortingOrder = 0;     // state

    void TurnOnHandle() override;
    void TurnOffHandle() override;
};
