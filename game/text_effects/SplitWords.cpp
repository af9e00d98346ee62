/*
 * Takes the text out of a component and rebuilds it as separate letter objects on a grid. Walk
 * decides the row and column of each character, MakeLetter creates the object, and Split places it
 * and records its local position. Split starts with Init, so results of an earlier split do not
 * outlive the next one.
 */
#include "game/text_effects/SplitWords.h"

#include "game/core/VeskTool.h"

#include "engine/reflect/Reg.h"
#include "engine/scene/World.h"
#include "engine/ui/WorldRichText.h"
#include "engine/ui/WorldTextMesh.h"

using namespace eng;

// Rows and columns count from 0: "ab" followed by a line with "c" gives a (0, 0), b (0, 1) and c
// (1, 0). Empty lines still advance the row. In "a b" the b has column 1 when spaces are skipped
// and column 2 when they are read.
std::vector<SplitWords::Letter> SplitWords::Walk(std::string_view text, bool isReadSpace) {
    std::vector<Letter> out;
    int row = 0, column = 0;
    for (std::string& c : WordTool::Characters(text)) {
        if (c == "\n") {
            ++row;
            column = 0;
            continue;
        }
        if (c == " " && !isReadSpace) continue;
        out.push_back({std::move(c), row, column++});
    }
    return out;
}

SceneObject* SplitWords::MakeLetter(const WordTemplate& prefab, Vector3 at, Transform* parent) {
    SceneObject* o = prefab ? VeskTool::Instance(*prefab, nullptr) : nullptr;
    if (!o) return nullptr;
    Transform* t = o->GetTransform();
    // The world pose is set while the object has no parent, then kept through SetParent, so the
    // parent's own position and rotation do not shift the letter.
    t->SetPosition(at);
    t->SetRotation(Quaternion(1, 0, 0, 0));
    if (parent) t->SetParent(parent, true);
    return o;
}

void SplitWords::Init() {
    for (const Ref<SceneObject>& w : wordsList)
        if (SceneObject* o = w.Get()) Destroy(o);
    wordsList.clear();
    initWordPos.clear();
    disposeText.clear();
    wordsInRow.clear();
    rowCount = columnCount = 0;
}

void SplitWords::Split(float xOffset, float yOffset, bool isReadSpace) {
    Init();
    std::string text;
    if (WorldTextMesh* t = TakeFromObject(text3d)) {
        text = t->GetText();
        // The component is emptied as it is read, so another Split finds nothing to build, and
        // only destroys the old letters, unless new text was set in between.
        t->SetText("");
    } else if (WorldRichText* r = TakeFromObject(textPro)) {
        text = r->GetText();
        r->SetText("");
    }
    const std::vector<Letter> letters = Walk(text, isReadSpace);
    // Tested before the prefab, so an empty text does not log a missing wordPrefab.
    if (letters.empty()) return;
    if (!wordPrefab) {
        WordTool::LogMissing(this, "SplitWords", "wordPrefab", loggedPrefab);
        return;
    }
    const Transform* sp = startPoint.Get();
    const Vector3 start = sp ? sp->Position() : GetTransform()->Position();
    for (const Letter& l : letters) {
        // Recorded before the letter is made, so if creation fails and the loop stops, disposeText
        // is one longer than wordsList.
        disposeText.push_back(l.text);
        rowCount = std::max(rowCount, l.row + 1);
        SceneObject* o = MakeLetter(wordPrefab, GetTransform()->Position(), wordParent.Get());
        if (!o) break;
        Transform* t = o->GetTransform();
        wordsList.emplace_back(o);
        if (WorldTextMesh* m = WordTool::GetTextMesh(o)) {
            m->fontSize = (float)fontSize;
            m->SetText(l.text);
        } else if (WorldRichText* r = WordTool::GetTextPro(o)) {
            r->SetText(l.text);
            r->fontSize = (float)fontSize;
        }
        // With offsets 1 and -1, the letter in row 1, column 2 stands at start + (2, -1, 0).
        t->SetPosition(start + Vector3((float)l.column * xOffset, (float)l.row * yOffset, 0));
        // Read after parenting and placing, so the value is relative to wordParent when there is
        // one and can be used to send the letter home.
        initWordPos.push_back(t->LocalPosition());
    }
}

std::vector<Ref<SceneObject>> SplitWords::GetWordsList(Vector3 newPos, bool isReadSpace, float xOffset, float yOffset) {
    // newPos is local to the parent of startPoint and has to be set first, because Split reads the
    // world position that results. Without a startPoint it has no effect.
    if (Transform* sp = startPoint.Get()) sp->SetLocalPosition(newPos);
    Split(xOffset, yOffset, isReadSpace);
    return wordsList;
}

ENG_REGISTER(SplitWords) {
    eng::Reg<SplitWords, BaseObject>("SplitWords")
        .Field("startPoint", &SplitWords::startPoint)
        .Field("wordPrefab", &SplitWords::wordPrefab)
        .Field("wordParent", &SplitWords::wordParent)
        .Field("xDiffer", &SplitWords::xDiffer)
        .Field("yDiffer", &SplitWords::yDiffer)
        .Field("fontSize", &SplitWords::fontSize)
        .Method("Init", &SplitWords::Init);
}
