/*
 * Looks the source up once at start and polls it every frame, so isPlaying turns false when the
 * source is gone.
 */
#include "game/audio/TestAudio.h"

#include "engine/audio/AudioSource.h"
#include "engine/reflect/Reg.h"

void TestAudio::OnStart() {
    BaseObject::OnStart();
    source = GetObject()->GetComponent<eng::AudioSource>();
}

void TestAudio::Update() {
    eng::AudioSource* s = source.Get();
    isPlaying = s && s->IsPlaying();
}

ENG_REGISTER(TestAudio) { eng::Reg<TestAudio, BaseObject>("TestAudio").Field("isPlaying", &TestAudio::isPlaying); }
