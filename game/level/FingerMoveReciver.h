#pragma once
// FingerMoveReciver: while its panel is visited, OnFingerMoveTrigger is on exactly
// while a finger drags the classic strip (SceneDragInput's drag-begin and
// finger-up events). A level change during a visit (OnJumpChapter) drops the drag
// subscriptions; every subscription, the level-loading one included, ends when
// the receiver is destroyed.

#include "game/level/BaseEventReceiver.h"

#include <string>

class TriggerObject;

class FingerMoveReciver : public BaseEventReceiver {
public:
    eng::Ref<TriggerObject> OnFingerMoveTrigger;
    bool hasExited = false;

    void OnEnter() override;
    void OnExit() override;
    void TurnOnFingerMove();
    void TurnOffFingerMove();
    void OnJumpChapter(const std::string& level);

    void OnDestroy() override;

private:
    void Subscribe();
    void UnsubscribeDrag();
    void UnsubscribeAll();
};
