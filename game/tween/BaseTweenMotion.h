#pragma once
// BaseTweenMotion: a motion made of tweens. When it is created it takes a group
// number of its own (101, 102, ... for the whole run), adds a tween group
// (VeskPlayTween: restart idle tweens, activate an inactive target) to its own
// object, and lets the kind create its tweens on tweenTarget, disabled and
// numbered with that group. Playing plays the group; the motion finishes when
// all of its tweens have. The ends are fixed at creation: a target that moves
// later, or a change of screen size, is not followed.
//
// tweenTarget must be set before the motion is created (scene data, or an
// inactive object that is activated after the fields are set): without it the
// motion logs an error, creates no tweens and never finishes.

#include "game/tween/BaseMotion.h"
#include "game/tween/VeskPlayTween.h"
#include "game/tween/VeskTweener.h"

#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"

#include <cstdint>

class BaseTweenMotion : public BaseMotion {
public:
    enum class MotionType : int32_t { MoveIn = 0, MoveOut = 1 };

    // The group counter: each tween motion takes the next number. Never reset.
    static inline int32_t tweenGroup = 100;

    eng::Ref<eng::SceneObject> tweenTarget;

    // The group number this motion plays.
    virtual int32_t TweenGroup() const { return mGroup; }
    // The tween group it created; nullptr once it is gone.
    VeskPlayTween* PlayTween() const { return mPlayTween.Get(); }

    void OnReadyAwake() override;
    void OnDestroy() override;
    void OnPlayEffect(bool forward) override;
    void OnStopEffect() override;

protected:
    // Creates the kind's tweens with AddEffect; empty here.
    virtual void OnInitEffectHandle() {}
    // Configures each created tween; empty here.
    virtual void OnAddEffectHandle(VeskTweener* /*tweener*/) {}

    // A disabled tween of kind T on tweenTarget in this motion's group, configured by
    // OnAddEffectHandle; nullptr without a target.
    template <class T>
    T* AddEffect();

    int32_t mGroup = 0;
    eng::Ref<VeskPlayTween> mPlayTween;

private:
    void OnTweenFinished() { EffectFinish(); }
};

template <class T>
T* BaseTweenMotion::AddEffect() {
    eng::SceneObject* target = tweenTarget.Get();
    if (!target) return nullptr;
    T* tween = target->AddComponent<T>();
    if (!tween) return nullptr;
    tween->SetEnabled(false);
    OnAddEffectHandle(tween);
    tween->tweenGroup = mGroup;
    return tween;
}
