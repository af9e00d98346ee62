#pragma once
// AddLineEffect: after each split the label shows only the first line; every
// ShowNextLine appends the next one, and calls after the last do nothing. An
// empty text leaves the label as it is.

#include "game/text_effects/BaseLineSplitEffect.h"

class AddLineEffect : public BaseLineSplitEffect {
public:
    void OnSplitEndHandle() override;
    void ShowNextLine() override;
};
