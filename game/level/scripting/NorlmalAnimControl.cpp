/*
 * Plays an enter and a reset animation on the same skeleton track, so each replaces the other.
 * PlayAnim checks the lock and then runs StartAnim directly or as a delayed call, which ResetAnim
 * cancels.
 */
#include "game/level/scripting/NorlmalAnimControl.h"

#include "game/data/UserData.h"

#include "engine/reflect/Reg.h"
#include "engine/skeleton/SkeletonAnimation.h"

void NorlmalAnimControl::PlayAnim() {
    // GAME_NONE means no lock, so user data is not consulted. The lock is tested here alone;
    // StartAnim and ResetAnim do not look at it.
    if (lockGameID != GameId::GAME_NONE && !UserData::CheckUnlockGame(lockGameID)) return;
    // A zero or negative delay starts the animation within this call.
    if (EnterDelay > 0) Invoke("StartAnim", EnterDelay);
    else StartAnim();
}

void NorlmalAnimControl::StartAnim() {
    // An absent skeleton or an empty name leaves the current animation running.
    if (eng::SkeletonAnimation* s = skAnim.Get(); s && !EnterAnim.empty()) s->SetAnimation(0, EnterAnim, enterLoop);
}

void NorlmalAnimControl::ResetAnim() {
    // Otherwise an enter animation still waiting would replace the reset animation later.
    CancelInvoke("StartAnim");
    if (eng::SkeletonAnimation* s = skAnim.Get(); s && !RestAnim.empty()) s->SetAnimation(0, RestAnim, resetLoop);
}

ENG_REGISTER(NorlmalAnimControl) {
    eng::Reg<NorlmalAnimControl, BaseObject>("NorlmalAnimControl")
        .Field("skAnim", &NorlmalAnimControl::skAnim)
        .Field("lockGameID", &NorlmalAnimControl::lockGameID)
        .Field("EnterAnim", &NorlmalAnimControl::EnterAnim)
        .Field("enterLoop", &NorlmalAnimControl::enterLoop)
        .Field("EnterDelay", &NorlmalAnimControl::EnterDelay)
        .Field("RestAnim", &NorlmalAnimControl::RestAnim)
        .Field("resetLoop", &NorlmalAnimControl::resetLoop)
        .Method("PlayAnim", &NorlmalAnimControl::PlayAnim)
        .Method("StartAnim", &NorlmalAnimControl::StartAnim)
        .Method("ResetAnim", &NorlmalAnimControl::ResetAnim);
}
