/*
 * Bridges a tween group's finish notice to the base effect's Finished(): playing shows the object,
 * hooks the callback and starts the group, while stopping only halts the group and leaves the
 * object shown.
 */
#include "game/effects/HoleEffect.h"

#include "game/tween/VeskPlayTween.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

using namespace eng;

void HoleEffect::Show(bool show) {
    if (SceneObject* o = GetObject()) o->SetActive(show);
}

void HoleEffect::OnEffectFinished() { Finished(); }

void HoleEffect::OnPlayHandle() {
    Show(true);
    VeskPlayTween* group = playTween.Get();
    if (!group) {
        Log::Warning("HoleEffect: no tween group on " + (GetObject() ? GetObject()->HierarchyPath() : std::string("?")) +
                         "; the effect finishes at once",
                     this);
        Finished();
        return;
    }
    // Later plays reuse the callback added by the first, so one finish of the group is not
    // reported once per earlier play.
    if (!addListenered) {
        group->AddOnFinished(ENG_BIND(OnEffectFinished));
        addListenered = true;
    }
    group->Play(isForward);
}

void HoleEffect::OnStopHandle() {
    if (VeskPlayTween* group = playTween.Get()) group->Stop(true);
}

ENG_REGISTER(HoleEffect) {
    eng::Reg<HoleEffect, BaseVeskEffect>("HoleEffect")
        .Field("playTween", &HoleEffect::playTween)
        .Field("isForward", &HoleEffect::isForward)
        .Method("Show", &HoleEffect::Show)
        .Method("OnEffectFinished", &HoleEffect::OnEffectFinished);
}
