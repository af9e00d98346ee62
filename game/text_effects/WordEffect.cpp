/*
 * Base for triggers that act on the letters of a SplitWords. Init makes the letters and keeps them
 * with their initial positions, and a language change on the label runs it again. Turning on or
 * off goes through the trigger base first and then to TurnOnEffect or TurnOffEffect.
 */
#include "game/text_effects/WordEffect.h"

#include "game/data/ConfigManager.h"
#include "game/text_effects/SplitWords.h"
#include "game/text_effects/WordTool.h"
#include "game/ui/LocalizationLabel.h"

#include "engine/reflect/Reg.h"

LocalizationLabel* WordEffect::mLocalLabel() { return TakeFromObject(label); }

void WordEffect::OnEnable() {
    TriggerObject::OnEnable();
    if (LocalizationLabel* l = mLocalLabel()) {
        l->On_LanguageUpdated.Add(ENG_BIND(OnLanguageUpdated));
        // Remembers which label was subscribed to, so OnDisable unsubscribes from that one even if
        // the lookup would by then give another.
        listened = l;
    }
}

void WordEffect::OnDisable() {
    TriggerObject::OnDisable();
    if (LocalizationLabel* l = listened.Get()) l->On_LanguageUpdated.Remove(ENG_BIND(OnLanguageUpdated));
    listened = nullptr;
}

void WordEffect::OnLanguageUpdated() {
    // Cleared first, so that haveSplit stays false if Init returns early for want of a splitWords.
    haveSplit = false;
    Init();
}

void WordEffect::Init() {
    SplitWords* s = splitWords.Get();
    if (!s) {
        WordTool::LogMissing(this, "WordEffect", "splitWords", loggedSplit);
        return;
    }
    const bool english = ConfigManager::GetCurLanguagId() == LanguageId::English;
    // English letters stand at half the column step: an xDiffer of 1 becomes 0.5.
    wordList = s->GetWordsList(eng::Vector3(-3, 0, 0), english, english ? s->xDiffer * 0.5f : s->xDiffer, s->yDiffer);
    // Read after GetWordsList so that the positions belong to the letters just requested.
    wordInitPosList = s->GetInitWordsPosList();
    haveSplit = true;
}

void WordEffect::TurnOnHandle() {
    TriggerObject::TurnOnHandle();
    TurnOnEffect();
}

void WordEffect::TurnOffHandle() {
    TriggerObject::TurnOffHandle();
    TurnOffEffect();
}

ENG_REGISTER(WordEffect) {
    eng::Reg<WordEffect, TriggerObject>("WordEffect")
        .Field("splitWords", &WordEffect::splitWords)
        .Property("HaveSplit", &WordEffect::HaveSplit)
        .Method("Init", &WordEffect::Init);
    eng::Reg<FallOutWordEffect, WordEffect>("FallOutWordEffect");
}
