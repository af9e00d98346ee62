#pragma once
// PointWaveEffect: a pointer walks along the words as the player drags the
// strip, lifting one word at a time. After each split the pointer stands
// under the first word. Every frame while a finger is down on the strip drag,
// progress grows by its vertical travel / moveFinishDis (clamped 0..1); the
// word index it reaches (ceil(progress * n) - 1, within the words) is followed
// one word per step, each step only once the pointer has arrived at its last
// stop. The last word starts the finish: the pointer goes to finishToMove, its
// picture fades and grows, and unlockEffect turns on; the drag is then
// ignored until the next split. The finish waits in a routine named
// "PlayFinishEffects", which ends when the object is deactivated. Turning the
// effect on or off does nothing beyond the base. Missing references are logged
// once and skipped.
// Words get fontBaseSize (the row split of WordSingleSortEffect).

#include "game/text_effects/WordSingleSortEffect.h"

class TriggerObject;

class PointWaveEffect : public WordSingleSortEffect {
public:
    eng::Ref<eng::SceneObject> point;
    eng::Ref<eng::SceneObject> pointIcon;
    float moveDuration = 0.2f;
    eng::Ref<eng::Transform> finishToMove;
    eng::Ref<TriggerObject> unlockEffect;
    eng::Ref<eng::Behaviour> sceneDragInput;  // the strip's SceneDragInput
    float moveFinishDis = 20;
    bool isInit = false;
    bool canMoveNext = true;
    bool isMoveFinish = false;
    float differ = 0;
    float curInterValue = 0;
    int curMoveIndex = 0;
    int preMoveIndex = 0;
    eng::Vector3 curTargetPos{0};
    std::vector<eng::Vector3> targetPosList;
    std::vector<eng::Ref<eng::SceneObject>> actOnWords;

    void OnSplitEndHandle() override;
    void Update() override;
    void CachePointPos(const WordList& spawnWordList);
    // Steps toward curMoveIndex (the argument is not read).
    void MoveToTarget(int toIndex);
    void PlayFinishEffects();

private:
    eng::Routine FinishAfter(float seconds);
    eng::Routine Finish();
    bool loggedDrag = false, loggedPoint = false, loggedFinish = false;
};
