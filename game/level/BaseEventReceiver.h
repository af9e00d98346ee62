#pragma once
// BaseEventReceiver: base of the panel receivers. The strip controller sends raw
// notices (Enter, Exit, Bottom, UpdateReceiver, Init); the receiver turns them into
// once-per-visit and first-time hooks with an optional enter delay:
//   Enter:  outside a visit: OnEnter then onEnterHandles (now, or both after
//           enterDelayTime as delayed calls "OnEnter" / "OnEnterHandle"); the first
//           time ever also OnFirstEnter then onFirstEnterHandles (same delay).
//   Exit:   every notice: isEnter false, OnExit, onExitHandles; a pending delayed
//           enter is not cancelled.
//   Bottom: the first time OnFirstBottom then onFirstBottomHandles; every time
//           onBottomHandles then OnBottom.
// First-time notices run once per loaded level. A notice while `observed` is
// missing logs "没有setobserved" (once per receiver) and goes on.
// At its start it takes the layout tagged "WrapContent" (unless one was set) and
// the drag tagged "WrapDrag", then runs Init(). OnUpdate runs every frame.

#include "game/core/BaseObject.h"
#include "game/core/EventDelegate.h"

class WrapContentPropertyInfi;
class SceneDrag;

class BaseEventReceiver : public BaseObject {
public:
    float enterDelayTime = 0;  // seconds, applied to enter and first-enter
    bool isSlowly = false;     // kept for the level data; nothing depends on them
    bool isSlowlyMore = false;
    bool isEnter = false;
    bool isFirstBottom = false;
    bool isFirstEnter = false;
    eng::Ref<WrapContentPropertyInfi> observed;
    eng::Ref<SceneDrag> sceneDragInput;
    bool haveInit = false;
    bool haveSetObserved = false;
    EventDelegate::List onFirstEnterHandles;
    EventDelegate::List onEnterHandles;
    EventDelegate::List onExitHandles;
    EventDelegate::List onBottomHandles;
    EventDelegate::List onFirstBottomHandles;

    // Fixes `observed` the first time; later calls are ignored.
    void SetObserved(WrapContentPropertyInfi* layout);
    void SetSceneDragInput(SceneDrag* drag);

    void Enter();
    void Exit();
    void Bottom(eng::Transform* wrapView);
    // OnUpdate while the panel is being visited.
    void UpdateReceiver();

    void OnEnterHandle() { EventDelegate::Execute(onEnterHandles); }
    void OnFirstEnterHandles() { EventDelegate::Execute(onFirstEnterHandles); }
    void OpenSlowly(float /*slowMulty*/) {}
    void CloseSlowly() {}

    virtual void OnFirstEnter() {}
    virtual void OnEnter() {}
    virtual void OnExit() {}
    virtual void OnBottom(eng::Transform* /*wrapView*/) {}
    virtual void OnFirstBottom(eng::Transform* /*wrapView*/) {}
    virtual void OnUpdate() {}
    virtual void Init() {}
    virtual void Init(int /*index*/) {}

    void OnStart() override;
    void Update() override;

protected:
    // The index of this receiver's own object (a panel root) in the observed layout's list; -1 (with one warning) when it is not there.
    int OwnPanelIndex(const char* who);

private:
    void CheckObserved();
    bool warnedNoObserved = false;
    bool warnedNotInList = false;
};
