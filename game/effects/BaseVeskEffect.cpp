/*
 * Holds the play-and-finish sequence that the transitions share: the callback is stored before the
 * subclass hook runs, because a hook may call Finished straight away.
 */
#include "game/effects/BaseVeskEffect.h"

#include "engine/reflect/Reg.h"

#include <utility>

void BaseVeskEffect::PlayEffect(Callback finish) {
    finishHandle = std::move(finish);
    OnPlayHandle();
}

void BaseVeskEffect::Finished() {
    OnFinishHandle();
    // taken out first: the callback may play this effect again and keep a new one
    Callback done = std::move(finishHandle);
    // Emptied explicitly rather than relying on the move to do it, so a second Finished finds
    // nothing to run.
    finishHandle = nullptr;
    if (done) done();
}

void BaseVeskEffect::CleanEffect() {
    finishHandle = nullptr;
    OnStopHandle();
}

void BaseVeskEffect::StopEffect() { OnStopHandle(); }

ENG_REGISTER(BaseVeskEffect) {
    eng::Reg<BaseVeskEffect, BaseObject>("BaseVeskEffect")
        .Method("Finished", &BaseVeskEffect::Finished)
        .Method("CleanEffect", &BaseVeskEffect::CleanEffect)
        .Method("StopEffect", &BaseVeskEffect::StopEffect);
}
