/*
 * Connects the drag events to a trigger while the panel is visited. Entering adds three handlers,
 * exiting or being destroyed removes them, and a level load removes just the two drag ones. The
 * events belong to classes, not to this object, so each Add needs its matching Remove.
 */
#include "game/level/FingerMoveReciver.h"

#include "game/core/AppView.h"
#include "game/level/SceneDragInput.h"
#include "game/level/scripting/TriggerObject.h"

#include "engine/reflect/Reg.h"

void FingerMoveReciver::OnEnter() {
    BaseEventReceiver::OnEnter();
    UnsubscribeAll();  // a second enter must not double the handlers
    Subscribe();
    hasExited = false;
}

void FingerMoveReciver::OnExit() {
    BaseEventReceiver::OnExit();
    UnsubscribeAll();
    hasExited = true;
}

void FingerMoveReciver::TurnOnFingerMove() {
    if (TriggerObject* t = OnFingerMoveTrigger.Get()) t->TurnOn();
}

void FingerMoveReciver::TurnOffFingerMove() {
    if (TriggerObject* t = OnFingerMoveTrigger.Get()) t->TurnOff();
}

// The level-loading handler itself stays subscribed here until exit or destruction. After an exit
// the drag handlers are already gone, hence the test.
void FingerMoveReciver::OnJumpChapter(const std::string& /*level*/) {
    if (!hasExited) UnsubscribeDrag();
}

void FingerMoveReciver::OnDestroy() {
    BaseEventReceiver::OnDestroy();
    UnsubscribeAll();
}

void FingerMoveReciver::Subscribe() {
    SceneDragInput::On_DragBeginHandle.Add(ENG_BIND(TurnOnFingerMove));
    SceneDragInput::On_FingerUpHandle.Add(ENG_BIND(TurnOffFingerMove));
    AppView::On_LevelLoadingHandle.Add(ENG_BIND_ARGS(void(const std::string&), OnJumpChapter));
}

// Each bind must name the same method as in Subscribe, or it would not match the handler added
// there.
void FingerMoveReciver::UnsubscribeDrag() {
    SceneDragInput::On_DragBeginHandle.Remove(ENG_BIND(TurnOnFingerMove));
    SceneDragInput::On_FingerUpHandle.Remove(ENG_BIND(TurnOffFingerMove));
}

void FingerMoveReciver::UnsubscribeAll() {
    UnsubscribeDrag();
    AppView::On_LevelLoadingHandle.Remove(ENG_BIND_ARGS(void(const std::string&), OnJumpChapter));
}

ENG_REGISTER(FingerMoveReciver) {
    eng::Reg<FingerMoveReciver, BaseEventReceiver>("FingerMoveReciver")
        .Field("OnFingerMoveTrigger", &FingerMoveReciver::OnFingerMoveTrigger)
        .Method("TurnOnFingerMove", &FingerMoveReciver::TurnOnFingerMove)
        .Method("TurnOffFingerMove", &FingerMoveReciver::TurnOffFingerMove);
}
