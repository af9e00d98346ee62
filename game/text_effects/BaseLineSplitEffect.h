#pragma once
// BaseLineSplitEffect: a word effect that cuts its label's text into lines
// (each keeping its "\n") instead of characters; the label keeps its text and
// wordsList stays empty, so the finish event carries an empty list. Kinds
// reveal the lines one by one through ShowNextLine (bound in callback lists).

#include "game/text_effects/BaseWordEffect.h"

#include <string>
#include <vector>

class BaseLineSplitEffect : public BaseWordEffect {
public:
    std::vector<std::string> lineList;
    int curLineCount = 0;

    int CurLineCount() const { return curLineCount; }
    void SetCurLineCount(int v) { curLineCount = v; }

    void OnSplitingHandle() override;
    virtual void ShowNextLine() {}
};
