/*
 * Silences the base player through its one gate: once notPlay is set, IsInCurItem is false and
 * AudioPlay returns before drawing an id.
 */
#include "game/audio/PlayAudioEX.h"

#include "engine/reflect/Reg.h"

void PlayAudioEX::AudioFadeStop() { Stop(fadeOutTime); }

// A sound already playing runs on.
void PlayAudioEX::SetNotPlay() { notPlay = true; }

bool PlayAudioEX::IsInCurItem() { return !notPlay && PlayAudio::IsInCurItem(); }

ENG_REGISTER(PlayAudioEX) {
    eng::Reg<PlayAudioEX, PlayAudio>("PlayAudioEX")
        .Field("fadeOutTime", &PlayAudioEX::fadeOutTime)
        .Field("notPlay", &PlayAudioEX::notPlay)
        .Method("AudioFadeStop", &PlayAudioEX::AudioFadeStop)
        .Method("SetNotPlay", &PlayAudioEX::SetNotPlay);
}
