/*
 * Replaces the character split with a line split that leaves the label untouched.
 */
#include "game/text_effects/BaseLineSplitEffect.h"

#include "game/text_effects/WordTool.h"
#include "game/ui/LocalizationLabel.h"

#include "engine/reflect/Reg.h"

void BaseLineSplitEffect::OnSplitingHandle() {
    LocalizationLabel* l = mLocalLabel();
    // Without a label an empty string is split. curLineCount is not changed here, so resetting it
    // is up to the subclass.
    lineList = WordTool::SplitTextLineByLine(l ? l->CurrentText() : std::string());
}

ENG_REGISTER(BaseLineSplitEffect) {
    eng::Reg<BaseLineSplitEffect, BaseWordEffect>("BaseLineSplitEffect")
        .Property("CurLineCount", &BaseLineSplitEffect::CurLineCount, &BaseLineSplitEffect::SetCurLineCount)
        .Method("ShowNextLine", &BaseLineSplitEffect::ShowNextLine);
}
