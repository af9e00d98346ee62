/*
 * Steps through a list of triggers one click at a time, with a sound per click. The index count
 * and the flag isEnd carry the position between clicks: count names the word to switch off next,
 * and isEnd marks that the last word is lit and the next click closes the round.
 */
#include "game/level/ClickOrderWordTrigger.h"

#include "game/audio/AudioSystem.h"
#include "game/level/scripting/LevelLog.h"

#include "engine/reflect/Reg.h"

void ClickOrderWordTrigger::OnEnable() {
    BaseObject::OnEnable();
    if (BaseWordEffect* w = wordEffect.Get()) {
        w->On_FinishSplitHanldes.Add(ENG_BIND_ARGS(void(const BaseWordEffect::WordList&), OnUpdateLanguage));
        // Remembers the effect actually subscribed to, so OnDisable unsubscribes from that one
        // even if wordEffect has been changed since.
        heard = w;
    }
}

void ClickOrderWordTrigger::OnDisable() {
    BaseObject::OnDisable();
    if (BaseWordEffect* w = heard.Get())
        w->On_FinishSplitHanldes.Remove(ENG_BIND_ARGS(void(const BaseWordEffect::WordList&), OnUpdateLanguage));
    heard = nullptr;
}

void ClickOrderWordTrigger::OnUpdateLanguage(const BaseWordEffect::WordList&) {
    count = -1;
    haveFirstSplit = true;
}

void ClickOrderWordTrigger::PlayAudio() {
    if (audios.empty()) return;
    // Brings an index outside the list back to 0 before it is used. Three sounds play as 0, 1, 2,
    // 0.
    if (audioCount < 0 || audioCount >= (int)audios.size()) audioCount = 0;
    AudioSystem::PlayAudioWith(audios[audioCount], 0);
    audioCount = (audioCount + 1) % (int)audios.size();
}

void ClickOrderWordTrigger::Switch(TriggerObject* t, bool on) {
    // An empty entry lights nothing but still uses up its click.
    if (!t) return;
    if (on) t->TurnOn();
    else t->TurnOff();
}

void ClickOrderWordTrigger::OnClick() {
    PlayAudio();
    const int n = (int)triggers.size();
    if (n == 0) {
        level::WarnOnce(warnedEmpty, this, "ClickOrderWordTrigger", "no triggers; nothing lights");
        return;
    }
    // At -1 there is no earlier word to switch off.
    if (count >= 0 && count < n) {
        lastTrigger = triggers[count];
        Switch(lastTrigger.Get(), false);
    }
    if (isEnd) {
        isEnd = false;
        lastTrigger = triggers.back();
        Switch(lastTrigger.Get(), false);
        if (!haveFirstFinish) {
            // Set before the handlers run, so a click raised by one of them cannot run the list
            // again.
            haveFirstFinish = true;
            EventDelegate::Execute(onFisrtFinishAllHandles);
        }
        return;
    }
    count = count + 1 < n ? count + 1 : 0;
    curTrigger = triggers[count];
    Switch(curTrigger.Get(), true);
    // With three triggers, clicks 1 to 3 light words 0, 1 and 2; the third also sets isEnd and
    // puts count back to -1. Click 4 turns word 2 off and returns, and click 5 lights word 0
    // again.
    if (count + 1 == n) {
        isEnd = true;
        count = -1;
    }
}

ENG_REGISTER(ClickOrderWordTrigger) {
    eng::Reg<ClickOrderWordTrigger, BaseObject>("ClickOrderWordTrigger")
        .Field("triggers", &ClickOrderWordTrigger::triggers)
        .Field("wordEffect", &ClickOrderWordTrigger::wordEffect)
        .Field("onFisrtFinishAllHandles", &ClickOrderWordTrigger::onFisrtFinishAllHandles)
        .Field("audios", &ClickOrderWordTrigger::audios)
        .Method("OnClick", &ClickOrderWordTrigger::OnClick)
        .Method("PlayAudio", &ClickOrderWordTrigger::PlayAudio);
}
