#pragma once
// WordEffect: a trigger that re-splits through its SplitWords whenever the
// label on its own object changes language (never on turn-on): the start at
// local (-3, 0, 0), spaces kept and the column step halved in English.
// TurnOnEffect and TurnOffEffect are the kinds' hooks (empty here).

#include "game/level/scripting/TriggerObject.h"

#include "engine/core/Ref.h"

#include <vector>

class LocalizationLabel;
class SplitWords;

class WordEffect : public TriggerObject {
public:
    eng::Ref<SplitWords> splitWords;
    std::vector<eng::Ref<eng::SceneObject>> wordList;
    std::vector<eng::Vector3> wordInitPosList;
    bool haveSplit = false;

    bool HaveSplit() const { return haveSplit; }
    LocalizationLabel* mLocalLabel();

    void OnEnable() override;
    void OnDisable() override;
    void OnLanguageUpdated();
    void Init();
    void TurnOnHandle() override;
    void TurnOffHandle() override;
    virtual void TurnOnEffect() {}
    virtual void TurnOffEffect() {}

private:
    eng::Ref<LocalizationLabel> label;
    eng::Ref<LocalizationLabel> listened;
    bool loggedSplit = false;
};

// FallOutWordEffect: a WordEffect kind that adds nothing.
class FallOutWordEffect : public WordEffect {};
