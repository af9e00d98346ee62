#pragma once
// SceneDragInput: the finger input of the classic strip (tagged "WrapDrag" in the
// levels that use it). Only what receivers and word effects call is here so far:
// the class-wide drag-begin, drag-move and finger-up events, the drag steps a
// forwarding drag area calls, the red-line and pull switches, the scroll lock
// and the reads. The classic strip's own finger handling, coast and pull come
// with the classic level.

#include "game/input/VeskInput.h"

#include "engine/scene/Event.h"

class SceneDragInput : public VeskInput {
public:
    using DragBeginHandle = eng::Delegate<void()>;
    using DragMoveHanlde = eng::Delegate<void()>;
    using FingerUpHanlde = eng::Delegate<void()>;

    float dragSensitive = 1.3f;
    eng::Ref<eng::Transform> dragContent;
    bool canPull = true;

    bool isDown = false;
    bool isBegin = false;
    bool islockMove = false;
    bool isDragUI = false;
    float moveVelocity = 0;
    float moveDisY = 0, moveDisX = 0;  // world units since the drag began
    bool canShowWarningUI = true;

    static inline eng::Event<> On_DragBeginHandle;
    static inline eng::Event<> On_DragMoveHandle;
    static inline eng::Event<> On_FingerUpHandle;

    // A forwarding drag area's steps (world positions): begin raises the begin
    // event; move moves the content by the travel times dragSensitive.
    void DragBegin(eng::Vector2 position);
    void DragMove(eng::Vector2 position);
    void DragEnd(eng::Vector2 position);
    void OnDragMoveLine() {}
    void OnDragEndLine() {}
    void CancelShowRedLine() { canShowWarningUI = false; }
    void OpenShowRedLine() { canShowWarningUI = true; }
    bool GetIsShowRedLine() const { return canShowWarningUI; }
    void CancelBottomPull() { canPull = false; }
    void OpenBottomPull() { canPull = true; }
    // Locking also stops the coast.
    void SetLockMove(bool isLock);
    bool IsDragUI() const { return isDragUI; }
    bool IsDown() const { return isDown; }
    bool IsBegin() const { return isBegin; }
    float MoveVelocity() const { return moveVelocity; }
    float MoveDisY() const { return moveDisY; }
    float MoveDisX() const { return moveDisX; }

private:
    eng::Vector2 beginPos{0};
    eng::Vector3 contentStart{0};
};
