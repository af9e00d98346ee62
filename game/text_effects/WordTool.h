#pragma once
// WordTool: the text helpers every word effect shares. Texts are walked by
// character (a code point, never a byte): "你好" is two words.
//
// Row layout (SplitWordsSort, SplitWordsSortInCenter): "\n" ends a row and
// makes nothing; every other character, spaces included, becomes one word made
// from the template under the spawn parent. A word's row is the number of "\n"
// before it, its column the number of words before it on its row. From the
// left a word stands at start + (column * xOffset, row * yOffset); centred, at
// centre + ((column - n/2) * xOffset, row * yOffset) with n the words of its
// row, n/2 taken as a real (3 words: -1.5, -0.5, 0.5).
//
// SetText and GetColor use the first text component present, in the order
// interface text, 3D text mesh, world rich text, interface rich text.
//
// A template without any text component makes no words (logged once per
// template): the caller still finishes its split with an empty list.

#include "game/data/ids/LanguageId.h"

#include "engine/core/Math.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Template.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace eng {
class CanvasRichText;
class CanvasText;
class Component;
class WorldRichText;
class WorldTextMesh;
} // namespace eng

using WordTemplate = std::shared_ptr<const eng::Template>;

class WordTool {
public:
    WordTool() = delete;
    using WordList = std::vector<eng::Ref<eng::SceneObject>>;

    // Hide and show words: white with alpha 0, opaque white.
    static eng::Color TRANSPARENCY_COLOR() { return {1, 1, 1, 0}; }
    static eng::Color OPACITY_COLOR() { return {1, 1, 1, 1}; }

    // The column factor of a language: 0.5 for English, German, French,
    // Portuguese, Spanish; 0.7 for Russian; 1 for every other.
    static float ColumnFactor(LanguageId id);
    // ColumnFactor of the current language.
    static float CurrentColumnFactor();
    // The five languages of factor 0.5.
    static bool IsHalfWidthLanguage(LanguageId id);

    // Row layout from the left; startPos is a local position in spawnParent's space.
    static WordList SplitWordsSort(std::string_view splitText, float xOffset, float yOffset, const WordTemplate& wordPrefab,
                                   eng::Transform* spawnParent, eng::Vector3 startPos, int fontSize);
    // Row layout with every row centred on centerPos.
    static WordList SplitWordsSortInCenter(std::string_view splitText, float xOffset, float yOffset,
                                           const WordTemplate& wordPrefab, eng::Transform* spawnParent,
                                           eng::Vector3 centerPos, int fontSize);
    // The lines of a text, each keeping its "\n"; "" gives none.
    static std::vector<std::string> SplitTextLineByLine(std::string_view splitText);
    // The characters of a text, as UTF-8 strings.
    static std::vector<std::string> Characters(std::string_view text);
    // The local position of each word (destroyed words read the origin).
    static std::vector<eng::Vector3> GetWordListPos(const WordList& wordList);

    // Puts text on the object's first text component, after the language's font
    // check; fontSize 0 keeps the component's own size. Nothing without one.
    static void SetText(eng::SceneObject* curObj, const std::string& text, int fontSize);
    // The colour of the first text component; opaque white without one.
    static eng::Color GetColor(eng::SceneObject* curObj);
    static bool HasTextComponent(const eng::SceneObject* curObj);
    // SetText when the object has a text component; false when it has none.
    static bool PutText(eng::SceneObject* curObj, const std::string& text, int fontSize);

    static eng::CanvasText* GetText(const eng::SceneObject* o);
    static eng::WorldTextMesh* GetTextMesh(const eng::SceneObject* o);
    static eng::WorldRichText* GetTextPro(const eng::SceneObject* o);
    static eng::CanvasRichText* GetTextProUI(const eng::SceneObject* o);

    // Logs "<class> on <object>: <field> is not set" the first time `logged` is false.
    static void LogMissing(const eng::Component* who, const char* className, const char* field, bool& logged);

private:
    // One word per character: fills positions via place(row, column, wordsInRow).
    template <class Place>
    static WordList Split(std::string_view text, const WordTemplate& prefab, eng::Transform* parent, int fontSize, Place place);
};
