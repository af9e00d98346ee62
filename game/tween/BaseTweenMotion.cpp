/*
 * Builds the tween group once, lets the kind fill it, and then only forwards play and stop to it.
 * The group's finish comes back through OnTweenFinished and becomes the motion's own.
 */
#include "game/tween/BaseTweenMotion.h"

#include "game/tween/OwnedCallback.h"

#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"

using namespace eng;

void BaseTweenMotion::OnReadyAwake() {
    BaseMotion::OnReadyAwake();
    if (!mPlayTween) {
        if (!tweenTarget) Log::Error("请设置需要添加效果的target!", this);
        // The number must be taken before OnInitEffectHandle, since AddEffect stamps it on each
        // tween.
        mGroup = ++tweenGroup;
        VeskPlayTween* group = GetObject()->AddComponent<VeskPlayTween>();
        group->onActivation = VeskPlayTween::ResetOnPlay::RestartIfNotPlaying;
        group->ifDisabledOnPlay = VeskPlayTween::EnableCondition::EnableThenPlay;
        group->tweenTarget = tweenTarget;
        group->AddOnFinished(OwnedCallback(this, &BaseTweenMotion::OnTweenFinished));
        mPlayTween = group;
    }
    OnInitEffectHandle();
}

void BaseTweenMotion::OnDestroy() {
    BaseMotion::OnDestroy();
    // From here on play and stop find no group and do nothing.
    mPlayTween = nullptr;
}

void BaseTweenMotion::OnPlayEffect(bool forward) {
    VeskPlayTween* group = mPlayTween.Get();
    if (!group) return;
    // Set again on each play because TweenGroup is virtual and a kind may answer with another
    // number.
    group->tweenGroup = TweenGroup();
    group->Play(forward);
}

void BaseTweenMotion::OnStopEffect() {
    if (VeskPlayTween* group = mPlayTween.Get()) group->Stop();
}

ENG_REGISTER(BaseTweenMotion) {
    eng::RegisterEnum<BaseTweenMotion::MotionType>("BaseTweenMotion.MotionType", {{"MoveIn", 0}, {"MoveOut", 1}});
    eng::Reg<BaseTweenMotion, BaseMotion>("BaseTweenMotion").Field("tweenTarget", &BaseTweenMotion::tweenTarget);
}
