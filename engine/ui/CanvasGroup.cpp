/*
 * Combines the settings of the groups on an object and its ancestors each time it is asked, with
 * no cached result to keep up to date. All three queries share one upward walk and differ only in
 * how they fold the values and when they stop.
 */
#include "engine/ui/CanvasGroup.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

namespace eng {

namespace {
// Visits the groups that apply to an object, nearest first, until one ignores its parents.
template <class F>
void ForEachGroup(const SceneObject* object, F&& visit) {
    for (const SceneObject* o = object; o; o = o->GetParent()) {
        bool stop = false;
        for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
            if (!g->IsActiveAndEnabled()) continue;
            // A visitor returning false ends the whole walk, as no further group can change the
            // answer.
            if (!visit(*g)) return;
            stop |= g->ignoreParentGroups;
        }
        // Tested after the inner loop, so every enabled group on the same object counts even when
        // one of them ignores its parents.
        if (stop) return;
    }
}
} // namespace

float CanvasGroup::EffectiveAlpha(const SceneObject* object) {
    float a = 1;
    ForEachGroup(object, [&](const CanvasGroup& g) {
        // Each alpha is limited to 0..1 before multiplying, and NaN counts as 0: groups of 0.5 and
        // 2 give 0.5.
        a *= Mathf::Clamp01(std::isnan(g.alpha) ? 0.0f : g.alpha);
        return true;
    });
    return a;
}

bool CanvasGroup::AllowsInteraction(const SceneObject* object) {
    bool ok = true;
    // The assignment is also the return value, so the first group that forbids input both sets the
    // result and stops the walk.
    ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.interactable; });
    return ok;
}

bool CanvasGroup::AllowsRaycasts(const SceneObject* object) {
    bool ok = true;
    ForEachGroup(object, [&](const CanvasGroup& g) { return ok = g.blocksRaycasts; });
    return ok;
}

} // namespace eng

ENG_REGISTER(CanvasGroup) {
    using eng::CanvasGroup;
    eng::Reg<CanvasGroup, eng::Behaviour>("CanvasGroup")
        .Field("alpha", &CanvasGroup::alpha)
        .Field("interactable", &CanvasGroup::interactable)
        .Field("blocksRaycasts", &CanvasGroup::blocksRaycasts)
        .Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
}
