#pragma once
// WordSingleSortEffect: a word effect that lays the characters of its label out
// in rows. `xDiffer` is the column step and `yDiffer` the row step (row r at
// r * yDiffer; negative runs downward); `fontBaseSize` is the font size given
// to every word, 0 keeping the word template's own. A MultilingualFontSettings
// on the same object writes these three for the current language, and the
// effect asks it to do so at the start of each split, so every split uses the
// current language's values. Base of the row effects.

#include "game/text_effects/BaseWordEffect.h"

class WordSingleSortEffect : public BaseWordEffect {
public:
    float xDiffer = 1;
    float yDiffer = -1;
    int fontBaseSize = 0;

    // The base step, then UpdateSplitWords.
    void OnSplitingHandle() override;
    // The row split: old words destroyed, the language's style re-applied, then
    // the words laid out. Row effects override it with their own size rules.
    virtual void UpdateSplitWords();
    // Destroys every word of the last split and empties the list.
    void DeletaWordList();

protected:
    // Lets a MultilingualFontSettings on the object write this effect's values.
    void RefreshFontSettings();
};
