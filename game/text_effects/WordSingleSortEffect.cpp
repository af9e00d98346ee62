#include "game/text_effects/WordSingleSortEffect.h"

#include "game/text_effects/MultilingualFontSettings.h"
#include "game/ui/LocalizationLabel.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"

void WordSingleSortEffect::OnSplitingHandle() {
    BaseWordEffect::OnSplitingHandle();
    UpdateSplitWords();
}

void WordSingleSortEffect::UpdateSplitWords() {
    DeletaWordList();
    RefreshFontSettings();
    SplitWords(xDiffer * WordTool::CurrentColumnFactor(), yDiffer, fontBaseSize, false);
}

void WordSingleSortEffect::DeletaWordList() {
    for (const eng::Ref<eng::SceneObject>& w : wordsList)
        if (eng::SceneObject* o = w.Get()) eng::Destroy(o);
    wordsList.clear();
}

void WordSingleSortEffect::SplitWords(float xOffset, float yOffset, int size, bool isAlignCenter) {
    LocalizationLabel* label = mLocalLabel();
    if (!label) {
        WordTool::LogMissing(this, "WordSingleSortEffect", "localLabel", loggedLabel);
        return;
    }
    if (!wordPrefab) {
        WordTool::LogMissing(this, "WordSingleSortEffect", "wordPrefab", loggedPrefab);
        return;
    }
    const std::string text = label->CurrentText();
    const eng::Transform* sp = startPoint.Get();
    const eng::Vector3 origin = sp ? sp->LocalPosition() : eng::Vector3(0);
    wordsList = isAlignCenter ? WordTool::SplitWordsSortInCenter(text, xOffset, yOffset, wordPrefab, mWordParent(), origin, size)
                              : WordTool::SplitWordsSort(text, xOffset, yOffset, wordPrefab, mWordParent(), origin, size);
    label->SetCurrentText("");
}

void WordSingleSortEffect::RefreshFontSettings() {
    if (MultilingualFontSettings* s = GetComponent<MultilingualFontSettings>()) s->OnLanguageChanged();
}

ENG_REGISTER(WordSingleSortEffect) {
    eng::Reg<WordSingleSortEffect, BaseWordEffect>("WordSingleSortEffect")
        .Field("startPoint", &WordSingleSortEffect::startPoint)
        .Field("wordPrefab", &WordSingleSortEffect::wordPrefab)
        .Field("xDiffer", &WordSingleSortEffect::xDiffer)
        .Field("yDiffer", &WordSingleSortEffect::yDiffer)
        .Field("fontBaseSize", &WordSingleSortEffect::fontBaseSize)
        .Method("DeletaWordList", &WordSingleSortEffect::DeletaWordList);
}
