#pragma once
// BaseWordEffect: a trigger beside a localised label that splits the label's
// text into word objects whenever the label has just taken a text (on start,
// enable, a language change or a new text id). The split runs three hooks in
// order: OnSplitStartHandle, OnSplitingHandle (builds the words),
// OnSplitEndHandle (raises On_FinishSplitHanldes with the words; subclasses
// that override it call the base first, so listeners hear of new words before
// the effect animates them).
//
// While enabled it listens to its label's On_LanguageUpdated; the label is
// `localLabel`, else the label on its own object. The effect owns the words of
// its last split (`wordsList`).

#include "game/level/scripting/TriggerObject.h"

#include "engine/scene/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <vector>

class LocalizationLabel;

class BaseWordEffect : public TriggerObject {
public:
    using WordList = std::vector<eng::Ref<eng::SceneObject>>;
    using OnFinishSplitHanldes = eng::Delegate<void(const WordList&)>;

    eng::Ref<eng::Transform> wordParent;      // parent of the words; unset: own transform
    eng::Ref<LocalizationLabel> localLabel;   // unset: the label on the own object
    WordList wordsList;                       // words of the last split, in text order
    // Raised at the end of every split with the new words (possibly none).
    eng::Event<const WordList&> On_FinishSplitHanldes;

    eng::Transform* mWordParent() const;
    // Looked up on each read when unset.
    LocalizationLabel* mLocalLabel() const;

    virtual void OnSplitStartHandle() {}
    virtual void OnSplitEndHandle();
    virtual void OnSplitingHandle() {}

    void OnEnable() override;
    void OnDisable() override;

private:
    // The split cycle: the three hooks in order. What the label's notice calls.
    void UpdateSplitWords();

    // The label listened to, so a later change of `localLabel` cannot leave a subscription behind.
    eng::Ref<LocalizationLabel> listenedLabel;
};
