#pragma once
// FarAwayWordEffect: words drift off and fade. After each split the words are
// hidden and, with isInitOpacity, fade in over 1 s. Turning on drifts every
// word (odd ones 0.5 s later) 0.5 up and right while it fades and shrinks to
// 0.8, and moves the word parent to (1, 1); turning off brings them back and
// the parent home over 4 s. The word parent is the `wordParent` field: without
// it the words still move and the parent move is skipped (logged once).
//
// Words get `fontSize`; columns step xDiffer × the language factor, or plain
// xDiffer when isForcedChinese.

#include "game/text_effects/WordSingleSortEffect.h"

class FarAwayWordEffect : public WordSingleSortEffect {
public:
    int fontSize = 7;
    float duration = 2;
    bool isInitOpacity = true;
    std::vector<eng::Vector3> wordInitPosList;
    bool isForcedChinese = false;

    void TurnOnHandle() override;
    void TurnOffHandle() override;
    void OnSplitEndHandle() override;
    void UpdateSplitWords() override;

private:
    void MoveParent(eng::Vector3 to, float duration);
    bool loggedParent = false;
};
