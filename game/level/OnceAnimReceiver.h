#pragma once
// OnceAnimReceiver: plays animControl's enter animation on enter and resets it on
// exit (when exitAutoResetAnim). A delayed enter plays it too: the play is keyed
// to the enter hook, not to the visit flag.

#include "game/level/BaseEventReceiver.h"

class NorlmalAnimControl;

class OnceAnimReceiver : public BaseEventReceiver {
public:
    float smoothTime = 0.3f;
    eng::Vector3 velocity{0};
    eng::Ref<NorlmalAnimControl> animControl;
    bool exitAutoResetAnim = true;

    void OnEnter() override;
    void OnExit() override;
};
