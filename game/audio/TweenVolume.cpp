/*
 * Writes the interpolated volume to the source at each tween step and stops the source on reaching
 * silence. Source does the single lookup and sets mMissing, by which CheckSource decides to
 * disable the tween. OnEnable arms isTweenBegin, and OnUpdate uses it up.
 */
#include "game/audio/TweenVolume.h"

#include "game/audio/AudioSourceControll.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/reflect/Reg.h"

using namespace eng;

AudioSource* TweenVolume::Source() const {
    if (!mLooked) {
        // Set before the search, so a failed lookup is final too: an AudioSource added later is
        // not picked up.
        mLooked = true;
        if (const SceneObject* o = GetObject()) mSource = o->GetComponent<AudioSource>();
        if (!mSource) {
            mMissing = true;
            Log::Error("TweenVolume needs an AudioSource to work with", this);
        }
    }
    return mSource.Get();
}

bool TweenVolume::CheckSource() {
    Source();
    if (mMissing && IsEnabled()) SetEnabled(false);
    // Stays true for a source that was found and later destroyed, hence the separate null test in
    // OnUpdate.
    return !mMissing;
}

float TweenVolume::value() const {
    AudioSource* s = Source();
    return s ? s->Volume() : 0.0f;
}

void TweenVolume::SetValue(float volume) {
    if (AudioSource* s = Source()) s->SetVolume(volume);
}

void TweenVolume::OnEnable() {
    VeskTweener::OnEnable();
    isTweenBegin = true;
}

void TweenVolume::OnUpdate(float factor, bool) {
    if (!CheckSource()) return;
    AudioSource* s = Source();
    if (!s) return;  // destroyed since
    const float v = At(factor);
    s->SetVolume(v);
    if (v > 0 || !isTweenBegin) return;
    // Cleared even if the source is not playing, so further steps at 0 do nothing more until the
    // next enable.
    isTweenBegin = false;
    if (!s->IsPlaying()) return;
    s->Stop();
    AudioSourceControll::Instance().CleanMemory(s);
}

TweenVolume* TweenVolume::Begin(SceneObject* go, float duration, float targetVolume) {
    TweenVolume* comp = VeskTweener::Begin<TweenVolume>(go, duration);
    if (!comp) return nullptr;
    // Starting from the present volume avoids a jump when a fade is cut short: at 0.4, a fade to 0
    // runs from 0.4.
    comp->from = comp->value();
    comp->to = targetVolume;
    if (!comp->CheckSource()) return comp;
    // A fade to 0 must not start a silent source.
    if (targetVolume > 0) {
        if (AudioSource* s = comp->Source()) {
            s->SetEnabled(true);
            if (!s->IsPlaying()) s->Play();
        }
    }
    return comp;
}

TweenVolume* TweenVolume::End(SceneObject* go) {
    TweenVolume* comp = go ? go->GetComponent<TweenVolume>() : nullptr;
    if (comp) comp->Stop(true);
    return comp;
}

ENG_REGISTER(TweenVolume) {
    eng::Reg<TweenVolume, VeskTweener>("TweenVolume")
        .Field("from", &TweenVolume::from)
        .Field("to", &TweenVolume::to)
        .Field("isTweenBegin", &TweenVolume::isTweenBegin)
        .Property("value", &TweenVolume::value, &TweenVolume::SetValue);
}
