#pragma once
// Settings shared by a whole subtree of interface elements: an alpha that
// multiplies every graphic below, whether widgets below take input
// (interactable) and whether graphics below can be hit by the pointer at all
// (blocksRaycasts). Groups nest: values combine (alpha multiplies, flags
// must all allow) up to the first group with ignoreParentGroups. A disabled
// group (or one on an inactive object) takes no part.

#include "engine/scene/Behaviour.h"

namespace eng {

class SceneObject;

class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    // The combined values for an object (itself and its ancestors).
    static float EffectiveAlpha(const SceneObject* object);
    static bool AllowsInteraction(const SceneObject* object);
    static bool AllowsRaycasts(const SceneObject* object);
};

} // namespace eng
