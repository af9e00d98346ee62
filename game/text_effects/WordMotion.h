#pragma once
// WordMotion: a trigger with its own row split. Before its first frame it
// listens to `locallization`'s language notice (until disabled); each notice
// destroys every child of wordParent, splits the text of its own 3D text mesh
// into letters (spaces kept and the column step halved in English, spaces
// dropped otherwise; letter (row, column) at the start point's world position
// + (column * x, row * y)), empties the text and raises On_SplitWordsHandle
// with the letters.

#include "game/level/scripting/TriggerObject.h"
#include "game/text_effects/WordTool.h"

#include "engine/scene/Event.h"

#include <string>
#include <vector>

namespace eng {
class WorldTextMesh;
}
class LocalizationLabel;

class WordMotion : public TriggerObject {
public:
    using OnSplitWords = eng::Delegate<void(const WordTool::WordList&)>;

    eng::Ref<eng::Transform> startPoint;
    WordTemplate wordPrefab;
    eng::Ref<eng::Transform> wordParent;
    float xDiffer = 1;
    float yDiffer = -1;
    eng::Ref<LocalizationLabel> locallization;
    eng::Event<const WordTool::WordList&> On_SplitWordsHandle;
    WordTool::WordList wordsList;
    std::vector<int> wordsInRow;
    std::vector<std::string> disposeText;
    int rowCount = 0;
    int columnCount = 0;
    bool isInit = false;

    void OnStart() override;
    void OnDisable() override;
    void UpdateSplitWords();
    void SplitWords(float xOffset, float yOffset) { Split(xOffset, yOffset, false); }
    void SplitWordsForENG(float xOffset, float yOffset) { Split(xOffset, yOffset, true); }
    void DeletaWordList();

private:
    void Split(float xOffset, float yOffset, bool keepSpaces);
    eng::Ref<eng::WorldTextMesh> text3d;
    eng::Ref<LocalizationLabel> listened;
    bool loggedPrefab = false;
};
