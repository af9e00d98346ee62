/*
 * Forwards play to an existing group and passes its finish on.
 */
#include "game/tween/PlayTweenMotion.h"

#include "game/tween/OwnedCallback.h"

#include "engine/reflect/Reg.h"

void PlayTweenMotion::OnPlayEffect(bool forward) {
    VeskPlayTween* group = playTween.Get();
    if (!group) return;
    // Subscribed before Play, so a finish raised during that call would still be heard.
    group->AddOnFinished(OwnedCallback(this, &PlayTweenMotion::OnTweenFinished));
    group->Play(forward);
}

ENG_REGISTER(PlayTweenMotion) { eng::Reg<PlayTweenMotion, BaseMotion>("PlayTweenMotion").Field("playTween", &PlayTweenMotion::playTween); }
