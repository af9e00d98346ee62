/*
 * Cuts texts into characters or lines, makes word objects from a template and reads or writes
 * whichever text component an object carries. Both row layouts go through Split, which walks the
 * characters and asks a small callback for each word's place. Split writes through PutText, whose
 * false result reveals a template that cannot show text. The class keeps no state; even the flag
 * that limits repeated warnings belongs to the caller.
 */
#include "game/text_effects/WordTool.h"

#include "game/core/VeskTool.h"
#include "game/data/ConfigManager.h"
#include "game/ui/FontModule.h"

#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/World.h"
#include "engine/text/Utf8.h"
#include "engine/ui/CanvasRichText.h"
#include "engine/ui/CanvasText.h"
#include "engine/ui/WorldRichText.h"
#include "engine/ui/WorldTextMesh.h"

using namespace eng;

bool WordTool::IsHalfWidthLanguage(LanguageId id) {
    switch (id) {
    case LanguageId::English:
    case LanguageId::German:
    case LanguageId::French:
    case LanguageId::Portuguese:
    case LanguageId::Spanish: return true;
    default: return false;
    }
}

// A step of 2 becomes 1 in German and 1.4 in Russian.
float WordTool::ColumnFactor(LanguageId id) {
    if (IsHalfWidthLanguage(id)) return 0.5f;
    if (id == LanguageId::Russian) return 0.7f;
    return 1;
}

float WordTool::CurrentColumnFactor() { return ColumnFactor(ConfigManager::GetCurLanguagId()); }

std::vector<std::string> WordTool::Characters(std::string_view text) {
    std::vector<std::string> out;
    // Cuts the original bytes at the decoded bounds, so a character of several bytes stays whole:
    // "你好" is six bytes in UTF-8 and gives two strings of three.
    for (const Utf8Char& c : Utf8::Decode(text)) out.emplace_back(text.substr((size_t)c.offset, (size_t)c.length));
    return out;
}

// Walks the characters twice: the first pass counts the words of each row, because a centred place
// needs the row's full count before its first word is set. The second makes the words and
// positions them. The list returned is in text order, without entries for line breaks.
template <class Place>
WordTool::WordList WordTool::Split(std::string_view text, const WordTemplate& prefab, Transform* parent, int fontSize,
                                   Place place) {
    WordList words;
    if (!prefab) return words;
    const std::vector<std::string> chars = Characters(text);
    // words per row first, for the centred layout
    std::vector<int> rowSizes(1, 0);
    for (const std::string& c : chars) {
        // Starting with one row keeps back() valid and gives every row of the second pass an
        // entry, even an empty one: "ab\nc" counts {2, 1}, and "a\n" counts {1, 0}.
        if (c == "\n") rowSizes.push_back(0);
        else rowSizes.back()++;
    }
    int row = 0, column = 0;
    for (const std::string& c : chars) {
        if (c == "\n") {
            ++row;
            column = 0;
            continue;
        }
        SceneObject* w = VeskTool::Instance(*prefab, parent ? parent->GetObject() : nullptr);
        // A failed instance keeps the words already made, unlike the missing text component below,
        // which discards them all.
        if (!w) break;
        if (!PutText(w, c, fontSize)) {
            Log::Warning("WordTool: the word template " + prefab->Path() + " has no text component; no words made");
            // The new word is not in the list yet, so it is destroyed on its own before the
            // earlier ones. Nothing made by this call is left under the parent when the empty list
            // is returned.
            DestroyImmediate(w);
            for (const Ref<SceneObject>& made : words)
                if (SceneObject* o = made.Get()) DestroyImmediate(o);
            return {};
        }
        words.emplace_back(w);
        w->GetTransform()->SetLocalPosition(place(row, column, rowSizes[(size_t)row]));
        ++column;
    }
    return words;
}

WordTool::WordList WordTool::SplitWordsSort(std::string_view splitText, float xOffset, float yOffset,
                                            const WordTemplate& wordPrefab, Transform* spawnParent, Vector3 startPos,
                                            int fontSize) {
    // For "ab\nc" with steps 1 and -1, "c" is row 1, column 0 and stands at startPos + (0, -1, 0).
    // The row's word count is not needed here.
    return Split(splitText, wordPrefab, spawnParent, fontSize, [&](int row, int column, int) {
        return startPos + Vector3((float)column * xOffset, (float)row * yOffset, 0);
    });
}

WordTool::WordList WordTool::SplitWordsSortInCenter(std::string_view splitText, float xOffset, float yOffset,
                                                    const WordTemplate& wordPrefab, Transform* spawnParent,
                                                    Vector3 centerPos, int fontSize) {
    return Split(splitText, wordPrefab, spawnParent, fontSize, [&](int row, int column, int n) {
        // Two words with a step of 2 stand at -2 and 0 from the centre: the first is n/2 steps to
        // the left, the last one step short of n/2 to the right.
        return centerPos + Vector3(((float)column - (float)n / 2.0f) * xOffset, (float)row * yOffset, 0);
    });
}

// Gathers characters until a line break closes the line. "a\n\nb" gives "a\n", "\n" and "b"; a
// break at the very end adds no empty line after it.
std::vector<std::string> WordTool::SplitTextLineByLine(std::string_view splitText) {
    std::vector<std::string> lines;
    std::string line;
    for (const std::string& c : Characters(splitText)) {
        line += c;
        if (c == "\n") {
            lines.push_back(std::move(line));
            // A moved-from string has no specified content, so it is cleared before the next line
            // is gathered.
            line.clear();
        }
    }
    if (!line.empty()) lines.push_back(std::move(line));
    return lines;
}

std::vector<Vector3> WordTool::GetWordListPos(const WordList& wordList) {
    std::vector<Vector3> out;
    out.reserve(wordList.size());
    for (const Ref<SceneObject>& w : wordList) {
        const SceneObject* o = w.Get();
        // A destroyed word still gets an entry, which keeps the positions index for index with
        // wordList.
        out.push_back(o ? o->GetTransform()->LocalPosition() : Vector3(0));
    }
    return out;
}

CanvasText* WordTool::GetText(const SceneObject* o) { return o ? o->GetComponent<CanvasText>() : nullptr; }
WorldTextMesh* WordTool::GetTextMesh(const SceneObject* o) { return o ? o->GetComponent<WorldTextMesh>() : nullptr; }
WorldRichText* WordTool::GetTextPro(const SceneObject* o) { return o ? o->GetComponent<WorldRichText>() : nullptr; }
CanvasRichText* WordTool::GetTextProUI(const SceneObject* o) { return o ? o->GetComponent<CanvasRichText>() : nullptr; }

bool WordTool::HasTextComponent(const SceneObject* o) {
    return GetText(o) || GetTextMesh(o) || GetTextPro(o) || GetTextProUI(o);
}

namespace {

// Shared by the four text classes, which have no common base used here, only the same SetText and
// fontSize members.
template <class T>
void Put(T& t, const std::string& text, int fontSize) {
    FontModule::VerifyFont(t);
    t.SetText(text);
    if (fontSize != 0) t.fontSize = (float)fontSize;
}

} // namespace

// Finds the first component of each kind in one pass and then chooses by kind. It must keep the
// same order of preference as SetText and GetColor, or a word's text and its colour would come
// from different components.
bool WordTool::PutText(SceneObject* curObj, const std::string& text, int fontSize) {
    // one walk over the components: word effects set hundreds of texts at once
    if (!curObj) return false;
    CanvasText* ui = nullptr;
    WorldTextMesh* mesh = nullptr;
    WorldRichText* pro = nullptr;
    CanvasRichText* proUI = nullptr;
    for (const auto& c : curObj->Components()) {
        Component* p = c.get();
        if (!ui && (ui = dynamic_cast<CanvasText*>(p))) break;  // the first kind wins outright
        // A find moves on to the next component. Once a kind is found its test is skipped, so a
        // second one of that kind is ignored.
        if (!mesh && (mesh = dynamic_cast<WorldTextMesh*>(p))) continue;
        if (!pro && (pro = dynamic_cast<WorldRichText*>(p))) continue;
        if (!proUI) proUI = dynamic_cast<CanvasRichText*>(p);
    }
    // The kind decides, not the component order: a 3D mesh listed after a world rich text still
    // receives the text.
    if (ui) Put(*ui, text, fontSize);
    else if (mesh) Put(*mesh, text, fontSize);
    else if (pro) Put(*pro, text, fontSize);
    else if (proUI) Put(*proUI, text, fontSize);
    return ui || mesh || pro || proUI;
}

void WordTool::SetText(SceneObject* curObj, const std::string& text, int fontSize) {
    if (CanvasText* t = GetText(curObj)) Put(*t, text, fontSize);
    else if (WorldTextMesh* t = GetTextMesh(curObj)) Put(*t, text, fontSize);
    else if (WorldRichText* t = GetTextPro(curObj)) Put(*t, text, fontSize);
    else if (CanvasRichText* t = GetTextProUI(curObj)) Put(*t, text, fontSize);
}

Color WordTool::GetColor(SceneObject* curObj) {
    if (CanvasText* t = GetText(curObj)) return t->color;
    if (WorldTextMesh* t = GetTextMesh(curObj)) return t->color;
    if (WorldRichText* t = GetTextPro(curObj)) return t->color;
    if (CanvasRichText* t = GetTextProUI(curObj)) return t->color;
    return OPACITY_COLOR();
}

void WordTool::LogMissing(const Component* who, const char* className, const char* field, bool& logged) {
    if (logged) return;
    // The flag is the caller's, passed by reference, so two fields with separate flags each get
    // their own warning.
    logged = true;
    const SceneObject* o = who ? who->GetObject() : nullptr;
    Log::Warning(std::string(className) + " on " + (o ? o->HierarchyPath() : std::string("?")) + ": " + field +
                 " is not set");
}
