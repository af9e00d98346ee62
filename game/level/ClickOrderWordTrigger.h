#pragma once
// ClickOrderWordTrigger: each OnClick plays the next of `audios` (cycling) and
// lights the next word: the previous entry of `triggers` goes off, the next one
// on; the click after the last word turns it off and, the first time only, runs
// onFisrtFinishAllHandles. Then it starts again at the first word. A re-split of
// the sentence (the word effect's finish-split event, heard while enabled)
// starts again at the first word too. No triggers: logged once, nothing lights.

#include "game/audio/AudioId.h"
#include "game/core/BaseObject.h"
#include "game/core/EventDelegate.h"
#include "game/level/scripting/TriggerObject.h"
#include "game/text_effects/BaseWordEffect.h"

#include <vector>

class ClickOrderWordTrigger : public BaseObject {
public:
    std::vector<eng::Ref<TriggerObject>> triggers;
    eng::Ref<BaseWordEffect> wordEffect;
    EventDelegate::List onFisrtFinishAllHandles;
    std::vector<AudioId> audios;
    // state
    int count = -1;
    int audioCount = 0;
    bool isEnd = false;
    bool haveFirstFinish = false;
    bool haveFirstSplit = false;
    eng::Ref<TriggerObject> lastTrigger;
    eng::Ref<TriggerObject> curTrigger;

    void OnEnable() override;
    void OnDisable() override;
    void OnClick();
    void OnUpdateLanguage(const BaseWordEffect::WordList& wordList);
    void PlayAudio();

private:
    static void Switch(TriggerObject* t, bool on);
    eng::Ref<BaseWordEffect> heard;  // the effect subscribed to
    bool warnedEmpty = false;
};
