/*
 * Feeds one scroll progress to a whole group of word curves, so the live ones share the same
 * factor; a progress of 1.2 arrives as 1.
 */
#include "game/level/InterBezierWordsAnim.h"

#include "game/text_effects/WordBezier.h"

#include "engine/reflect/Reg.h"

#include <algorithm>

void InterBezierWordsAnim::SetProgressValue(float progress) {
    const float f = std::clamp(progress, 0.0f, 1.0f);
    for (const eng::Ref<WordBezier>& b : beziersContrl)
        if (WordBezier* w = b.Get()) w->factor = f;
}

ENG_REGISTER(InterBezierWordsAnim) {
    eng::Reg<InterBezierWordsAnim, InterAnimControl>("InterBezierWordsAnim")
        .Field("beziersContrl", &InterBezierWordsAnim::beziersContrl);
}
