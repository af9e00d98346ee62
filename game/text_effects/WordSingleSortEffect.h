#pragma once
// WordSingleSortEffect: a word effect that lays the characters of its label out
// in rows (WordTool's row layout, from the left). `xDiffer` is the column step
// before the language's column factor (WordTool::ColumnFactor) and `yDiffer`
// the row step (row r at r * yDiffer; negative runs downward); `fontBaseSize`
// is the font size given to every word, 0 keeping the word template's own. A
// MultilingualFontSettings on the same object writes these three for the
// current language, and the effect asks it to do so at the start of each
// split, so every split uses the current language's values. Base of the row
// effects, which override UpdateSplitWords with their own size rules.
//
// The origin of the layout is `startPoint`'s local position (the origin when
// unset), taken in the word parent's space. After a split the label is empty:
// only the words show. Without `wordPrefab` or a label the split makes no words
// (logged once) and still finishes with an empty list.

#include "game/text_effects/BaseWordEffect.h"
#include "game/text_effects/WordTool.h"

class WordSingleSortEffect : public BaseWordEffect {
public:
    eng::Ref<eng::Transform> startPoint;
    WordTemplate wordPrefab;  // one word: an object with one text component
    float xDiffer = 1;
    float yDiffer = -1;
    int fontBaseSize = 0;

    // The base step, then UpdateSplitWords.
    void OnSplitingHandle() override;
    // The row split: old words destroyed, the language's style re-applied, then
    // the words laid out at xDiffer * the language factor, fontBaseSize.
    virtual void UpdateSplitWords();
    // Destroys every word of the last split and empties the list.
    void DeletaWordList();
    // Lays the label's current text out (centred rows when isAlignCenter),
    // keeps the words in wordsList and empties the label.
    void SplitWords(float xOffset, float yOffset, int size, bool isAlignCenter);

protected:
    // Lets a MultilingualFontSettings on the object write this effect's values.
    void RefreshFontSettings();

private:
    bool loggedPrefab = false, loggedLabel = false;
};
