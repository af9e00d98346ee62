/*
 * Grows the label's text line by line, with curLineCount as the index of the next line to append.
 */
#include "game/text_effects/AddLineEffect.h"

#include "game/ui/LocalizationLabel.h"

#include "engine/reflect/Reg.h"

void AddLineEffect::OnSplitEndHandle() {
    BaseLineSplitEffect::OnSplitEndHandle();
    LocalizationLabel* l = mLocalLabel();
    if (l && !lineList.empty()) l->SetCurrentText(lineList[0]);
    curLineCount = 1;
}

void AddLineEffect::ShowNextLine() {
    LocalizationLabel* l = mLocalLabel();
    if (!l || curLineCount < 0 || curLineCount >= (int)lineList.size()) return;
    // Lines keep their own "\n", so plain joining is enough: "a\n" plus "b\n" shows both lines.
    l->SetCurrentText(l->CurrentText() + lineList[(size_t)curLineCount]);
    ++curLineCount;
}

ENG_REGISTER(AddLineEffect) {
    eng::Reg<AddLineEffect, BaseLineSplitEffect>("AddLineEffect").Method("ShowNextLine", &AddLineEffect::ShowNextLine);
}
