#pragma once
// InterBezierWordsAnim: the scroll drives word curves: each progress is written,
// clamped to 0..1, into `factor` of every WordBezier of beziersContrl (missing
// entries are skipped).

#include "game/level/InterAnimControl.h"

#include <vector>

class WordBezier;

class InterBezierWordsAnim : public InterAnimControl {
public:
    std::vector<eng::Ref<WordBezier>> beziersContrl;

    void SetProgressValue(float progress) override;
};
