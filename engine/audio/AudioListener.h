#pragma once
// The ears of the scene, usually on the main camera. Sound is not placed in
// space, so the component only marks which object listens; the static volume
// and pause act on everything the current world plays (its mixer) and start
// at 1 and unpaused in every new world. The mix is heard whether or not a
// listener exists.

#include "engine/scene/Behaviour.h"

namespace eng {

class AudioListener : public Behaviour {
public:
    // Master volume 0..1 (clamped; NaN ignored) of the current world; 1 without a world.
    static float Volume();
    static void SetVolume(float volume);
    // Paused: every sound holds where it is (sources keep IsPlaying) and the output is silent.
    static bool Paused();
    static void SetPaused(bool paused);

    // The first enabled listener on an active object, in scene order; null when none.
    static AudioListener* Current();
};

} // namespace eng
