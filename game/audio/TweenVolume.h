#pragma once
// TweenVolume: fades the volume of its object's AudioSource (plain
// interpolation from `from` to `to`). It is the fade of the sound pool and of
// the music: when a write takes the volume to 0 or below for the first time
// since the tween was enabled, a playing source is stopped and its clip's
// samples are released unless another live source still holds the clip
// (AudioSourceControll::CleanMemory). Without an AudioSource on its object it
// logs an error and disables itself; the value then reads 0.

#include "game/tween/VeskTweener.h"

#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

class TweenVolume : public VeskTweener {
public:
    float from = 1;
    float to = 1;
    bool isTweenBegin = false;  // set by the enable notice; cleared by the stop at 0

    // The source's volume (0..1); 0 without a source.
    float value() const;
    void SetValue(float volume);

    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

    // Start from code (VeskTweener::Begin): from the current volume to targetVolume
    // over `duration` seconds. A duration <= 0 does not jump: the first step lands
    // on the target. A target above 0 enables the source and starts it when it is
    // not playing. nullptr when go is null.
    static TweenVolume* Begin(eng::SceneObject* go, float duration, float targetVolume);
    // Stops go's first volume tween and resets it to its beginning (Stop(true));
    // returns it, or nullptr when go has none.
    static TweenVolume* End(eng::SceneObject* go);

    void OnEnable() override;

protected:
    void OnUpdate(float factor, bool isFinished) override;

private:
    // The object's source, looked up once; nullptr (logged once) when it has none.
    eng::AudioSource* Source() const;
    // Disables the tween when its object has no source.
    bool CheckSource();

    mutable eng::Ref<eng::AudioSource> mSource;
    mutable bool mLooked = false;
    mutable bool mMissing = false;
};
