/*
 * Prepares a split: the base step runs first, then UpdateSplitWords destroys the words of the last
 * split and has the font settings refreshed. UpdateSplitWords is virtual, so the call in
 * OnSplitingHandle reaches a derived effect's own version.
 */
#include "game/text_effects/WordSingleSortEffect.h"

#include "game/text_effects/MultilingualFontSettings.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"

void WordSingleSortEffect::OnSplitingHandle() {
    BaseWordEffect::OnSplitingHandle();
    UpdateSplitWords();
}

void WordSingleSortEffect::UpdateSplitWords() {
    DeletaWordList();
    RefreshFontSettings();
}

void WordSingleSortEffect::DeletaWordList() {
    // Words already destroyed elsewhere read as null and are skipped; the clear then drops their
    // dead references too.
    for (const eng::Ref<eng::SceneObject>& w : wordsList)
        if (eng::SceneObject* o = w.Get()) eng::Destroy(o);
    wordsList.clear();
}

void WordSingleSortEffect::RefreshFontSettings() {
    // Without the settings component the effect's fields keep their present values.
    if (MultilingualFontSettings* s = GetComponent<MultilingualFontSettings>()) s->OnLanguageChanged();
}

ENG_REGISTER(WordSingleSortEffect) {
    eng::Reg<WordSingleSortEffect, BaseWordEffect>("WordSingleSortEffect")
        .Field("xDiffer", &WordSingleSortEffect::xDiffer)
        .Field("yDiffer", &WordSingleSortEffect::yDiffer)
        .Field("fontBaseSize", &WordSingleSortEffect::fontBaseSize)
        .Method("DeletaWordList", &WordSingleSortEffect::DeletaWordList);
}
