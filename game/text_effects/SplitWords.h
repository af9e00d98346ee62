#pragma once
// SplitWords: breaks the text of its own 3D text mesh (else world rich text)
// into one object per character, in rows in world space, and empties the
// source. "\n" ends a row; a space makes nothing and takes no column unless
// isReadSpace; letter (row, column) stands at the start point's world position
// + (column * xOffset, row * yOffset). Letters are made from wordPrefab at the
// object's position, put under wordParent (keeping their place) and get
// `fontSize`. One set at a time: each split destroys the last. Without
// wordPrefab no letters are made (logged once); without startPoint the
// object's own position is the start.

#include "game/core/BaseObject.h"
#include "game/text_effects/WordTool.h"

#include <string>
#include <vector>

namespace eng {
class WorldRichText;
class WorldTextMesh;
} // namespace eng

class SplitWords : public BaseObject {
public:
    // One letter of a walk: its character, row and column.
    struct Letter {
        std::string text;
        int row = 0;
        int column = 0;
    };

    eng::Ref<eng::Transform> startPoint;
    WordTemplate wordPrefab;
    eng::Ref<eng::Transform> wordParent;
    float xDiffer = 1;
    float yDiffer = -1;
    int fontSize = 6;
    std::vector<int> wordsInRow;
    int rowCount = 0;
    int columnCount = 0;
    std::vector<eng::Ref<eng::SceneObject>> wordsList;
    std::vector<eng::Vector3> initWordPos;
    std::vector<std::string> disposeText;

    void Split(float xOffset, float yOffset, bool isReadSpace);
    std::vector<eng::Ref<eng::SceneObject>> GetWordsList(eng::Vector3 newPos, bool isReadSpace, float xOffset, float yOffset);
    std::vector<eng::Ref<eng::SceneObject>> GetWordsList(eng::Vector3 newPos, float xOffset, float yOffset) {
        return GetWordsList(newPos, false, xOffset, yOffset);
    }
    // initWordPos, or none without letters.
    std::vector<eng::Vector3> GetInitWordsPosList() const { return wordsList.empty() ? std::vector<eng::Vector3>{} : initWordPos; }
    // Destroys the letters and clears the working state.
    void Init();

    // The row walk shared with WordMotion.
    static std::vector<Letter> Walk(std::string_view text, bool isReadSpace);
    // A letter from prefab at `at` (world, no rotation), put under parent (when
    // given) keeping its place; null when the template makes nothing.
    static eng::SceneObject* MakeLetter(const WordTemplate& prefab, eng::Vector3 at, eng::Transform* parent);

private:
    eng::Ref<eng::WorldTextMesh> text3d;
    eng::Ref<eng::WorldRichText> textPro;
    bool loggedPrefab = false;
};
