/*
 * Checks both references and the target's flag at the moment of the call, then forwards it once; a
 * sound already playing is not stopped when the target goes inactive later.
 */
#include "game/audio/CheckActivePlayAudio.h"

#include "game/audio/PlayAudio.h"

#include "engine/reflect/Reg.h"

void CheckActivePlayAudio::AudioPlay() {
    eng::SceneObject* target = checkTarget.Get();
    PlayAudio* player = playAudio.Get();
    if (target && player && target->ActiveSelf()) player->AudioPlay();
}

ENG_REGISTER(CheckActivePlayAudio) {
    eng::Reg<CheckActivePlayAudio, BaseObject>("CheckActivePlayAudio")
        .Field("checkTarget", &CheckActivePlayAudio::checkTarget)
        .Field("playAudio", &CheckActivePlayAudio::playAudio)
        .Method("AudioPlay", &CheckActivePlayAudio::AudioPlay);
}
