/*
 * Checks whether a sound may play, picks its id, starts it through AudioSystem and remembers the
 * source and clip it got. Both are kept because a source can move on to another clip: AudioPlay
 * and Stop treat it as their own only while it still holds curClip. In bag mode the ids just move
 * between audios and temp.
 */
#include "game/audio/PlayAudio.h"

#include "game/audio/AudioSystem.h"
#include "game/audio/StripViews.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cstdlib>

using namespace eng;

namespace {

// The view on c itself, else the first component of c's object that has one.
template <class View>
std::pair<Component*, View*> FindView(Component* c) {
    // The component is returned beside the view because StripPanelView offers no transform, which
    // IsInCurItem has to compare.
    if (!c) return {nullptr, nullptr};
    if (auto* v = dynamic_cast<View*>(c)) return {c, v};
    if (SceneObject* o = c->GetObject())
        for (const auto& other : o->Components())
            if (auto* v = dynamic_cast<View*>(other.get())) return {other.get(), v};
    return {nullptr, nullptr};
}

} // namespace

StripControllerView* PlayAudio::dragManager() {
    if (Component* c = _dragManager.Get()) return dynamic_cast<StripControllerView*>(c);
    SceneObject* o = SceneObject::FindWithTag("DragManager");
    if (!o) return nullptr;
    for (const auto& c : o->Components())
        if (auto* v = dynamic_cast<StripControllerView*>(c.get())) {
            // Only a hit is stored, so a controller that appears later is still found by the next
            // call.
            _dragManager = c.get();
            return v;
        }
    return nullptr;
}

bool PlayAudio::IsInCurItem() {
    auto [panelComp, panel] = FindView<StripPanelView>(mustPlayInStreamer.Get());
    // Also the result when the reference is set but its object has no panel view: the sound is
    // then not tied to a place.
    if (!panel) return true;
    StripControllerView* strip = dragManager();
    if (!strip) {
        if (!warnedNoStrip)
            Log::Warning("PlayAudio: a sound with a panel needs the strip controller tagged \"DragManager\"; not played",
                         this);
        warnedNoStrip = true;
        return false;
    }
    if (strip->GetCurItemCanSee() == panelComp->GetTransform()) return true;
    // With current index 7, panels 6, 7 and 8 pass. Before the first panel the index is -1, so
    // panel 0 passes and panel 1 does not.
    return std::abs(panel->PanelId() - strip->GetCurItemIndex()) < 2;
}

void PlayAudio::AudioPlay() {
    if (!IsInCurItem()) return;
    // Comes before the draw, so a refused call uses up no id from the bag.
    if (AudioSource* s = curAudio.Get(); s && s->IsPlaying() && s->Clip() == curClip && !canContinuePlay) return;
    const bool fromBag = playAudios && !audios.empty();
    if (fromBag) {
        // The index refers to the bag before the erase below; afterwards it may name another id or
        // lie past the end.
        audioIndex = Random::Range(0, static_cast<int>(audios.size()));
        audioID = audios[static_cast<size_t>(audioIndex)];
    }
    // When no source comes back, curAudio becomes empty and curClip keeps its old value; a drawn
    // id still counts as used.
    AudioSource* played = AudioSystem::PlayAudioWith(audioID, 0);
    curAudio = played;
    if (played) curClip = played->Clip();
    if (!fromBag) return;
    temp.push_back(audioID);
    // Removes one entry only, so an id listed twice is drawn twice per cycle.
    audios.erase(std::find(audios.begin(), audios.end(), audioID));
    // Refilled right after the last draw, so the next cycle may begin with the id just played.
    if (audios.empty()) {
        audios.insert(audios.end(), temp.begin(), temp.end());
        temp.clear();
    }
}

void PlayAudio::Stop(float fadeOutTime) {
    // If the source has moved on to another clip, stopping it would cut off a foreign sound, so
    // the stop goes by id instead.
    if (AudioSource* s = curAudio.Get(); s && s->Clip() == curClip) AudioSystem::StopAudio(s, fadeOutTime);
    else AudioSystem::StopAudio(audioID, fadeOutTime);
}

void PlayAudio::AudioStop() { Stop(0); }

void PlayAudio::AudioStopAll() { AudioSystem::StopAllAudios(); }

void PlayAudio::OnEnable() {
    BaseObject::OnEnable();
    if (!playAudios) return;
    // the ids drawn in the unfinished cycle go back into the bag
    audios.insert(audios.end(), temp.begin(), temp.end());
    // Ids left here would be added to the bag a second time at the next enable.
    temp.clear();
}

ENG_REGISTER(PlayAudio) {
    eng::Reg<PlayAudio, BaseObject>("PlayAudio")
        .Field("audioID", &PlayAudio::audioID)
        .Field("canContinuePlay", &PlayAudio::canContinuePlay)
        .Field("playAudios", &PlayAudio::playAudios)
        .Field("audios", &PlayAudio::audios)
        .Field("mustPlayInStreamer", &PlayAudio::mustPlayInStreamer)
        .Field("audioIndex", &PlayAudio::audioIndex)
        .Field("temp", &PlayAudio::temp)
        .Method("AudioPlay", &PlayAudio::AudioPlay)
        .Method("AudioStop", &PlayAudio::AudioStop)
        .Method("AudioStopAll", &PlayAudio::AudioStopAll);
}
