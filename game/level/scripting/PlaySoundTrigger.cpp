/*
 * Plays a sound with the trigger, optionally just while a given strip panel is at or near the
 * current item. On asks IsInCurItem, which finds the strip controller through DragManager, and
 * then stores both the source and its clip. Off uses that pair to decide whether to stop the
 * source or to stop by id.
 */
#include "game/level/scripting/PlaySoundTrigger.h"

#include "game/audio/AudioSystem.h"
#include "game/audio/StripViews.h"
#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/SceneObject.h"

#include <cstdlib>

void PlaySoundTrigger::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    if (foceCancelTurnOn || !IsInCurItem()) return;
    curAudio = AudioSystem::PlayAudioWith(audioID, fadeTime);
    // Remembered so that off can tell whether the source still carries this sound.
    if (eng::AudioSource* s = curAudio.Get()) curClip = s->Clip();
}

void PlaySoundTrigger::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    eng::AudioSource* s = curAudio.Get();
    // A source that now holds another clip no longer belongs to this play, so stopping it would
    // cut a different sound. Then, or when no source is left, the stop goes by audioID, even if on
    // never played.
    if (s && s->Clip() == curClip) AudioSystem::StopAudio(s, fadeTime);
    else AudioSystem::StopAudio(audioID, fadeTime);
}

StripControllerView* PlaySoundTrigger::DragManager() {
    // Once a component is stored, the tag search is skipped; if it is not a strip controller, the
    // cast gives null.
    if (eng::Component* c = dragManager.Get()) return dynamic_cast<StripControllerView*>(c);
    eng::SceneObject* o = eng::SceneObject::FindWithTag("DragManager");
    if (!o) return nullptr;
    for (const auto& c : o->Components())
        if (auto* v = dynamic_cast<StripControllerView*>(c.get())) {
            // Caches the component, so later calls avoid the search. A failed search stores
            // nothing and is tried again next time.
            dragManager = c.get();
            return v;
        }
    return nullptr;
}

bool PlaySoundTrigger::IsInCurItem() {
    eng::Component* panelComp = mustPlayInStreamer.Get();
    StripPanelView* panel = panelComp ? dynamic_cast<StripPanelView*>(panelComp) : nullptr;
    // No panel, or a component of another type, means no restriction, so the sound may play.
    if (!panel) return true;
    StripControllerView* strip = DragManager();
    if (!strip) {
        level::WarnOnce(warnedNoStrip, this, "PlaySoundTrigger",
                        "mustPlayInStreamer needs the streamed controller tagged \"DragManager\"; not played");
        return false;
    }
    if (strip->GetCurItemCanSee() == panelComp->GetTransform()) return true;
    // Accepts the current item and its direct neighbours: with panel id 4, current indexes 3, 4
    // and 5 pass, while 6 gives a distance of 2 and fails.
    return std::abs(panel->PanelId() - strip->GetCurItemIndex()) < 2;
}

ENG_REGISTER(PlaySoundTrigger) {
    eng::Reg<PlaySoundTrigger, TriggerObject>("PlaySoundTrigger")
        .Field("audioID", &PlaySoundTrigger::audioID)
        .Field("fadeTime", &PlaySoundTrigger::fadeTime)
        .Field("mustPlayInStreamer", &PlaySoundTrigger::mustPlayInStreamer)
        .Field("foceCancelTurnOn", &PlaySoundTrigger::foceCancelTurnOn)
        .Method("ForceCancelTurnOn", &PlaySoundTrigger::ForceCancelTurnOn)
        .Method("IsInCurItem", &PlaySoundTrigger::IsInCurItem)
        .Method("TurnOnHandle", &PlaySoundTrigger::TurnOnHandle)
        .Method("TurnOffHandle", &PlaySoundTrigger::TurnOffHandle);
}
