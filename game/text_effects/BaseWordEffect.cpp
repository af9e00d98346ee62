/*
 * Connects a label's text notice to the three overridable split hooks, using the object's own
 * transform and label when the references are unset.
 */
#include "game/text_effects/BaseWordEffect.h"

#include "game/ui/LocalizationLabel.h"

#include "engine/reflect/Reg.h"

eng::Transform* BaseWordEffect::mWordParent() const {
    if (eng::Transform* t = wordParent.Get()) return t;
    return GetTransform();
}

LocalizationLabel* BaseWordEffect::mLocalLabel() const {
    if (LocalizationLabel* l = localLabel.Get()) return l;
    return GetComponent<LocalizationLabel>();
}

void BaseWordEffect::UpdateSplitWords() {
    OnSplitStartHandle();
    OnSplitingHandle();
    OnSplitEndHandle();
}

void BaseWordEffect::OnSplitEndHandle() { On_FinishSplitHanldes.Raise(wordsList); }

void BaseWordEffect::OnEnable() {
    TriggerObject::OnEnable();
    // The label is looked up at this moment, so assigning another localLabel while enabled does
    // not move the subscription; the next enable picks it up.
    if (LocalizationLabel* l = mLocalLabel()) whileEnabled.Add(l, l->On_LanguageUpdated, ENG_BIND(UpdateSplitWords));
}

ENG_REGISTER(BaseWordEffect) {
    eng::Reg<BaseWordEffect, TriggerObject>("BaseWordEffect")
        .Field("wordParent", &BaseWordEffect::wordParent)
        .Field("localLabel", &BaseWordEffect::localLabel);
}
