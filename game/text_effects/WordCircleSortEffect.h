#pragma once
// WordCircleSortEffect: lays the characters of its label on concentric arcs,
// one arc per line. Arc k starts at 10k degrees, measured from the point left
// of the centre and running up and over it, with step intervalAngle * (2/3)^k
// (one more 2/3 in English) and radius radius * (7/6)^k; a "\n" gets a letter
// too (it shows nothing). Angles use 3.14 for pi, as the arcs were always
// drawn. Letters wait hidden at the effect's position (places in
// targetPosList) until something shows them; the label is emptied.
// An interval of 0 or less is refused with a log: no letters, label untouched.

#include "game/text_effects/BaseWordEffect.h"
#include "game/text_effects/WordTool.h"

class WordCircleSortEffect : public BaseWordEffect {
public:
    WordTemplate wordPrefab;
    float intervalAngle = 6;
    float radius = 5;
    eng::Ref<eng::Transform> center;
    std::vector<eng::Vector3> targetPosList;

    eng::Transform* CacheCenter() const;

    void OnSplitingHandle() override;
    void DeletaWordList();
    void CircleSplit(float intervalAngle, float radius);

private:
    bool loggedPrefab = false;
};

// CircleMoveWordEffect: turning on flies the letters out to their places over
// 0.5 s; after the first turn-on every new split flies out at once.
class CircleMoveWordEffect : public WordCircleSortEffect {
public:
    bool hasMove = false;

    void TurnOnHandle() override;
    void OnSplitEndHandle() override;
    void MoveWords();
};
