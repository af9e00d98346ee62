#pragma once
// VolumeAdaption: keeps the AudioSource of its object in line with a volume
// setting. When the setting changes (the subclasses listen to
// SerializeManager's events) the source is unmuted and set to Volume() × ratio.
// It only follows changes: nothing is set when it is enabled or started, and a
// change before its first frame is ignored; whoever plays the sound sets the
// first volume. The base follows nothing and reads 1.

#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

namespace eng {
class AudioSource;
}

class VolumeAdaption : public BaseObject {
public:
    float ratio = 1;  // the source's own share, 0..5
    eng::Ref<eng::AudioSource> music;  // the source of its own object, taken when it wakes

    // ratio = radio clamped to 0..5 (NaN is ignored).
    void SetRadio(float radio);

    void OnAwake() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;

    // After the first frame and with a source: unmute, volume = Volume() × ratio.
    virtual void UpdateVolume();
    virtual void AddListener() {}
    virtual void RemoveListener() {}
    virtual float Volume() const { return 1; }

protected:
    // The base rule; true when it set the volume.
    bool ApplyVolume();
};
