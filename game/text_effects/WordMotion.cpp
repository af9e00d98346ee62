/*
 * Turns the text of the object's own mesh into separate letter objects each time the label reports
 * a language update. The notice runs UpdateSplitWords, which clears the old letters, splits with
 * the spacing for the language and hands wordsList to the event's listeners. Split empties the
 * mesh text it has read, so new text must be in place before the next notice.
 */
#include "game/text_effects/WordMotion.h"

#include "game/core/VeskTool.h"
#include "game/data/ConfigManager.h"
#include "game/text_effects/SplitWords.h"
#include "game/ui/LocalizationLabel.h"

#include "engine/reflect/Reg.h"
#include "engine/ui/WorldTextMesh.h"

using namespace eng;

void WordMotion::OnStart() {
    TriggerObject::OnStart();
    if (LocalizationLabel* l = locallization.Get()) {
        l->On_LanguageUpdated.Add(ENG_BIND(UpdateSplitWords));
        // Kept apart from locallization so that OnDisable unsubscribes from this same label even
        // if the field has been pointed elsewhere.
        listened = l;
    }
}

void WordMotion::OnDisable() {
    TriggerObject::OnDisable();
    if (LocalizationLabel* l = listened.Get()) l->On_LanguageUpdated.Remove(ENG_BIND(UpdateSplitWords));
    listened = nullptr;
}

void WordMotion::DeletaWordList() {
    VeskTool::CleanChildren(wordParent.Get());
    wordsList.clear();
}

void WordMotion::UpdateSplitWords() {
    DeletaWordList();
    if (ConfigManager::GetCurLanguagId() == LanguageId::English) SplitWordsForENG(xDiffer * 0.5f, yDiffer);
    else SplitWords(xDiffer, yDiffer);
    // Raised even when Split made nothing, so listeners must accept an empty list. isInit is set
    // afterwards: during the first notice they still read it as false.
    On_SplitWordsHandle.Raise(wordsList);
    isInit = true;
}

void WordMotion::Split(float xOffset, float yOffset, bool keepSpaces) {
    WorldTextMesh* own = TakeFromObject(text3d);
    if (!own) return;
    const std::vector<SplitWords::Letter> letters = SplitWords::Walk(own->GetText(), keepSpaces);
    disposeText.clear();
    if (!letters.empty() && !wordPrefab) WordTool::LogMissing(this, "WordMotion", "wordPrefab", loggedPrefab);
    const Transform* sp = startPoint.Get();
    const Vector3 start = sp ? sp->Position() : GetTransform()->Position();
    for (const SplitWords::Letter& l : letters) {
        if (!wordPrefab) break;
        disposeText.push_back(l.text);
        rowCount = std::max(rowCount, l.row + 1);
        SceneObject* o = SplitWords::MakeLetter(wordPrefab, GetTransform()->Position(), wordParent.Get());
        // A failed instance ends the split with the letters made so far; disposeText then holds
        // one text more than wordsList.
        if (!o) break;
        Transform* t = o->GetTransform();
        if (WorldTextMesh* m = WordTool::GetTextMesh(o)) m->SetText(l.text);
        // World position, whatever the parent's transform. With the default steps in English, row
        // 1, column 3 lands at start + (1.5, -1, 0).
        t->SetPosition(start + Vector3((float)l.column * xOffset, (float)l.row * yOffset, 0));
        wordsList.emplace_back(o);
    }
    own->SetText("");
}

ENG_REGISTER(WordMotion) {
    eng::Reg<WordMotion, TriggerObject>("WordMotion")
        .Field("startPoint", &WordMotion::startPoint)
        .Field("wordPrefab", &WordMotion::wordPrefab)
        .Field("wordParent", &WordMotion::wordParent)
        .Field("xDiffer", &WordMotion::xDiffer)
        .Field("yDiffer", &WordMotion::yDiffer)
        .Field("locallization", &WordMotion::locallization)
        .Method("UpdateSplitWords", &WordMotion::UpdateSplitWords);
}
