#pragma once
// PlayAudio: a designer-placed sound player, run by name from callback lists
// (AudioPlay, AudioStop, AudioStopAll). It plays `audioID`, or with `playAudios`
// an id drawn from the bag `audios` without repeat until the bag is used up,
// and only while its panel (`mustPlayInStreamer`) is the one in view or within
// one panel of the current one. While its last sound still plays it is not
// restarted unless `canContinuePlay`.
//
// The bag: a drawn id moves from `audios` to `temp`; when `audios` is empty,
// `temp` goes back into it. Re-enabling the component returns the ids held in
// `temp` to the bag, so none is lost.
//
// A panel needs the streamed strip controller (the object tagged "DragManager",
// whose component implements StripControllerView); without one a sound with a
// panel does not play and a warning says so (once per component).

#include "game/audio/AudioId.h"
#include "game/core/BaseObject.h"

#include "engine/core/Ref.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class AudioClip;
class AudioSource;
}
class StripControllerView;
class StripPanelView;

class PlayAudio : public BaseObject {
public:
    AudioId audioID = AudioId::None;
    bool canContinuePlay = false;
    bool playAudios = false;
    std::vector<AudioId> audios;  // ids still to draw in this cycle
    // The panel root (a StreamerParent) the sound belongs to; empty: anywhere.
    eng::Ref<eng::Component> mustPlayInStreamer;
    int32_t audioIndex = 0;        // the index drawn last
    std::vector<AudioId> temp;     // ids drawn in this cycle
    eng::Ref<eng::AudioSource> curAudio;  // the source of the last play
    std::shared_ptr<const eng::AudioClip> curClip;  // and its clip

    // Plays as described above (no fade).
    void AudioPlay();
    // Stops the last play's source at once while it still holds its clip; otherwise
    // every pooled source playing audioID's clip.
    void AudioStop();
    // Fades every pooled sound out (AudioSystem::StopAllAudios).
    void AudioStopAll();

    // Whether the panel allows a play now.
    virtual bool IsInCurItem();

    void OnEnable() override;

protected:
    // The stop of AudioStop with a fade (seconds).
    void Stop(float fadeOutTime);
    // The strip controller, found on first use (again after it was destroyed).
    StripControllerView* dragManager();

private:
    eng::Ref<eng::Component> _dragManager;
    bool warnedNoStrip = false;  // the warning above, once per component
};
