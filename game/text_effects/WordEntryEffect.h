#pragma once
// WordEntryEffect: whole lines that float in. After each split one hidden
// object per line waits at the word parent's origin (`wordParent`); turning on
// floats line i in after i seconds, to a random spot within 15 units of the
// parent at a random scale 1..3 over 3..5 s; turning off shrinks every line to
// nothing at the origin in 0.1 s. Draws per line: scale, spot, time.

#include "game/text_effects/BaseLineSplitEffect.h"
#include "game/text_effects/WordTool.h"

class WordEntryEffect : public BaseLineSplitEffect {
public:
    WordTemplate wordPrefab;
    int fontSize = 0;
    std::vector<eng::Ref<eng::SceneObject>> splitWordList;

    void OnSplitEndHandle() override;
    void TurnOnHandle() override;
    void TurnOffHandle() override;

private:
    bool loggedPrefab = false;
};
