#pragma once
// SceneDrag: one finger scrolls the streamed level (tagged "WrapDrag"). The
// panels stand still; the finger moves the anchor (dragContent, the "Hero") and a
// view object, and the camera follows the anchor's height after every frame.
//   touch:  the first finger after the level starts only arms it; a touch that
//           began off the "SceneDrag" surface (layer "UI") never scrolls;
//   drag:   anchor y = its y at drag begin - finger travel (pixels x 0.01) x
//           dragSensitive, so 100 px up moves it 1.3 down;
//   swipe:  after a drag shorter than 0.3 s at >= limitVelocity px/s: a coast of
//           min(v, maxVelocity) (up: negative), decaying every fixed step;
//   pull:   at the scroll limit a further drag lifts the panel in view (at most
//           1 unit above where it rests) and shows the pull bar; release returns it
//           in 0.4 s; a pass meanwhile leaves it where it is;
//   pop:    a coast that arrives at the due panel's limit lifts it and lowers it.
// It is the drag inputs' StripDragView while it lives (IsDragUI).

#include "game/input/StripDragView.h"
#include "game/input/VeskInput.h"

#include "engine/input/Gestures.h"
#include "engine/scene/Event.h"

class DragManagerInfi;

class SceneDrag : public VeskInput, public StripDragView {
public:
    using DragBeginHandle = eng::Delegate<void()>;
    using DragMoveHanlde = eng::Delegate<void()>;
    using DragMoveingHanlde = eng::Delegate<void(bool)>;
    using FingerUpHanlde = eng::Delegate<void()>;

    // ---- designer-set ----
    eng::Ref<DragManagerInfi> dragManager;
    float tweenSpeed = 0.2f;        // growth of the coast's blend factor per second
    float velocityRatio = 0.0003f;  // coast distance per fixed step per unit of velocity
    float limitVelocity = 500;      // slowest swipe (px/s) that coasts
    float maxVelocity = 6000;
    float dragSensitive = 1.3f;
    float maxBottomPopDis = 1;
    float bottomPopDuration = 0.5f;
    eng::Ref<eng::Transform> dragContent;
    eng::Ref<eng::Transform> dragView;
    bool autoCameraFollow = true;
    bool canPull = true;

    // ---- run-time state ----
    int dragFingerIndex = -1;
    eng::Vector2 dragBeginPos{0};
    eng::Vector3 dragContentPos{0};
    eng::Vector3 dragViewPos{0};
    float moveDisY = 0, moveDisX = 0;
    bool isBegin = false;
    bool isUp = false;
    bool isTapfoldUp = false;
    bool isDown = false;
    bool islockMove = false;
    bool isDragUI = false;
    bool isRecordData = false;
    float moveVelocity = 0;
    float tweenTime = 0;
    eng::Vector2 tempMove{0};
    float dragStartTime = 0, dragUsedTime = 0;
    bool isShowRedLine = false;
    bool canShowWarningUI = true;
    bool haveBeginPull = false;
    bool isEndReturn = false;
    float initPullPosY = 0, maxMoveDis = 0;  // rest height of the pulled panel (local) and rest + 1
    float pullValue = 0;
    eng::Ref<eng::Transform> curPullItem;
    eng::Vector3 originalPos{0};
    bool canUpdatePullValue = false;
    bool canPullLine = true;

    static SceneDrag* Instance() { return instance.Get(); }
    static inline eng::Event<> On_DragBeginHandle;
    static inline eng::Event<> On_DragMoveHandle;
    static inline eng::Event<bool> On_DragMoveingHandle;  // (the finger lies below where it began)
    static inline eng::Event<> On_FingerUpHandle;

    // ---- finger handlers (screen pixels) ----
    void Tapfold_OnFingerDown(int fingerIndex, eng::Vector2 fingerPos) override;
    void Tapfold_OnFingerUp(int fingerIndex, eng::Vector2 fingerPos, float timeHeldDown) override;
    virtual void Tapfold_OnFingerDragBegin(int fingerIndex, eng::Vector2 fingerPos, eng::Vector2 startPos);
    virtual void Tapfold_OnFingerDragMove(int fingerIndex, eng::Vector2 fingerPos, eng::Vector2 delta);
    virtual void Tapfold_OnFingerDragEnd(int fingerIndex, eng::Vector2 fingerPos);
    virtual void OnDragBegin(eng::Vector2 /*position*/) {}
    virtual void OnDragMove(eng::Vector2 /*position*/) {}
    virtual void OnDragEnd(eng::Vector2 /*position*/) {}
    void Tapfold_OnFingerSwipe(int fingerIndex, eng::Vector2 startPos, eng::SwipeDirection direction, float velocity);

    // ---- for other components (forwarding drag areas, locks, receivers) ----
    void DragBegin(eng::Vector2 position);
    void DragMove(eng::Vector2 position);
    void DragEnd(eng::Vector2 position) { OnDragEnd(position); }
    void OnDragMoveLine();
    void OnDragEndLine();
    void CancelShowRedLine();
    void OpenShowRedLine() { canShowWarningUI = true; }
    bool GetIsShowRedLine() const { return canShowWarningUI; }
    void CancelBottomPull() { canPull = false; }
    void OpenBottomPull() { canPull = true; }
    void SetLockMove(bool isLock);
    void PlayVelocity(float v);
    void StopVelocity();
    void AddDragMoveHandle(const DragMoveingHanlde& h) { On_DragMoveingHandle.Add(h); }
    void RemoveDragMoveHandle(const DragMoveingHanlde& h) { On_DragMoveingHandle.Remove(h); }
    bool IsDragUI() const override { return isDragUI; }
    bool IsDown() const { return isDown; }
    bool IsBegin() const { return isBegin; }
    float MoveVelocity() const { return moveVelocity; }
    float MoveDisY() const { return moveDisY; }
    float MoveDisX() const { return moveDisX; }
    float PullValue() const { return pullValue; }
    // The main camera's height := the anchor's (the driver calls it after its late clamp).
    void FollowCamera();

    void ReturnFinished();
    void BackToStartPos();

    void OnReadyAwake() override;
    void InitEvents() override;
    void CleanEvents() override;
    void OnDestroy() override;
    void FixedUpdate() override;
    void Update() override;
    void LateUpdate() override;

private:
    void ReleaseTouch();
    void PullStep();
    void ReturnStep();
    void OnBottomItemHandle(int index);
    void OnChangePassCountHandle();
    void ShowRedLine(bool show);

    static inline eng::Ref<SceneDrag> instance;
};
